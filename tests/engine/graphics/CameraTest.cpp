// Camera conventions (looking along +Z with +X to the right, left-handed), projections, picking rays, the
// main camera and rendering on demand.
#include "engine/graphics/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/RenderService.h"
#include "engine/input/Input.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace {

// Checks the camera's maths against hand-computed numbers and its lookups against a small world.
// World points go through WorldToScreenPoint to pixels, ScreenPointToRay goes the other way, and
// the ray test feeds one into the other so that each confirms its inverse. The remaining tests
// change tags, enabled and active states, screen size or the registered render service, then ask
// the camera again. The fixture gives each test a fresh headless world, which its cameras live in.
// The 200 by 100 screen has an aspect of 2, so a mix-up of width and height shows in the results.
constexpr float kWidth = 200;
constexpr float kHeight = 100;

// Compares each component on its own, so a failure tells which axis is off. The tolerance is
// absolute and in the units of the vector, here mostly pixels.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testing::Test {
protected:
    // Puts a camera on a new object at each call, even when the name is the same, so no settings
    // carry over from an earlier camera. The reference points into the fixture's world and is good
    // only while that object exists.
    engine::Camera& MakeCamera(const char* name = "camera") {
        auto& object = w.Create(name);
        return object.AddComponent<engine::Camera>();
    }

    testing_support::HeadlessWorld w;
};

// Half a turn about the vertical axis: forward goes from +Z to -Z and right from +X to -X, while
// up stays +Y.
const glm::quat kTurned = glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0));

TEST_F(CameraTest, ProjectsKnownPointsToPixels) {
    struct Case {
        const char* what;
        bool orthographic;
        glm::quat rotation;
        glm::vec3 world;
        // The third component is signed, so a point behind the camera gives a negative distance: z
        // = -4 is expected back as -4.
        glm::vec3 expected; // pixels from the bottom-left, and the distance in front
    };
    // Perspective: 90 degrees of vertical view, so at distance 10 the view is 20 high and 40 wide.
    // Orthographic: size 5, so the view is 10 high and 20 wide whatever the distance.
    const Case cases[] = {
        {"centre", false, glm::quat(1, 0, 0, 0), {0, 0, 10}, {100, 50, 10}},
        {"above", false, glm::quat(1, 0, 0, 0), {0, 5, 10}, {100, 75, 10}},
        {"+X shows on the right when looking along +Z",
         false,
         glm::quat(1, 0, 0, 0),
         {10, 0, 10},
         {150, 50, 10}},
        {"turned to look along -Z, +X shows on the left", false, kTurned, {10, 0, -10}, {50, 50, 10}},
        {"behind the camera", false, glm::quat(1, 0, 0, 0), {0, 0, -4}, {100, 50, -4}},
        {"orthographic corner", true, glm::quat(1, 0, 0, 0), {10, 5, 3}, {200, 100, 3}},
        {"orthographic ignores distance", true, kTurned, {-5, -2.5f, -300}, {150, 25, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Camera& camera = MakeCamera();
        // The cases give no orthographic size, so their numbers rest on a new camera starting with
        // the size of 5 named above.
        camera.orthographic = c.orthographic;
        // With 90 degrees the half height equals the distance. The point (10, 0, 10) lies 10 out
        // of a half width of 20, which is half way from the centre to the right edge: 100 + 0.5 *
        // 100 = 150 pixels. The orthographic cases get the same angle and must not be affected by
        // it.
        camera.fieldOfView = 90;
        camera.GetTransform().localRotation = c.rotation;
        ExpectNear(camera.WorldToScreenPoint(c.world, kWidth, kHeight), c.expected, 1e-3f);
    }
}

TEST_F(CameraTest, ClipDepthRunsFromNearToFarPlane) {
    engine::Camera& camera = MakeCamera();
    camera.GetTransform().localPosition = {1, 2, 3};
    camera.GetTransform().localRotation = kTurned;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 50;
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // The camera has to be placed and its planes set before this, because the lambda below
        // reuses this one matrix for both depths.
        const glm::mat4 viewProjection = camera.ProjectionMatrix(2.f) * camera.ViewMatrix();
        const auto ndcDepth = [&](float distance) {
            // The camera stands at (1, 2, 3) and looks along -Z, so a point straight ahead has z =
            // 3 - distance: the near plane at 0.5 is at z = 2.5 and the far plane at 50 is at z =
            // -47.
            const glm::vec4 clip = viewProjection * glm::vec4(glm::vec3(1, 2, 3 - distance), 1.f);
            // Depth is read after the divide by w, which matters for perspective, where w varies
            // with the distance.
            return clip.z / clip.w;
        };
        // The near plane maps to -1 and the far plane to 1, the depth range of OpenGL. A
        // projection built for a range of 0 to 1 would fail here.
        EXPECT_NEAR(ndcDepth(0.5f), -1.f, 1e-4f) << "orthographic " << orthographic;
        EXPECT_NEAR(ndcDepth(50.f), 1.f, 1e-4f) << "orthographic " << orthographic;
    }
}

TEST_F(CameraTest, ScreenPointToRayGoesBackThroughThePixel) {
    engine::Camera& camera = MakeCamera();
    camera.GetTransform().localPosition = {0.5f, 1, -3};
    camera.GetTransform().localRotation = glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)) *
                                          glm::angleAxis(glm::radians(-20.f), glm::vec3(1, 0, 0));
    camera.GetTransform().localScale = {3, 0.5f, 2}; // never part of the view
    // The centre, two opposite corners and an uneven spot; the last one catches swapped or
    // mirrored axes that the symmetric ones could miss.
    const glm::vec2 pixels[] = {{100, 50}, {0, 0}, {200, 100}, {13, 87}};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (const glm::vec2& pixel : pixels) {
            SCOPED_TRACE(testing::Message()
                         << "orthographic " << orthographic << ", pixel " << pixel.x << "," << pixel.y);
            const engine::Ray ray = camera.ScreenPointToRay(pixel, kWidth, kHeight);
            EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
            // The ray starts on the near plane, not at the camera's position, so projecting its
            // origin gives back the pixel together with the near distance.
            const glm::vec3 start = camera.WorldToScreenPoint(ray.origin, kWidth, kHeight);
            ExpectNear(start, glm::vec3(pixel, camera.nearClipPlane), 1e-2f);
            // Every point of a ray through a pixel projects to that pixel, so 20 units further
            // along only the distance may change. This checks the direction, which the origin
            // alone can't.
            const glm::vec3 further =
                camera.WorldToScreenPoint(ray.origin + ray.direction * 20.f, kWidth, kHeight);
            EXPECT_NEAR(further.x, pixel.x, 1e-2f);
            EXPECT_NEAR(further.y, pixel.y, 1e-2f);
            EXPECT_GT(further.z, start.z) << "the ray runs into the scene";
        }
    }
    // The camera is still orthographic from the last round of the loop. The dot product of two
    // unit vectors is 1 when they point the same way.
    EXPECT_NEAR(glm::dot(camera.ScreenPointToRay({100, 50}, kWidth, kHeight).direction,
                         camera.GetTransform().Forward()),
                1.f, 1e-5f)
        << "the centre pixel looks straight ahead";
}

TEST_F(CameraTest, AnUnusableAspectFallsBackToSquareWithAWarning) {
    std::vector<std::string> warnings;
    // The sink refers to the local vector, so it has to be taken out again before this test
    // returns. The checks in between are EXPECTs, which carry on after a failure and so still
    // reach the reset.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    const engine::Camera& camera = MakeCamera();
    EXPECT_EQ(camera.ProjectionMatrix(0.f), camera.ProjectionMatrix(1.f));
    EXPECT_EQ(camera.ProjectionMatrix(-2.f), camera.ProjectionMatrix(1.f));
    engine::Log::SetSink(nullptr);
    // One warning for the aspect of 0 and one for -2; the two calls with an aspect of 1 add none.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(CameraTest, PixelSizeIsItsTargetTexturesElseTheScreens) {
    engine::Input::Of(*w.world).SetScreen(540, 960, 0);
    engine::Camera& camera = MakeCamera();
    EXPECT_EQ(camera.PixelSize(), glm::vec2(540, 960));
    // The screen is still 540 by 960, so this shows that a target texture takes precedence over
    // it.
    camera.targetTexture = std::make_shared<engine::RenderTexture>(256, 128);
    EXPECT_EQ(camera.PixelSize(), glm::vec2(256, 128));
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::Main(*w.world), nullptr) << "no camera yet";
    engine::Camera& canvas = MakeCamera("canvas");
    engine::Camera& main = MakeCamera("main");
    EXPECT_EQ(engine::Camera::Main(*w.world), nullptr) << "untagged cameras do not count";

    main.GetObject().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(*w.world), &main);
    // Switching off the component and deactivating its object are tried separately, since either
    // one alone must take the camera out of the search.
    main.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(*w.world), nullptr);
    main.SetEnabled(true);
    main.GetObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(*w.world), nullptr);
    main.GetObject().SetActive(true);
    EXPECT_EQ(engine::Camera::Main(*w.world), &main);

    // The reference main must not be used after this line. The other camera gets the tag only
    // afterwards, so the null result shows that the destroyed one is no longer found.
    w.world->DestroyImmediate(main.GetObject());
    EXPECT_EQ(engine::Camera::Main(*w.world), nullptr);
    canvas.GetObject().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(*w.world), &canvas);
}

// Notes which cameras it was asked to draw and leaves a white texel as visible proof. It uses the
// target texture without a check, so a camera rendered through it must have one.
struct RecordingRenderer : engine::RenderService {
    std::vector<engine::Camera*> rendered;
    void RenderCamera(engine::Camera& camera) override {
        rendered.push_back(&camera);
        camera.targetTexture->SetPixel(0, 0, engine::Color32(255, 255, 255));
    }
};

TEST_F(CameraTest, RenderAsksTheRendererAndIsHarmlessWithoutOne) {
    engine::Camera& camera = MakeCamera("canvas");
    camera.targetTexture = std::make_shared<engine::RenderTexture>(2, 2);
    camera.SetEnabled(false); // rendered on demand only
    camera.Render();
    EXPECT_EQ(camera.targetTexture->GetPixel(0, 0), engine::Color32()) << "headless: the target is unchanged";

    auto& renderer = w.world->AddSubsystem(std::make_unique<RecordingRenderer>());
    camera.Render();
    // An assertion, because the next line reads the first entry. The count is 1 although Render
    // ran twice, as the first call came before this renderer was added.
    ASSERT_EQ(renderer.rendered.size(), 1u);
    EXPECT_EQ(renderer.rendered[0], &camera);
    EXPECT_EQ(camera.targetTexture->GetPixel(0, 0), engine::Color32(255, 255, 255));
}

} // namespace
