// The renderer, offscreen on Mesa's llvmpipe through the window backend: what lands in the pixels.
// Skipped (saying why) where no GL context can be made.
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

using engine::Color;
using engine::Color32;

constexpr int kSize = 64;
const Color kClear{0.2f, 0.4f, 0.6f, 1.f};

// A square in the local XY plane facing -Z (towards a default camera), or facing away when
// `backwards`; texture coordinates 0..1 across it.
std::shared_ptr<engine::Mesh> Square(float size, bool backwards = false) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float h = size / 2;
    mesh->vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->SetTriangles(backwards ? std::vector<int>{0, 2, 3, 0, 1, 2} : std::vector<int>{0, 3, 2, 0, 2, 1});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// A unit cube, every face wound clockwise as seen from outside.
std::shared_ptr<engine::Mesh> Cube() {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<int> triangles;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            const glm::vec3 n = axes[axis] * sign;
            const glm::vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            const int base = static_cast<int>(mesh->vertices.size());
            for (const glm::vec2 c :
                 {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                mesh->vertices.push_back(0.5f * (n + c.x * u + c.y * v));
                mesh->normals.push_back(n);
            }
            // Front faces have cross(b - a, c - a) pointing out (as the content's meshes do); in
            // corner order that cross is cross(u, v), which is n on the positive sides.
            if (sign > 0)
                triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            else
                triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Texture2D> Filled(int size, Color32 colour) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    texture->SetPixels(std::vector<Color32>(static_cast<std::size_t>(size * size), colour));
    texture->Apply();
    return texture;
}

void ExpectNear(Color32 actual, Color32 expected, int tolerance, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class OffscreenRenderTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        engine::SdlBackendSettings settings;
        settings.offscreen = true;
        settings.width = kSize;
        settings.height = kSize;
        settings.fixedFrameTime = 1.f / 60.f;
        settings.gles = GetParam();
        std::string error;
        backend = engine::SdlBackend::Create(*w.world, settings, error);
        if (!backend) GTEST_SKIP() << "no offscreen GL context: " << error;
    }

    // An orthographic camera at -Z seeing the square -1..1 of the XY plane, clearing to kClear.
    engine::Camera& AddCamera(const char* name = "Camera") {
        engine::Object& eye = w.Create(name);
        eye.GetTransform().localPosition = {0, 0, -5};
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 1;
        camera.backgroundColor = kClear;
        return camera;
    }
    // A UI object covering the whole screen, on a canvas of its own.
    engine::Object& AddFullScreenUi(const char* name) {
        engine::Object& canvas = w.Create("Canvas");
        canvas.AddComponent<engine::Canvas>().referenceResolution = {kSize, kSize};
        engine::Object& object = canvas.CreateChild(name);
        object.AddComponent<engine::RectTransform>(
            engine::RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
        return object;
    }
    engine::Object& AddMesh(const char* name, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material) {
        engine::Object& object = w.Create(name);
        object.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
        object.AddComponent<engine::MeshRenderer>().sharedMaterials = {std::move(material)};
        return object;
    }
    Color32 Pixel(int x, int y) {
        backend->RunFrame();
        return backend->GetRenderer().ReadScreen().GetPixel(x, y);
    }
    Color32 Centre() { return Pixel(kSize / 2, kSize / 2); }
    const engine::RenderStats& Stats() const { return backend->GetRenderer().LastFrameStats(); }
    // A tooth, the warm-up waited out, then what play shows late: an engraving mask being painted, a
    // translucent hint and a camera's picture in the UI. None of their draws may be a first.
    void ExpectNoNewCombinationAfterTheWarmUp() {
        AddCamera();
        auto surface = std::make_shared<engine::Material>("Unlit");
        surface->mainTexture(Filled(4, Color32(0, 0, 0)));
        engine::Object& tooth = AddMesh("Tooth", Square(1.f), surface);
        backend->RunFrame();
        EXPECT_EQ(Stats().newDrawStates, 1) << "the first frame meets the tooth's combination";
        for (int frame = 0; frame < 30; ++frame) // the warm-up takes a frame a combination
            backend->RunFrame();

        auto overlay = std::make_shared<engine::Material>("MaskedOverlay");
        overlay->mainTexture(Filled(4, Color32(255, 255, 255)));
        const auto mask = Filled(4, Color32(0, 0, 0));
        overlay->SetTexture("_MaskTex", mask);
        tooth.GetComponent<engine::MeshRenderer>()->sharedMaterials.push_back(overlay);
        auto hint = std::make_shared<engine::Material>("Standard");
        hint->transparent = true;
        hint->mainTexture(Filled(4, Color32(200, 200, 200)));
        AddMesh("Hint", Square(1.5f), hint).GetTransform().localPosition = {0, 0, -0.5f};
        engine::Camera& picture = AddCamera("PictureCamera");
        picture.targetTexture = std::make_shared<engine::RenderTexture>(16, 16);
        AddFullScreenUi("Picture").AddComponent<engine::RawImage>().texture = picture.targetTexture;

        for (int frame = 0; frame < 12; ++frame) {
            mask->SetPixel(frame % 4, frame / 4, Color32(255, 255, 255)); // painted frame after frame
            mask->Apply();
            backend->RunFrame();
            EXPECT_EQ(Stats().newDrawStates, 0) << "frame " << frame;
        }
    }

    testing_support::HeadlessWorld w;
    std::unique_ptr<engine::SdlBackend> backend;
};

INSTANTIATE_TEST_SUITE_P(Dialects, OffscreenRenderTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& dialect) {
                             return dialect.param ? "Gles30" : "Core33";
                         });

TEST_P(OffscreenRenderTest, ClearsToTheCameraColourAndShowsTheBackgroundOnlyInPerspective) {
    engine::Camera& camera = AddCamera();
    ExpectNear(Centre(), Color32(kClear), 1, "orthographic, no background");

    auto background = std::make_shared<engine::Material>("Background");
    background->mainTexture(Filled(4, Color32(250, 200, 10)));
    engine::RenderSettings::Of(*w.world).backgroundMaterial = background;
    ExpectNear(Centre(), Color32(kClear), 1, "orthographic cameras ignore the scene background");
    camera.orthographic = false;
    ExpectNear(Centre(), Color32(250, 200, 10), 1, "the background fills a perspective view");
    ExpectNear(Pixel(0, kSize - 1), Color32(250, 200, 10), 1, "to the corners");
}

TEST_P(OffscreenRenderTest, ALitRedCubeSitsInTheMiddleWithShadedFaces) {
    engine::Camera& camera = AddCamera();
    camera.orthographic = false;
    camera.fieldOfView = 40;
    auto red = std::make_shared<engine::Material>("Standard");
    red->color(Color(0.7f, 0.05f, 0.05f));
    engine::Object& cube = AddMesh("Cube", Cube(), red);
    // Turned so that its front (left), right and top faces show; the key light comes from the upper left.
    cube.GetTransform().localRotation = glm::quat(glm::radians(glm::vec3(-25.f, 35.f, 0.f)));

    const Color32 middle = Centre();
    EXPECT_GT(middle.r, 100) << "red in the middle";
    EXPECT_LT(middle.g, 60);
    EXPECT_LT(middle.b, 60);
    ExpectNear(Pixel(1, 1), Color32(kClear), 1, "the background around it");
    ExpectNear(Pixel(kSize - 2, kSize - 2), Color32(kClear), 1, "the background around it");
    const int front = Pixel(28, 28).r, side = Pixel(42, 30).r, top = Pixel(31, 41).r;
    EXPECT_GT(front, side + 8) << "the face towards the light is brighter than the one turned away";
    EXPECT_GT(top, side + 8);
    EXPECT_NE(front, top) << "each face its own shade";
    EXPECT_EQ(Stats().drawCalls, 1);
    EXPECT_EQ(Stats().triangles, 12u);
}

TEST_P(OffscreenRenderTest, MultisamplingSmoothsTheEdgesOfTheScene) {
    AddCamera();
    auto white = std::make_shared<engine::Material>("Unlit");
    AddMesh("Square", Square(0.6f), white).GetTransform().localRotation =
        glm::quat(glm::radians(glm::vec3(0.f, 0.f, 30.f)));
    // Pixels neither the square's white nor the clear colour: the edge's blends.
    const auto blended = [&] {
        backend->RunFrame();
        const engine::Texture2D& screen = backend->GetRenderer().ReadScreen();
        int count = 0;
        for (const Color32 p : screen.Pixels()) {
            const bool isWhite = p.r > 250 && p.g > 250 && p.b > 250;
            const bool isClear = std::abs(p.r - Color32(kClear).r) < 3 &&
                                 std::abs(p.g - Color32(kClear).g) < 3 &&
                                 std::abs(p.b - Color32(kClear).b) < 3;
            count += isWhite || isClear ? 0 : 1;
        }
        return count;
    };
    EXPECT_EQ(blended(), 0) << "one sample a pixel: hard edges";
    backend->GetRenderer().SetScreenSamples(4);
    EXPECT_GT(blended(), 20) << "four samples a pixel: the edges blend";
}

TEST_P(OffscreenRenderTest, OnlyFrontFacesAreDrawn) {
    AddCamera();
    auto white = std::make_shared<engine::Material>("Unlit");
    engine::Object& square = AddMesh("Front", Square(1.f), white);
    ExpectNear(Centre(), Color32(255, 255, 255), 1, "clockwise as seen: drawn");
    square.GetComponent<engine::MeshFilter>()->sharedMesh = Square(1.f, true);
    ExpectNear(Centre(), Color32(kClear), 1, "counter-clockwise as seen: culled");
}

// A mesh's coarse stand-ins replace every material's draw once its image is smaller than its
// renderer allows, the coarser at half that size, and a mesh whose sub-meshes change loses them.
TEST_P(OffscreenRenderTest, AMeshSmallOnTheScreenDrawsItsCoarseStandIns) {
    AddCamera();
    auto mesh = Square(1.f);
    mesh->SetTriangles({0, 3, 2, 0, 2, 1, 0, 2, 1}); // three triangles, one of them twice
    mesh->SetCoarseTriangles({{0, 3, 2, 0, 2, 1}, {0, 3, 2}});
    engine::Object& square = AddMesh("Square", mesh, std::make_shared<engine::Material>("Unlit"));
    auto overlay = std::make_shared<engine::Material>("MaskedOverlay");
    overlay->mainTexture(Filled(4, Color32(255, 255, 255)));
    overlay->SetTexture("_MaskTex", Filled(4, Color32(255, 255, 255)));
    struct Case {
        float scale; // the square's side in view heights (64 pixels)
        bool overlaid;
        float coarseBelowPixels;
        int draws;
        std::size_t triangles;
    };
    auto& renderer = *square.GetComponent<engine::MeshRenderer>();
    const float usual = renderer.coarseBelowPixels;
    // At a quarter, the square's image is 23 pixels across.
    for (const Case& c :
         {Case{1.f, false, usual, 1, 3}, Case{0.25f, false, usual, 1, 1}, Case{0.25f, false, 40.f, 1, 2},
          Case{0.25f, false, 4.f, 1, 3}, Case{0.25f, true, usual, 2, 2}, Case{1.f, true, usual, 2, 6}}) {
        square.GetTransform().localScale = glm::vec3(2.f * c.scale);
        renderer.sharedMaterials.resize(1);
        if (c.overlaid) renderer.sharedMaterials.push_back(overlay);
        renderer.coarseBelowPixels = c.coarseBelowPixels;
        backend->RunFrame();
        const std::string what = std::to_string(c.scale) + (c.overlaid ? " overlaid" : "") + " below " +
                                 std::to_string(c.coarseBelowPixels);
        EXPECT_EQ(Stats().drawCalls, c.draws) << what;
        EXPECT_EQ(Stats().triangles, c.triangles) << what;
    }
    mesh->SetTriangles({0, 3, 2, 0, 2, 1});
    EXPECT_TRUE(mesh->CoarseTriangles().empty());
    backend->RunFrame();
    EXPECT_EQ(Stats().triangles, 4u) << "small, but without a stand-in any more";
}

TEST_P(OffscreenRenderTest, ATextureIsUploadedOnlyWhenApplied) {
    AddCamera();
    const auto texture = Filled(16, Color32(0, 0, 255));
    auto material = std::make_shared<engine::Material>("Unlit");
    material->mainTexture(texture);
    AddMesh("Square", Square(2.f), material);
    const std::size_t bytes = 16 * 16 * 4;

    ExpectNear(Centre(), Color32(0, 0, 255), 1, "first frame");
    EXPECT_GE(Stats().textureUploadBytes, bytes) << "uploaded when first drawn";
    Centre();
    EXPECT_EQ(Stats().textureUploadBytes, 0u) << "unchanged: nothing sent";

    texture->SetPixels(std::vector<Color32>(16 * 16, Color32(0, 255, 0)));
    ExpectNear(Centre(), Color32(0, 0, 255), 1, "written but not applied: the GPU copy stands");
    EXPECT_EQ(Stats().textureUploadBytes, 0u);
    texture->Apply();
    ExpectNear(Centre(), Color32(0, 255, 0), 1, "applied");
    EXPECT_EQ(Stats().textureUploadBytes, bytes) << "exactly the changed texture, once";
    Centre();
    EXPECT_EQ(Stats().textureUploadBytes, 0u);
}

// Painted rectangles send just their texels, and the GPU copy then equals the CPU pixels everywhere:
// inside the rectangle, at its edges, and where it runs over the texture's border; so do its
// mipmaps once it is still. The texture fills the screen texel for texel, so each screen pixel
// shows one texel.
TEST_P(OffscreenRenderTest, APaintedRectangleUploadsItsTexelsAloneAndTheCopyMatchesThePixels) {
    AddCamera();
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture->SetPixel(
                x, y, Color32(static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90));
    texture->Apply();
    auto unlit = std::make_shared<engine::Material>("Unlit");
    unlit->mainTexture(texture);
    engine::Object& square = AddMesh("Painted", Square(2.f), unlit);
    auto expectScreenIsTheTexture = [&](const std::string& when) {
        const engine::Texture2D& screen = backend->GetRenderer().ReadScreen();
        int wrong = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (!Near(screen.GetPixel(x, y), texture->GetPixel(x, y), 1)) ++wrong;
        EXPECT_EQ(wrong, 0) << when;
    };
    backend->RunFrame();
    expectScreenIsTheTexture("first upload");

    struct Case {
        const char* name;
        engine::TexelRect painted;
        std::size_t texels; // inside the texture
    };
    const Case cases[] = {
        {"a dab in the middle", {20, 30, 7, 5}, 35},
        {"a single texel", {40, 9, 1, 1}, 1},
        {"over the left and bottom border", {-3, -2, 6, 5}, 9},
        {"over the right and top border", {60, 61, 8, 8}, 12},
        {"a full row", {0, 33, kSize, 1}, kSize},
    };
    for (const Case& c : cases) {
        for (int y = c.painted.y; y < c.painted.y + c.painted.height; ++y)
            for (int x = c.painted.x; x < c.painted.x + c.painted.width; ++x)
                texture->SetPixel(
                    x, y, Color32(255, static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 3)));
        texture->Apply(c.painted);
        backend->RunFrame();
        EXPECT_EQ(Stats().textureUploadBytes, c.texels * 4) << c.name;
        expectScreenIsTheTexture(c.name);
    }
    // Seen at a quarter of its size: each pixel is the mean of the 4 x 4 texels under it, painted
    // ones included, from the smaller levels (the full-size level would give the mean of the middle
    // 2 x 2 alone): rebuilt once the texture is still, and over the dab alone for a lone dab.
    square.GetTransform().localScale = glm::vec3(0.25f);
    auto expectMinifiedFromTheTexture = [&](const std::string& when) {
        const engine::Texture2D& screen = backend->GetRenderer().ReadScreen();
        int wrong = 0;
        constexpr int kShown = kSize / 4;
        for (int y = 0; y < kShown; ++y)
            for (int x = 0; x < kShown; ++x) {
                int sum[3] = {};
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx) {
                        const Color32 texel = texture->GetPixel(4 * x + dx, 4 * y + dy);
                        sum[0] += texel.r, sum[1] += texel.g, sum[2] += texel.b;
                    }
                const Color32 mean(static_cast<std::uint8_t>(sum[0] / 16),
                                   static_cast<std::uint8_t>(sum[1] / 16),
                                   static_cast<std::uint8_t>(sum[2] / 16));
                if (!Near(screen.GetPixel((kSize - kShown) / 2 + x, (kSize - kShown) / 2 + y), mean, 3))
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << when;
    };
    for (int frame = 0; frame < 10; ++frame)
        backend->RunFrame();
    expectMinifiedFromTheTexture("still again");
    for (const engine::TexelRect dab : {engine::TexelRect{13, 22, 6, 5}, engine::TexelRect{58, -2, 9, 7},
                                        engine::TexelRect{29, 30, 3, 9}}) {
        for (int y = dab.y; y < dab.y + dab.height; ++y)
            for (int x = dab.x; x < dab.x + dab.width; ++x)
                texture->SetPixel(
                    x, y, Color32(static_cast<std::uint8_t>(y * 5), 250, static_cast<std::uint8_t>(x * 2)));
        texture->Apply(dab);
        backend->RunFrame();
        expectMinifiedFromTheTexture("a lone dab at " + std::to_string(dab.x) + ", " + std::to_string(dab.y));
        for (int frame = 0; frame < 3; ++frame)
            backend->RunFrame();
    }
}

// A picture that is only drawn leaves the CPU once on the GPU and goes on drawing from its copy
// there; a readable one (painted, or read back) keeps its pixels.
TEST_P(OffscreenRenderTest, APictureThatIsNotReadableGivesItsPixelsUpOnceUploaded) {
    AddCamera();
    const auto picture = Filled(16, Color32(0, 0, 255));
    picture->name = "Banner";
    picture->readable = false;
    auto material = std::make_shared<engine::Material>("Unlit");
    material->mainTexture(picture);
    AddMesh("Picture", Square(2.f), material);
    const auto painted = Filled(16, Color32(255, 0, 0));
    auto hidden = std::make_shared<engine::Material>("Unlit");
    hidden->mainTexture(painted);
    AddMesh("Painted", Square(0.5f), hidden).SetActive(false);

    EXPECT_FALSE(picture->PixelsReleased()) << "kept until uploaded";
    ExpectNear(Centre(), Color32(0, 0, 255), 1, "first frame");
    EXPECT_TRUE(picture->PixelsReleased());
    EXPECT_FALSE(painted->PixelsReleased()) << "readable";
    for (int frame = 0; frame < 10; ++frame)
        backend->RunFrame();
    ExpectNear(Centre(), Color32(0, 0, 255), 1, "drawn from the GPU copy");
    EXPECT_EQ(Stats().textureUploadBytes, 0u);

    testing_support::ExpectedLogErrors expected{"\"Banner\" gave its pixels up"};
    picture->Apply(); // a change without pixels: refused, the GPU copy stands
    ExpectNear(Centre(), Color32(0, 0, 255), 1, "applied without pixels");
    EXPECT_EQ(Stats().textureUploadBytes, 0u);
}

// A one-texel checkerboard of white and black (or clear) filling the view, seen seven times smaller:
// grey through its mipmaps, speckled without them.
class Checkerboard {
public:
    static constexpr int kTexels = 448; // seven texels a pixel, each pixel sampling one texel at its centre

    explicit Checkerboard(engine::Texture2D::Format format)
        : texture(std::make_shared<engine::Texture2D>(kTexels, kTexels, format)) {
        Paint(Color32(255, 255, 255));
    }
    void Paint(Color32 odd) {
        for (int y = 0; y < kTexels; ++y)
            for (int x = 0; x < kTexels; ++x)
                texture->SetPixel(x, y, (x + y) % 2 ? odd : Color32(0, 0, 0, 0));
        texture->Apply();
    }
    static bool Speckled(const engine::Texture2D& screen) {
        int extremes = 0;
        for (int y = 8; y < kSize - 8; ++y)
            for (int x = 8; x < kSize - 8; ++x)
                if (screen.GetPixel(x, y).g < 40 || screen.GetPixel(x, y).g > 215) ++extremes;
        return extremes > (kSize - 16) * (kSize - 16) / 2;
    }

    std::shared_ptr<engine::Texture2D> texture;
};

// A texture changing frame after frame goes without its mipmaps, and gets them back once it has
// been still for a moment.
TEST_P(OffscreenRenderTest, ATextureChangingEveryFrameGetsItsMipmapsBackOnceStill) {
    AddCamera();
    Checkerboard board(engine::Texture2D::Format::Rgba32);
    auto unlit = std::make_shared<engine::Material>("Unlit");
    unlit->mainTexture(board.texture);
    AddMesh("Checkerboard", Square(2.f), unlit);
    auto speckled = [&] {
        backend->RunFrame();
        return Checkerboard::Speckled(backend->GetRenderer().ReadScreen());
    };

    EXPECT_FALSE(speckled()) << "drawn once: smoothly minified";
    for (int frame = 0; frame < 3; ++frame) {
        board.Paint(Color32(frame % 2 ? 255 : 250, 255, 255));
        EXPECT_TRUE(speckled()) << "changing frame " << frame << ": drawn from its full size alone";
    }
    for (int frame = 0; frame < 10; ++frame)
        backend->RunFrame();
    EXPECT_FALSE(speckled()) << "still again: smoothly minified";
}

// A font page holds alphas alone: the UI draws it white, from its one level, and a glyph added
// later uploads a byte a texel.
TEST_P(OffscreenRenderTest, AnAlphaTextureDrawsWhiteInTheUiFromItsFullSizeAlone) {
    AddCamera().backgroundColor = Color(0, 0, 0, 1);
    Checkerboard board(engine::Texture2D::Format::Alpha8);
    AddFullScreenUi("Page").AddComponent<engine::RawImage>().texture = board.texture;
    for (int frame = 0; frame < 12; ++frame)
        backend->RunFrame();
    const engine::Texture2D& screen = backend->GetRenderer().ReadScreen();
    EXPECT_TRUE(Checkerboard::Speckled(screen)) << "still for a while";
    int white = 0;
    for (int x = 8; x < kSize - 8; ++x)
        if (screen.GetPixel(x, kSize / 2) == Color32(255, 255, 255)) ++white;
    EXPECT_GE(white, (kSize - 16) / 3) << "full alphas show white";

    board.texture->SetPixel(0, 0, Color32(255, 255, 255)); // a glyph added: a change in part
    board.texture->Apply({0, 0, 1, 1});
    backend->RunFrame();
    EXPECT_EQ(Stats().textureUploadBytes, 1u);
    for (int frame = 0; frame < 12; ++frame)
        backend->RunFrame();
    EXPECT_TRUE(Checkerboard::Speckled(backend->GetRenderer().ReadScreen())) << "changed in part";
}

TEST_P(OffscreenRenderTest, APaintedStainTexelTurnsWhiteOnTheLitTooth) {
    AddCamera();
    const Color32 stain(150, 110, 40);
    const auto texture = Filled(16, stain);
    auto tooth = std::make_shared<engine::Material>("Standard");
    tooth->SetFloat("_Glossiness", 0.85f);
    tooth->mainTexture(texture);
    AddMesh("Tooth", Square(2.f), tooth);
    // The texture's 16 texels span the 64 pixels: texels 8..11 of row 4..7 cover pixels 32..47, 16..31.
    const Color32 before = Pixel(40, 24), elsewhere = Pixel(8, 56);
    EXPECT_LT(before.b, 90) << "stained";
    for (int y = 4; y < 8; ++y)
        for (int x = 8; x < 12; ++x)
            texture->SetPixel(x, y, Color32(255, 255, 255));
    texture->Apply();
    const Color32 painted = Pixel(40, 24);
    EXPECT_GT(painted.r, 235);
    EXPECT_GT(painted.g, 235);
    EXPECT_GT(painted.b, 235) << "white on screen where the texel was painted";
    ExpectNear(Pixel(8, 56), elsewhere, 1, "the rest stays stained");
}

TEST_P(OffscreenRenderTest, TheEngravingShowsWhereTheMaskIsWhiteAndFaintlyInPreview) {
    AddCamera();
    auto surface = std::make_shared<engine::Material>("Unlit");
    surface->mainTexture(Filled(4, Color32(0, 0, 0)));
    auto overlay = std::make_shared<engine::Material>("MaskedOverlay");
    overlay->mainTexture(Filled(4, Color32(255, 255, 255)));
    const auto mask = Filled(4, Color32(0, 0, 0));
    mask->SetPixel(3, 3, Color32(255, 255, 255)); // the top-right quarter is engraved
    mask->Apply();
    overlay->SetTexture("_MaskTex", mask);
    engine::Object& tooth = AddMesh("Tooth", Square(2.f), surface);
    tooth.GetComponent<engine::MeshRenderer>()->sharedMaterials.push_back(overlay); // over the same triangles

    const Color32 engraved = Pixel(60, 60);
    EXPECT_GT(engraved.r, 200) << "the lit pattern where the mask is white";
    EXPECT_LT(Pixel(4, 4).r, 5) << "nothing of it elsewhere";
    overlay->SetFloat("_PreviewPower", 0.5f);
    const Color32 preview = Pixel(4, 4);
    EXPECT_GT(preview.r, 60) << "the preview shows it faintly";
    EXPECT_LT(preview.r, engraved.r - 40);
}

// A square turned so that its normal halves the way to the key light and to the camera shows the
// full highlight in its middle: bright on a glossy material, faint on a matte one.
TEST_P(OffscreenRenderTest, TheLitLookComesFromTheMaterialsGlossNotItsShaderName) {
    AddCamera();
    engine::Object& square = AddMesh("Square", Square(2.f), nullptr);
    const glm::vec3 key = glm::normalize(glm::vec3(-0.35f, 0.6f, -0.72f)), toCamera(0, 0, -1);
    square.GetTransform().localRotation = glm::quat(toCamera, glm::normalize(key + toCamera));
    auto& materials = square.GetComponent<engine::MeshRenderer>()->sharedMaterials;
    const auto highlight = [&](const char* shader, std::optional<float> gloss) {
        auto material = std::make_shared<engine::Material>(shader);
        material->color(Color(0.3f, 0.3f, 0.3f));
        material->mainTexture(Filled(4, Color32(255, 255, 255)));
        material->SetTexture("_MaskTex", Filled(4, Color32(255, 255, 255)));
        if (gloss) material->SetFloat("_Glossiness", *gloss);
        materials = {material};
        return static_cast<int>(Centre().r);
    };
    for (const char* shader : {"Standard", "MaskedOverlay"}) {
        const int matte = highlight(shader, 0.f), glossy = highlight(shader, 1.f);
        EXPECT_GT(glossy, matte + 60) << shader;
        const int unset = highlight(shader, std::nullopt);
        EXPECT_GT(unset, matte) << shader << ": a neutral sheen without the property";
        EXPECT_LT(unset, glossy) << shader;
    }
    EXPECT_EQ(highlight("Enamel", std::nullopt), highlight("Standard", std::nullopt))
        << "any other shader name is the same lit look";
    EXPECT_EQ(highlight("Enamel", 0.85f), highlight("Standard", 0.85f));
}

TEST_P(OffscreenRenderTest, TransparentThingsBlendOverOpaqueOnesWhateverTheirOrder) {
    AddCamera();
    auto glass = std::make_shared<engine::Material>("Unlit");
    glass->transparent = true;
    glass->color(Color(1, 1, 1, 0.5f));
    AddMesh("Glass", Square(2.f), glass).GetTransform().localPosition = {0, 0, -1}; // in front, listed first
    auto red = std::make_shared<engine::Material>("Unlit");
    red->color(Color(1, 0, 0));
    AddMesh("Red", Square(1.f), red);
    ExpectNear(Centre(), Color32(255, 128, 128), 2, "half white over red");
    ExpectNear(Pixel(2, 2), Color32(Color(0.6f, 0.7f, 0.8f)), 2, "half white over the clear colour");
}

// Batches change when the driver draws, not what: a frame of lit, blended and UI draws comes out
// the same sent whole or a triangle at a time. A binning rasteriser gets batches by itself.
TEST_P(OffscreenRenderTest, AFrameSentInBatchesLooksAsSentWhole) {
    engine::Renderer& renderer = backend->GetRenderer();
    if (backend->ContextDescription().find("llvmpipe") != std::string::npos) {
        EXPECT_EQ(renderer.TrianglesPerBatch(), engine::Renderer::kSoftwareBatchTriangles);
    }
    engine::Camera& camera = AddCamera();
    camera.orthographic = false;
    camera.fieldOfView = 40;
    auto red = std::make_shared<engine::Material>("Standard");
    red->color(Color(0.7f, 0.05f, 0.05f));
    AddMesh("Cube", Cube(), red).GetTransform().localRotation =
        glm::quat(glm::radians(glm::vec3(-25.f, 35.f, 0.f)));
    auto glass = std::make_shared<engine::Material>("Unlit");
    glass->transparent = true;
    glass->color(Color(0.2f, 0.4f, 1, 0.5f));
    AddMesh("Glass", Square(0.5f), glass).GetTransform().localPosition = {0.2f, 0.2f, -1};
    engine::Object& panel = AddFullScreenUi("Panel");
    panel.GetComponent<engine::RectTransform>()->anchorMax = {0.3f, 1};
    panel.AddComponent<engine::Image>().color = Color(1, 1, 1, 0.5f);

    renderer.SetTrianglesPerBatch(0);
    backend->RunFrame();
    const std::vector<Color32> whole = renderer.ReadScreen().Pixels();
    renderer.SetTrianglesPerBatch(1);
    backend->RunFrame();
    EXPECT_TRUE(renderer.ReadScreen().Pixels() == whole);
}

TEST_P(OffscreenRenderTest, SpritesShowBothSidesAndParticlesFaceTheCamera) {
    AddCamera();
    engine::Object& mark = w.Create("Mark");
    auto& sprite = mark.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = Filled(4, Color32(255, 255, 255));
    sprite.color = Color(1, 1, 0);
    mark.GetTransform().localPosition = {-0.5f, 0, 0};
    mark.GetTransform().localRotation = glm::quat(glm::radians(glm::vec3(0.f, 180.f, 0.f))); // its back to us
    engine::ParticleSystem::Definition burst;
    burst.startSpeed = 0;
    burst.startSize = 0.5f;
    burst.startColor = Color(0, 1, 1);
    burst.shapeRadius = 0;
    burst.rateOverTime = 0;
    engine::Object& sparks = w.Create("Sparks");
    sparks.GetTransform().localPosition = {0.5f, 0, 0};
    // Tilted away: a billboard still faces the camera.
    sparks.GetTransform().localRotation = glm::quat(glm::radians(glm::vec3(0.f, 80.f, 0.f)));
    sparks.AddComponent<engine::ParticleSystem>(burst).Emit(1);

    ExpectNear(Pixel(kSize / 4, kSize / 2), Color32(255, 255, 0), 1, "the sprite, seen from behind");
    ExpectNear(Pixel(3 * kSize / 4, kSize / 2), Color32(0, 255, 255), 4,
               "the particle's colour, at its centre");
    const Color32 rim = Pixel(3 * kSize / 4 + 5, kSize / 2); // 8 pixels is its radius
    EXPECT_GT(rim.g, Color32(kClear).g + 10) << "soft: partly covered towards its rim";
    EXPECT_LT(rim.g, 230);
    ExpectNear(Pixel(3 * kSize / 4 + 10, kSize / 2), Color32(kClear), 1, "nothing beyond its size");
}

TEST_P(OffscreenRenderTest, FramesThatDoNotDrawKeepTheLastPictureAndCamerasStillRenderOnDemand) {
    engine::Camera& camera = AddCamera();
    ExpectNear(Centre(), Color32(kClear), 1, "drawn");
    engine::Renderer& renderer = backend->GetRenderer();
    renderer.SetDrawsFrames(false);
    camera.backgroundColor = Color(1, 0, 0);
    ExpectNear(Centre(), Color32(kClear), 1, "a frame that does not draw leaves the last picture");
    EXPECT_EQ(Stats().drawCalls, 0);

    engine::Camera& picture = AddCamera("PictureCamera");
    picture.targetTexture = std::make_shared<engine::RenderTexture>(8, 8);
    picture.SetEnabled(false);
    picture.backgroundColor = Color(0, 1, 0);
    picture.Render();
    ExpectNear(picture.targetTexture->GetPixel(4, 4), Color32(0, 255, 0), 1, "on demand");

    renderer.SetDrawsFrames(true);
    ExpectNear(Centre(), Color32(255, 0, 0), 1, "drawing again: the frame as it is now");
}

TEST_P(OffscreenRenderTest, RenderingACameraIntoATextureFillsItsCpuPixels) {
    engine::Camera& camera = AddCamera("PictureCamera");
    camera.targetTexture = std::make_shared<engine::RenderTexture>(32, 16);
    camera.SetEnabled(false); // only on demand
    auto green = std::make_shared<engine::Material>("Unlit");
    green->color(Color(0, 1, 0));
    AddMesh("Square", Square(1.f), green);
    const unsigned version = camera.targetTexture->Version();

    camera.Render();
    const engine::RenderTexture& picture = *camera.targetTexture;
    EXPECT_GT(picture.Version(), version) << "the new pixels are applied";
    ExpectNear(picture.GetPixel(16, 8), Color32(0, 255, 0), 1, "the square in the middle");
    ExpectNear(picture.GetPixel(1, 1), Color32(kClear), 1, "the clear colour around it");
    // A 2:1 picture of a 2-unit-high view: the square spans 8 of its 16 rows and 8 of its 32 columns.
    ExpectNear(picture.GetPixel(16 - 5, 8), Color32(kClear), 1, "aspect kept");

    // Shown on a quad, the picture needs no upload: the GPU already holds it.
    AddCamera("Screen");
    auto shown = std::make_shared<engine::Material>("Unlit");
    shown->mainTexture(camera.targetTexture);
    AddMesh("Frame", Square(2.f), shown).GetTransform().localPosition = {0, 0, -1};
    ExpectNear(Centre(), Color32(0, 255, 0), 1, "the picture on screen");
    EXPECT_LT(Stats().textureUploadBytes, 32u * 16u * 4u) << "the picture itself is not uploaded";
}

TEST_P(OffscreenRenderTest, TheUiDrawsOverTheSceneFadedByItsCanvasGroup) {
    AddCamera();
    auto red = std::make_shared<engine::Material>("Unlit");
    red->color(Color(1, 0, 0));
    AddMesh("Red", Square(2.f), red);
    engine::Object& canvas = w.Create("Canvas");
    canvas.AddComponent<engine::Canvas>().referenceResolution = {kSize, kSize};
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    // A white image over the left half; the right half keeps the scene.
    engine::Object& panel = canvas.CreateChild("Panel");
    panel.AddComponent<engine::RectTransform>(
        engine::RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {0, 0}});
    panel.AddComponent<engine::Image>().color = Color(1, 1, 1);

    ExpectNear(Pixel(kSize / 4, kSize / 2), Color32(255, 255, 255), 1, "the image over the scene");
    ExpectNear(Pixel(3 * kSize / 4, kSize / 2), Color32(255, 0, 0), 1, "the scene beside it");
    group.alpha = 0.5f;
    ExpectNear(Pixel(kSize / 4, kSize / 2), Color32(255, 128, 128), 2, "half faded by the group");
}

// A UI picture hidden for a while (a popup closed) keeps its GPU copy: showing it again uploads
// nothing, while its texture lives; once the texture is gone its copy goes too.
TEST_P(OffscreenRenderTest, AHiddenUiPictureIsNotUploadedAgainWhenShown) {
    AddCamera();
    engine::Object& picture = AddFullScreenUi("Picture");
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite.texture = Filled(32, Color32(0, 200, 0));
    const std::size_t bytes = 32 * 32 * 4;

    ExpectNear(Centre(), Color32(0, 200, 0), 1, "shown");
    EXPECT_EQ(Stats().textureUploadBytes, bytes);
    picture.SetActive(false);
    for (int frame = 0; frame < 300; ++frame)
        backend->RunFrame();
    picture.SetActive(true);
    ExpectNear(Centre(), Color32(0, 200, 0), 1, "shown again");
    EXPECT_EQ(Stats().textureUploadBytes, 0u) << "the copy was kept while hidden";

    image.sprite.texture = Filled(32, Color32(0, 0, 200)); // the first texture is gone
    ExpectNear(Centre(), Color32(0, 0, 200), 1, "a new picture, whatever its address");
    EXPECT_EQ(Stats().textureUploadBytes, bytes);
}

// A popup hidden when its scene loads has its pictures sent up behind the scene's first frame, so
// its first showing uploads nothing; so does a hidden object's material.
TEST_P(OffscreenRenderTest, ASceneHiddenArtIsUploadedBehindItsFirstFrame) {
    AddCamera();
    engine::Object& popup = AddFullScreenUi("Popup");
    popup.AddComponent<engine::Image>().sprite.texture = Filled(32, Color32(0, 200, 0));
    popup.SetActive(false);
    auto material = std::make_shared<engine::Material>("Unlit");
    material->mainTexture(Filled(16, Color32(200, 0, 0)));
    engine::Object& square = AddMesh("Square", Square(0.5f), material);
    square.SetActive(false);

    backend->RunFrame();
    EXPECT_EQ(Stats().textureUploadBytes, (32 * 32 + 16 * 16) * 4u) << "behind the first frame";
    popup.SetActive(true);
    square.SetActive(true);
    ExpectNear(Centre(), Color32(0, 200, 0), 1, "the popup shows");
    EXPECT_EQ(Stats().textureUploadBytes, 0u) << "nothing left to send at its first showing";
}

TEST_P(OffscreenRenderTest, ARawImageShowsACameraPictureWithoutUploadingIt) {
    engine::Camera& picture = AddCamera("PictureCamera");
    picture.targetTexture = std::make_shared<engine::RenderTexture>(16, 16);
    picture.backgroundColor = Color(0, 0, 1);
    picture.SetEnabled(false);
    picture.Render();
    AddCamera("Screen");
    engine::Object& shown = AddFullScreenUi("Picture");
    shown.AddComponent<engine::RawImage>().texture = picture.targetTexture;

    ExpectNear(Centre(), Color32(0, 0, 255), 1, "the picture");
    EXPECT_LT(Stats().textureUploadBytes, 16u * 16u * 4u) << "drawn from the GPU copy";
}

// A combination of program, blending, depth state and texture sampling drawn for the first time
// can make the driver build a shader variant in that frame. The warm-up draws every combination
// play reaches, including the two only met late in a level: an engraving mask being painted over
// its pattern, and a camera's picture in the UI; with a multisampled screen (the window's), the
// scene's combinations once more for it.
TEST_P(OffscreenRenderTest, AfterTheWarmUpNoDrawMeetsACombinationForTheFirstTime) {
    ExpectNoNewCombinationAfterTheWarmUp();
}

TEST_P(OffscreenRenderTest, AfterTheWarmUpNoDrawMeetsACombinationForTheFirstTimeOnAMultisampledScreen) {
    backend->GetRenderer().SetScreenSamples(4);
    ExpectNoNewCombinationAfterTheWarmUp();
}

TEST_P(OffscreenRenderTest, SceneTextIsDrawnInItsColourAlignedToItsObject) {
    AddCamera();
    engine::Object& object = w.Create("Label");
    auto& label = object.AddComponent<engine::TextMesh>();
    label.text = "HHH";
    label.fontSize = 0.5f;
    label.color = Color(1, 1, 0);
    struct Case {
        engine::TextMesh::Alignment alignment;
        bool left;
        bool right;
    };
    for (const Case c : {Case{engine::TextMesh::Alignment::Left, false, true},
                         Case{engine::TextMesh::Alignment::Center, true, true},
                         Case{engine::TextMesh::Alignment::Right, true, false}}) {
        label.alignment = c.alignment;
        backend->RunFrame();
        const engine::Texture2D& screen = backend->GetRenderer().ReadScreen();
        int yellow[2] = {0, 0}; // pixels of the text's colour left and right of the object
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Color32 p = screen.GetPixel(x, y);
                if (p.r > 240 && p.g > 240 && p.b < 40) ++yellow[x < kSize / 2 ? 0 : 1];
            }
        const std::string shown = "alignment " + std::to_string(static_cast<int>(c.alignment));
        EXPECT_EQ(yellow[0] > 0, c.left) << shown;
        EXPECT_EQ(yellow[1] > 0, c.right) << shown;
    }
}

} // namespace
