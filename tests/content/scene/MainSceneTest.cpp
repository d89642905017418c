// The main scene as the game builds it: the controller and every reference the scene gives it, the
// mouth with the first level's teeth in their slots, the gums the tools' rays look for, the patient's
// reactions, what the cameras see, the painter's canvas, the patient's skin and a long headless run
// of the real executable.
#include "content/scene/PaintCanvas.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/GameManager.h"
#include "support/content/RootWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using Tandor::Activity;
using Tandor::GameManager;
using testing::ElementsAreArray;

constexpr float kScreenWidth = 1080, kScreenHeight = 1920; // the portrait screen of the headless platform

class MainSceneTest : public testing::Test {
protected:
    void SetUp() override {
        w.Step(3); // the data arrives at the root's first frame, the first level loads with it
        game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
    }

    engine::Object& Find(const char* path) const {
        engine::Object* found = w.world->ActiveScene().Find(path);
        if (!found) throw std::logic_error(std::string("no object ") + path);
        return *found;
    }

    // Loads authored level `index` (or a generated one past the end) as a restart does.
    void LoadLevel(int index) {
        w.Datas().level(index);
        game->Restart(false);
        w.Step();
    }

    // The middle of tooth i's crown (the cutting and filling side), in world space.
    glm::vec3 CrownMiddle(std::size_t i) const {
        const engine::Object& tooth = game->teeth()[i]->GetObject();
        const engine::Bounds& bounds = tooth.GetComponent<engine::MeshFilter>()->sharedMesh->GetBounds();
        return tooth.GetTransform().TransformPoint({0.f, 0.5f * bounds.max.y, bounds.min.z * 0.5f});
    }

    // Tooth i as the main camera sees it: the first collider on the ray through its screen point.
    const engine::Object* SeenAtTooth(std::size_t i) const {
        engine::Camera* camera = engine::Camera::Main(*w.world);
        const glm::vec3 screen = camera->WorldToScreenPoint(CrownMiddle(i), kScreenWidth, kScreenHeight);
        EXPECT_TRUE(screen.x > 0 && screen.x < kScreenWidth && screen.y > 0 && screen.y < kScreenHeight)
            << "tooth " << i << " is off screen";
        const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y}, kScreenWidth, kScreenHeight);
        engine::RaycastHit hit;
        return engine::Physics::Raycast(*w.world, ray.origin, ray.direction, 100.f, hit) ? hit.object
                                                                                         : nullptr;
    }

    testing_support::RootWorld w;
    GameManager* game = nullptr;
};

TEST_F(MainSceneTest, ControllerHasEverySceneReferenceOfThePatientCamerasAndEffects) {
    const GameManager& g = *game;
    EXPECT_TRUE(g.m_repairingParticle && g.m_cuttingParticle && g.m_winParticles);
    EXPECT_TRUE(g.m_skinManager &&
                g.m_skinManager->m_skinRenderer.Get() == g.m_characterTShirtMaterial.Get());
    EXPECT_TRUE(g.m_gamePlayCamera && g.m_screenShotCamera);
    ASSERT_TRUE(g.m_beforeRT && g.m_afterRT);
    EXPECT_NE(g.m_beforeRT, g.m_afterRT);
    EXPECT_TRUE(g.m_characterAnimator && g.m_characterHairGirl && g.m_characterHairBoy);
    EXPECT_TRUE(g.m_eyesFollowTarget && g.m_eyesDefaultTarget);
    EXPECT_TRUE(g.m_characterLookAtConstraintEyeL && g.m_characterLookAtConstraintEyeR);
    EXPECT_TRUE(g.m_characterFaceMaterial && g.m_characterHairMaterial && g.m_characterTShirtMaterial);
    EXPECT_TRUE(g.m_characterGumUp && g.m_characterGumDown && g.m_characterEyeL && g.m_characterEyeR);
    EXPECT_TRUE(g.m_texturePainter);
    ASSERT_EQ(g.m_teethParents.size(), 12u);
    for (const auto& slot : g.m_teethParents)
        EXPECT_TRUE(slot);

    engine::Camera* main = engine::Camera::Main(*w.world);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->requestDepthTexture) << "the main camera must exist when the controller is created";
    EXPECT_FALSE(g.m_gamePlayCamera->ActiveSelf()) << "the close-up shows only during play";
    EXPECT_NE(engine::RenderSettings::Of(*w.world).backgroundMaterial, nullptr);
    EXPECT_NE(g.m_characterHairBoy->ActiveSelf(), g.m_characterHairGirl->ActiveSelf())
        << "one hair style at a time";
}

// The level pictures are made twice as large as the UI shows them, within 512 pixels: smooth once
// shrunk, and smaller on a small screen, which shows them small.
TEST(MainScenePicturesTest, AreTwiceTheSizeTheUiShowsThemWithin512Pixels) {
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        testing_support::RootWorld w;
        engine::Input::Of(*w.world).SetScreen(screen.x, screen.y, 0);
        w.world->LoadScene("MainScene"); // built anew for this screen
        w.Step(3);
        const GameManager* game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
        const engine::Object* canvas = w.world->ActiveScene().Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        const float scale = canvas->GetComponent<engine::Canvas>()->scaleFactor();
        float shownPixels = 0;
        for (const engine::RawImage* image : canvas->GetComponentsInChildren<engine::RawImage>(true)) {
            if (image->texture != game->m_beforeRT && image->texture != game->m_afterRT) continue;
            const float width = image->GetObject().GetComponent<engine::RectTransform>()->Rect().size.x;
            shownPixels = std::max(shownPixels, scale * width);
        }
        for (const auto& picture : {game->m_beforeRT, game->m_afterRT}) {
            EXPECT_EQ(picture->Width(), std::min(512, static_cast<int>(std::ceil(2 * shownPixels))))
                << screen.x << " x " << screen.y;
            EXPECT_EQ(picture->Height(), picture->Width());
        }
    }
}

TEST_F(MainSceneTest, FirstLevelTeethStandInTheirSlotsWithoutOverlapping) {
    ASSERT_TRUE(game->initialized());
    ASSERT_EQ(game->teeth().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        ASSERT_TRUE(game->teeth()[i]);
        EXPECT_EQ(game->teeth()[i]->GetObject().Parent(), game->m_teethParents[i].Get()) << "tooth " << i;
    }
    EXPECT_THAT(game->activities(), ElementsAreArray({Activity::None, Activity::Cleaning}));
    // Neighbours in a row stand at least their mean crown width apart.
    for (std::size_t i = 0; i + 1 < 12; ++i) {
        if (i == 5) continue; // the end of the upper row
        const auto width = [&](std::size_t k) {
            return game->teeth()[k]
                ->GetObject()
                .GetComponent<engine::MeshFilter>()
                ->sharedMesh->GetBounds()
                .Size()
                .x;
        };
        const float apart = glm::distance(game->m_teethParents[i]->GetTransform().Position(),
                                          game->m_teethParents[i + 1]->GetTransform().Position());
        EXPECT_GT(apart, 0.5f * (width(i) + width(i + 1))) << "slots " << i << " and " << i + 1;
    }
    // Upper crowns point down, lower crowns up, and every front face looks at the viewer.
    for (std::size_t i = 0; i < 12; ++i) {
        const glm::vec3 up = game->teeth()[i]->GetTransform().Up();
        EXPECT_GT(i < 6 ? -up.y : up.y, 0.9f) << "tooth " << i;
        // A tooth's front face looks along its -Z: toward the viewer, who looks along +Z.
        EXPECT_GT(game->teeth()[i]->GetTransform().Forward().z, 0.5f) << "tooth " << i << " faces away";
    }
}

TEST_F(MainSceneTest, GumsAreTaggedMeshCollidersThatAGumRayFinds) {
    for (const engine::MeshRenderer* gum : {game->m_characterGumUp.Get(), game->m_characterGumDown.Get()}) {
        const engine::Object& object = gum->GetObject();
        EXPECT_TRUE(object.CompareTag("gums"));
        const auto* collider = object.GetComponent<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr);
        ASSERT_NE(collider->sharedMesh, nullptr);
        // Straight into the front of the gum's middle, from where a tool would be.
        const engine::Bounds& bounds = collider->sharedMesh->GetBounds();
        const glm::vec3 front = object.GetTransform().TransformPoint({0.f, 0.f, bounds.min.z});
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(*w.world, front - glm::vec3(0, 0, 0.3f), {0, 0, 1}, 200.f, hit));
        EXPECT_EQ(hit.object, &object);
    }
}

TEST_F(MainSceneTest, PatientReactsToEachTriggerAndSettlesBackToIdle) {
    engine::Animator& animator = *game->m_characterAnimator;
    EXPECT_EQ(animator.CurrentState(), "Idle");
    const engine::Transform& head = Find("Patient/Head").GetTransform();
    const glm::vec3 rest = head.localPosition;
    struct Case {
        const char* trigger;
        long long framesToSettle;
    };
    for (const Case c : {Case{"Hurt", 40}, Case{"Win", 90}}) {
        SCOPED_TRACE(c.trigger);
        animator.SetTrigger(c.trigger);
        w.Step(3);
        EXPECT_EQ(animator.CurrentState(), c.trigger);
        EXPECT_GT(glm::distance(head.localPosition, rest), 0.001f) << "the head moves";
        w.Step(c.framesToSettle);
        EXPECT_EQ(animator.CurrentState(), "Idle");
    }
    animator.SetTrigger("Idle");
    w.Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(MainSceneTest, EyesWatchThePlayerThenTheToolsDuringPlay) {
    const auto facing = [&](const engine::MeshRenderer& eye, const engine::Object& target) {
        const engine::Transform& t = eye.GetTransform();
        return glm::dot(t.Forward(), glm::normalize(target.GetTransform().Position() - t.Position()));
    };
    for (const engine::MeshRenderer* eye : {game->m_characterEyeL.Get(), game->m_characterEyeR.Get()})
        EXPECT_GT(facing(*eye, *game->m_eyesDefaultTarget), 0.999f);
    game->StartGame();
    w.Step();
    for (const engine::MeshRenderer* eye : {game->m_characterEyeL.Get(), game->m_characterEyeR.Get()})
        EXPECT_GT(facing(*eye, *game->m_eyesFollowTarget), 0.999f);
}

// The face and lips carry colliders here only, so that a ray stopped by them shows a hidden tooth.
TEST_F(MainSceneTest, MainCameraSeesEveryToothThroughTheMouthInBothViews) {
    for (const char* path : {"Patient/Head/Face", "Patient/Head/Lips"}) {
        engine::Object& part = Find(path);
        part.AddComponent<engine::MeshCollider>().sharedMesh =
            part.GetComponent<engine::MeshFilter>()->sharedMesh;
    }
    w.Step();
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(SeenAtTooth(i), &game->teeth()[i]->GetObject()) << "tooth " << i;

    game->StartGame();
    w.Step(60); // the camera glides to the close-up
    const engine::Transform& camera = engine::Camera::Main(*w.world)->GetTransform();
    EXPECT_LT(glm::distance(camera.Position(), game->m_gamePlayCamera->GetTransform().Position()), 0.01f);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(SeenAtTooth(i), &game->teeth()[i]->GetObject()) << "tooth " << i;
}

TEST_F(MainSceneTest, PainterMarksAreRoundAndPureWhiteWhereTheCleaningCountsThem) {
    TexturePainter& painter = *game->m_texturePainter;
    ASSERT_TRUE(painter.canvasCam && painter.brushContainer && painter.brushObject && painter.baseMaterial);
    EXPECT_TRUE(painter.canvasCam->orthographic);
    EXPECT_FLOAT_EQ(painter.canvasCam->orthographicSize, 0.5f);
    const glm::vec3 eye = painter.canvasCam->GetTransform().Position();
    const glm::vec3 centre = painter.brushContainer->GetTransform().Position();
    EXPECT_EQ(glm::vec2(eye), glm::vec2(centre)) << "the canvas camera is centred on the marks";
    EXPECT_GT(glm::distance(centre, engine::Camera::Main(*w.world)->GetTransform().Position()), 100.f);
    ASSERT_EQ(painter.canvasTexture->Width(), content::kCanvasSize);

    auto open = std::make_shared<engine::Texture2D>(content::kCanvasSize, content::kCanvasSize);
    painter.baseMaterial->mainTexture(open);
    painter.brushSize = 1.5f; // the cleaning brush
    painter.DoAction({0.5f, 0.5f, 0.f});
    const auto white =
        std::count(open->Pixels().begin(), open->Pixels().end(), engine::Color32(255, 255, 255, 255));
    EXPECT_GT(white, 250) << "a cleaning mark's pure white core is about 20 pixels across";
    EXPECT_LT(white, 450);
    EXPECT_EQ(open->GetPixel(128, 128), engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(open->GetPixel(128, 150), engine::Color32(0, 0, 0, 255)) << "nothing beyond the soft rim";
    EXPECT_EQ(painter.brushContainer->ChildCount(), 0u);
}

TEST_F(MainSceneTest, EachPatientWearsAnOwnedSkin) {
    const auto& skin = game->m_skinManager->AppliedSkin();
    ASSERT_NE(skin, nullptr) << "the player owns the first common skin from the start";
    EXPECT_EQ(game->m_characterTShirtMaterial->GetMaterial(0)->mainTexture(), skin->SkinTexture());
    LoadLevel(1);
    EXPECT_NE(game->m_skinManager->AppliedSkin(), nullptr);
}

// End to end: ten seconds of the game on the headless backend, through the real executable.
TEST(MainSceneRunTest, TenSecondsHeadlessRunExitsCleanly) {
    const char* exe = std::getenv("DENTIST_EXE");
    if (!exe || !*exe) GTEST_SKIP() << "DENTIST_EXE is not set; run through CTest";
    testing_support::TempDirectory temp;
    const std::string command = std::string("'") + exe + "' --headless --seed 1 --frames 600 --data-dir '" +
                                (temp.Path() / "data").string() + "' >/dev/null 2>'" +
                                (temp.Path() / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(status != -1 && WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
