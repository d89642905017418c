/*
 * Draws the world's cameras and then the UI with GL, into the m_screen texture or a camera's own
 * target. OnRender runs the frame; for each camera, DrawView walks the scene trees, where the
 * Collect methods queue DrawItems in m_opaque and m_blended and put quad corners into m_quads,
 * which must be uploaded before the items are drawn. GL state outlives each call, so methods put
 * back what the next one relies on, and the Set methods mirror blending and depth state in members
 * for NoteDrawState. Construction and ReleaseGpu need a current GL context.
 */
#include "engine/backends/gl/Renderer.h"

#include "engine/backends/gl/detail/SceneArt.h"
#include "engine/backends/gl/detail/ShaderSources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraRegistry.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/detail/FontAtlas.h"
#include "engine/ui/detail/FontLibrary.h"
#include "engine/ui/detail/UiDrawList.h"
#include "engine/ui/detail/Utf8.h"

#include "engine/backends/gl/detail/GlApi.h"
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

namespace {

constexpr int kParticleSpotSize = 32;
constexpr float kDefaultGloss = 0.3f; // a material without "_Glossiness": a soft sheen
constexpr float kTranslucentRimAlpha = 0.6f;
constexpr int kTextPixelSize = 64; // glyph resolution of scene text, whatever its size in the world
// Set in a unit's sampling (below its sampler kind and levels) when its texture holds alphas alone.
constexpr std::uint8_t kSampledAlphas = 8;

void Switch(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

std::shared_ptr<Texture2D> PlainTexture(Color32 color, const char* name) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->name = name;
    texture->SetPixel(0, 0, color);
    texture->Apply();
    return texture;
}

// Once every program is built, the driver may free its compiler: Mesa then drops its library of
// GLSL built-in functions, about 6 MB that no draw uses. A later build would only make it again.
// Desktop GL has the call from 4.1 on (or with ES 2 compatibility); the browser ignores it.
void ReleaseShaderCompiler() {
#ifndef __EMSCRIPTEN__
    // epoxy_gl_version gives 41 for GL 4.1. Calling a function the driver lacks makes epoxy abort,
    // hence the check before the call.
    if (epoxy_is_desktop_gl() && epoxy_gl_version() < 41 &&
        !epoxy_has_gl_extension("GL_ARB_ES2_compatibility"))
        return;
#endif
    glReleaseShaderCompiler();
}

// White, opaque in the middle and fading smoothly to nothing at the rim.
std::shared_ptr<Texture2D> MakeParticleSpot() {
    auto texture = std::make_shared<Texture2D>(kParticleSpotSize, kParticleSpotSize);
    texture->name = "ParticleSpot";
    const float half = kParticleSpotSize * 0.5f;
    for (int y = 0; y < kParticleSpotSize; ++y)
        for (int x = 0; x < kParticleSpotSize; ++x) {
            // Distance of the texel's centre from the middle, as a share of half the width. A
            // corner texel gives about 1.37, which the clamp below turns into full transparency.
            const float r =
                std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
            const float t = std::clamp(1.f - r, 0.f, 1.f);
            // Smoothstep: its slope is zero at both ends, so neither the middle nor the rim shows
            // an edge. Halfway out alpha is 0.5; at three quarters, t = 0.25 gives 0.156.
            const float alpha = t * t * (3.f - 2.f * t);
            texture->SetPixel(x, y, Color32(Color(1.f, 1.f, 1.f, alpha)));
        }
    texture->Apply();
    return texture;
}

// A sampler object overrides the filter and wrap settings of the texture on its unit, so the same
// texture can tile on a mesh and be clamped in a quad. The caller owns the returned name;
// ReleaseGpu deletes the renderer's three.
unsigned MakeSampler(GLint wrap, bool filtered = true) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

// glUniform writes to the program in use, not to the one passed here, which only supplies the
// location: call program.Use() first. The same holds for the three setters below.
void SetColor(const GlProgram& program, ShaderUniform uniform, const Color& c) {
    glUniform4f(program.Location(uniform), c.r, c.g, c.b, c.a);
}

void SetFloat(const GlProgram& program, ShaderUniform uniform, float value) {
    glUniform1f(program.Location(uniform), value);
}

void SetVector(const GlProgram& program, ShaderUniform uniform, const glm::vec4& value) {
    glUniform4fv(program.Location(uniform), 1, glm::value_ptr(value));
}

void SetMatrix(const GlProgram& program, ShaderUniform uniform, const glm::mat4& value) {
    // GL_FALSE means no transposing: glm stores matrices column by column, as GL reads them.
    glUniformMatrix4fv(program.Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

// The six planes (inward normals, xyz; w the offset) of the view volume of a clip-space matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm indexes by column first, m[column][row], so each of these gathers one row across the
    // four columns.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside while -w <= x, y, z <= w in clip space. The left bound, x + w >= 0, is the
    // dot product of row3 + row0 with the point; the other five follow in the same way.
    std::array<glm::vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1,
                                    row3 - row1, row3 + row2, row3 - row2};
    // With normals of length 1, the dot product in SeesSphere is a distance in world units and can
    // be compared with a radius.
    for (glm::vec4& plane : planes)
        plane /= glm::length(glm::vec3(plane));
    return planes;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// What collecting and drawing need to know of the camera. DrawView fills it from a real one;
// WarmUpStep keeps the defaults, whose identity matrix makes world coordinates equal to clip
// coordinates.
struct Renderer::View {
    glm::mat4 viewProjection{1.f};
    glm::vec3 position{0.f};
    glm::vec3 right{1.f, 0.f, 0.f}; // world directions of the screen's axes, for billboards
    glm::vec3 up{0.f, 1.f, 0.f};
    glm::vec3 forward{0.f, 0.f, 1.f};
    std::array<glm::vec4, 6> planes{};
    float heightPixels = 1.f; // of the viewport

    // Rejects a sphere only when it lies wholly beyond one plane. With a radius of 2, a centre 1.5
    // outside a plane is kept and one 2.5 outside is not. A sphere just past a corner of the
    // volume can still pass, which costs a draw but hides nothing.
    bool SeesSphere(const glm::vec3& centre, float radius) const {
        return std::all_of(planes.begin(), planes.end(), [&](const glm::vec4& p) {
            return glm::dot(glm::vec3(p), centre) + p.w >= -radius;
        });
    }
    float DepthOf(const glm::vec3& point) const { return glm::dot(point - position, forward); }
    // The height in pixels of a sphere's image; huge for one reaching behind the camera.
    float PixelsAcross(const glm::vec3& centre, float radius) const {
        const glm::vec4 middle = viewProjection * glm::vec4(centre, 1.f);
        const glm::vec4 edge = viewProjection * glm::vec4(centre + up * radius, 1.f);
        if (middle.w <= radius || edge.w <= 0.f) return std::numeric_limits<float>::max();
        // The screen is 2 units high in these coordinates, so a radius there, times the height in
        // pixels, is already the full diameter: 0.1 in a view 1080 pixels high gives 108.
        return std::abs(edge.y / edge.w - middle.y / middle.w) * heightPixels;
    }
};

// The part of a draw that follows from its material alone, as LookOf works it out. The program is
// borrowed from the renderer and gone after ReleaseGpu.
struct Renderer::Look {
    const GlProgram* program = nullptr;
    bool blended = false;
    bool overlay = false; // drawn over the surface it shares its triangles with
    float gloss = 0;
    float rimAlpha = 0;
};

// One queued draw: of a mesh, with mesh and material set, or of a run of quads in m_quads, with
// mesh null. DrawView tells them apart by mesh. Mesh, material and page are borrowed, and the quad
// numbers count only until m_quads is cleared, so an item serves just the view it was collected
// for.
struct Renderer::DrawItem {
    Look look;
    const Material* material = nullptr; // meshes
    const GpuMesh* mesh = nullptr;
    int subMesh = 0;
    int coarse = -1; // the mesh's coarse stand-in drawn instead of the sub-mesh; -1: none
    glm::mat4 model{1.f};
    std::shared_ptr<Texture2D> texture; // quads
    const Texture2D* page = nullptr;    // quads of text: a font atlas page, known by address
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    int order = 0;   // blended: lower first
    float depth = 0; // along the camera's forward axis
};

namespace {

// llvmpipe bins every triangle handed to it until a flush, and only then rasterises them.
bool BinsWholeFrames() {
    // glGetString returns null when it fails; the driver then counts as one that does not bin.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).find("llvmpipe") != std::string_view::npos;
}

} // namespace

Renderer::Renderer(World& world, GlDialect dialect)
    : m_world(world), m_white(PlainTexture(Color32(255, 255, 255, 255), "White")),
      m_black(PlainTexture(Color32(0, 0, 0, 255), "Black")), m_particleSpot(MakeParticleSpot()),
      m_screen(std::make_shared<RenderTexture>(1, 1)) {
    m_screen->name = "Screen";
    m_lit = std::make_unique<GlProgram>(dialect, "Lit", shaders::MeshVertex(), shaders::LitFragment());
    m_overlay = std::make_unique<GlProgram>(dialect, "MaskedOverlay", shaders::MeshVertex(),
                                            shaders::OverlayFragment());
    m_unlit = std::make_unique<GlProgram>(dialect, "Unlit", shaders::MeshVertex(), shaders::UnlitFragment());
    m_background = std::make_unique<GlProgram>(dialect, "Background", shaders::BackgroundVertex(),
                                               shaders::UnlitFragment());
    m_quad = std::make_unique<GlProgram>(dialect, "Quad", shaders::QuadVertex(), shaders::QuadFragment());
    // One program that fails to build turns off all drawing, so the draw methods need not check
    // programs one by one.
    m_ready =
        m_lit->Valid() && m_overlay->Valid() && m_unlit->Valid() && m_background->Valid() && m_quad->Valid();
    ReleaseShaderCompiler();
    m_repeatSampler = MakeSampler(GL_REPEAT);
    m_clampSampler = MakeSampler(GL_CLAMP_TO_EDGE);
    m_plainSampler = MakeSampler(GL_CLAMP_TO_EDGE, false);
    // A core profile refuses to draw without a vertex array bound, so the background triangle,
    // which has no vertex buffer, needs this one.
    glGenVertexArrays(1, &m_emptyVertexArray);
    if (BinsWholeFrames()) m_batches.SetTrianglesPerBatch(kSoftwareBatchTriangles);
    if (!m_ready) Log::Error("Renderer: shaders missing; nothing will be drawn");
    m_world.sceneLoaded.Add(this, &Renderer::OnSceneLoaded);
}

Renderer::~Renderer() {
    // Otherwise the world would keep a pointer to this object and call it at the next scene load.
    m_world.sceneLoaded.Remove(this, &Renderer::OnSceneLoaded);
    ReleaseGpu();
}

void Renderer::OnSceneLoaded(const std::string&) {
    // Only noted here: OnRender uploads the art once it has drawn the next frame.
    m_artPending = true;
}

namespace {

// How a warm-up draw samples a texture: a texture with its mipmaps, one drawn from its full-size
// level alone (painted in the last frames, or drawn into), none (the plain white stand-in), or one
// holding alphas alone (a font page).
enum class Sampling { Mipmapped, LevelZero, None, Alphas };

struct WarmUpDraw {
    enum class Kind { Standard, Unlit, MaskedOverlay, Quads, Ui } kind;
    bool blended;
    Sampling main;
    Sampling mask = Sampling::None;
};

// Every combination the renderer draws: meshes of either shader opaque or blended, with each
// sampling; overlays (always blended) over a pattern whose mask has its mipmaps or is being
// painted; scene quads and UI quads (always blended, the UI with no depth test), text among them.
constexpr auto kWarmUpDraws = [] {
    using K = WarmUpDraw::Kind;
    constexpr std::array kSamplings{Sampling::Mipmapped, Sampling::LevelZero, Sampling::None};
    // 12 mesh draws (2 blendings x 3 samplings x 2 shaders), 3 overlays and 8 quad draws (4
    // samplings x 2 kinds). A new combination needs a larger size here, or the build fails.
    std::array<WarmUpDraw, 23> draws{};
    std::size_t n = 0;
    for (const bool blended : {false, true})
        for (const Sampling sampling : kSamplings)
            for (const K kind : {K::Standard, K::Unlit})
                draws[n++] = {kind, blended, sampling};
    draws[n++] = {K::MaskedOverlay, true, Sampling::Mipmapped, Sampling::Mipmapped};
    draws[n++] = {K::MaskedOverlay, true, Sampling::Mipmapped, Sampling::LevelZero};
    draws[n++] = {K::MaskedOverlay, true, Sampling::None, Sampling::None};
    for (const Sampling sampling :
         {Sampling::Mipmapped, Sampling::LevelZero, Sampling::None, Sampling::Alphas})
        for (const K kind : {K::Quads, K::Ui})
            draws[n++] = {kind, true, sampling};
    if (n != draws.size()) throw std::logic_error("the warm-up table's size is off"); // at compile time
    return draws;
}();

std::shared_ptr<Texture2D> WarmUpTexture(Sampling sampling, GpuTextures& textures, RenderStats& stats) {
    if (sampling == Sampling::None) return nullptr;
    auto texture = std::make_shared<Texture2D>(
        4, 4, sampling == Sampling::Alphas ? Texture2D::Format::Alpha8 : Texture2D::Format::Rgba32);
    texture->Apply();
    if (sampling == Sampling::LevelZero) // changed in two frames running: drawn from level 0 alone
        for (int change = 0; change < 2; ++change) {
            texture->Apply();
            textures.Texture(texture, stats);
        }
    return texture;
}

} // namespace

// The driver builds a shader variant for each combination of program, blending, depth state and
// texture sampling the first time it is drawn (llvmpipe: milliseconds each). One tiny draw of each
// into a texture of the screen's formats, one a frame from the second frame on, so that none is
// built in the middle of play and no frame (not even the first) waits for many.
void Renderer::WarmUpStep() {
    if (m_warmUpStep >= static_cast<int>(kWarmUpDraws.size())) return;
    // The step goes up before anything can fail, so an entry whose target cannot be bound is
    // skipped, not tried again.
    const WarmUpDraw& draw = kWarmUpDraws[static_cast<std::size_t>(m_warmUpStep++)];
    using Kind = WarmUpDraw::Kind;

    const RenderStats frame = m_frame; // the warm-up is no part of the frame's figures
    auto target = std::make_shared<RenderTexture>(4, 4);
    if (!m_textures.BindTarget(target)) return;
    const std::shared_ptr<Texture2D> texture = WarmUpTexture(draw.main, m_textures, m_frame);
    View view;
    glViewport(0, 0, target->Width(), target->Height());
    SetDepthTest(draw.kind != Kind::Ui); // as the UI draws
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetBlending(draw.blended);
    SetDepthWrites(!draw.blended);
    // What screen cameras draw is drawn a second time into a multisampled target when theirs is.
    const auto drawTwiceForTheScreen = [&](const auto& drawOnce) {
        drawOnce();
        // The UI is left out because DrawUi draws straight into the screen texture. Where no
        // multisampled target can be bound, the first draw is all there is.
        if (draw.kind == Kind::Ui || !m_warmUpMultisample.Bind(target->Width(), target->Height())) return;
        // NoteDrawState puts this flag into its key, so the second draw is recorded as a state of
        // its own.
        m_intoMultisample = true;
        drawOnce();
        m_intoMultisample = false;
    };
    if (draw.kind == Kind::Quads || draw.kind == Kind::Ui) {
        m_quads.Clear();
        // Clip coordinates, as the view's matrix is the identity: the quad covers the whole 4 x 4
        // target.
        m_quads.Add({glm::vec3(-1.f, -1.f, 0.5f), glm::vec3(1.f, -1.f, 0.5f), glm::vec3(1.f, 1.f, 0.5f),
                     glm::vec3(-1.f, 1.f, 0.5f)},
                    Color(1.f, 1.f, 1.f, 1.f));
        m_quads.Upload(m_frame);
        DrawItem quad;
        quad.texture = texture;
        quad.quadCount = 1;
        drawTwiceForTheScreen([&] { DrawQuads(quad, view); });
    } else {
        auto mesh = std::make_shared<Mesh>();
        // Clockwise on screen and so a front face: wound the other way it would be culled, and no
        // pixel would be shaded.
        mesh->vertices = {{-1.f, -1.f, 0.5f}, {-1.f, 1.f, 0.5f}, {1.f, -1.f, 0.5f}};
        mesh->SetTriangles({0, 1, 2});
        // LookOf picks the program by this name, as it does for the scene's materials, so the
        // warm-up goes through the same choices. The item borrows this local material and has to
        // be drawn before the block ends.
        Material material(draw.kind == Kind::Standard ? "Standard"
                          : draw.kind == Kind::Unlit  ? "Unlit"
                                                      : "MaskedOverlay");
        material.mainTexture(texture);
        material.SetTexture("_MaskTex", WarmUpTexture(draw.mask, m_textures, m_frame));
        DrawItem item;
        item.look = LookOf(material);
        item.material = &material;
        item.mesh = m_meshes.Get(mesh, m_frame);
        if (item.mesh) drawTwiceForTheScreen([&] { DrawMesh(item, view); });
    }
    SetDepthTest(true);
    SetDepthWrites(true);
    SetBlending(false);
    glBindVertexArray(0);
    m_textures.BindTarget(m_screen); // where the frame left off
    // This also takes back the count of new draw states, but m_drawStates keeps their keys: a
    // scene draw in a warmed-up state is not reported as new later.
    m_frame = frame;
}

void Renderer::ReleaseGpu() {
    // m_lit doubles as the mark that the GL objects exist, so an early call followed by the
    // destructor's frees nothing twice.
    if (!m_lit) return; // released already
    m_textures.Release();
    m_meshes.Release();
    m_multisample.Release();
    m_warmUpMultisample.Release();
    m_batches.Release();
    m_quads.Release();
    m_uiQuads.Release();
    glDeleteSamplers(1, &m_repeatSampler);
    glDeleteSamplers(1, &m_clampSampler);
    glDeleteSamplers(1, &m_plainSampler);
    glDeleteVertexArrays(1, &m_emptyVertexArray);
    m_lit.reset();
    m_overlay.reset();
    m_unlit.reset();
    m_background.reset();
    m_quad.reset();
    m_ready = false;
}

void Renderer::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Renderer: refused a screen of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels");
        return;
    }
    if (width == m_screen->Width() && height == m_screen->Height()) return;
    // A new texture replaces the old one, so a reference that ReadScreen gave out before must not
    // be used after this.
    m_screen = std::make_shared<RenderTexture>(width, height);
    m_screen->name = "Screen";
}

const Texture2D& Renderer::ReadScreen() {
    // The screen's pixels come back to the CPU only on request, while RenderCamera reads a
    // camera's own target back after each render. When the renderer is not ready, the caller gets
    // the pixels as they were last.
    if (m_ready) m_textures.ReadBack(m_screen, m_frame);
    return *m_screen;
}

void Renderer::PresentTo(unsigned framebuffer, int width, int height) {
    if (!m_ready || !m_textures.BindTarget(m_screen)) return;
    // Only the draw side is redirected, so the blit reads from the screen that BindTarget has just
    // bound. It scales to the given size and stretches the picture if the proportions differ.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, m_screen->Width(), m_screen->Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::OnRender(World& world) {
    if (m_ready && m_drawsFrames) {
        std::vector<Camera*> cameras;
        if (const auto* registry = world.GetSubsystem<CameraRegistry>()) cameras = registry->Cameras();
        // Lower depth renders first. The sort is stable, so cameras of equal depth keep the
        // registry's order from frame to frame.
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        const bool screenDrawn = std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
            return c->IsActiveAndEnabled() && !c->targetTexture;
        });
        // With no camera drawing to the screen nothing else would clear it, and the UI would be
        // laid over the previous frame's picture.
        if (!screenDrawn && m_textures.BindTarget(m_screen)) {
            SetDepthWrites(true);
            glClearColor(0.f, 0.f, 0.f, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (Camera* camera : cameras)
            if (camera->IsActiveAndEnabled()) RenderCamera(*camera);
        DrawUi(world);
        if (m_artPending) { // behind the scene's first frame, before anything hidden shows
            for (const Scene* scene : {&world.PersistentScene(), &world.ActiveScene()})
                UploadSceneArt(*scene, m_textures, m_frame);
            m_artPending = false;
        } else {
            // In the other branch, so that no single frame pays for both the scene's uploads and a
            // warm-up draw.
            WarmUpStep();
        }
        m_textures.Sweep();
        m_meshes.Sweep();
        std::erase_if(m_blankMasks, [](const auto& entry) { return entry.second.owner.expired(); });
    }
    // Done for undrawn frames too: otherwise m_lastFrame would go on showing the figures of the
    // last frame that was drawn.
    m_lastFrame = m_frame;
    m_frame = {};
}

void Renderer::RenderCamera(Camera& camera) {
    if (!m_ready) return;
    const auto start = std::chrono::steady_clock::now();
    const std::shared_ptr<Texture2D> target =
        camera.targetTexture ? std::shared_ptr<Texture2D>(camera.targetTexture) : m_screen;
    if (!m_textures.BindTarget(target)) return;
    // Only the screen is multisampled; a camera's own target is drawn into directly.
    const bool multisampled = target == m_screen && m_multisample.Bind(target->Width(), target->Height());
    m_intoMultisample = multisampled;
    DrawView(camera, target->Width(), target->Height());
    m_intoMultisample = false;
    // ResolveIntoBound is given no target, so m_screen has to be bound again first.
    if (multisampled && m_textures.BindTarget(m_screen)) m_multisample.ResolveIntoBound();
    ++m_frame.cameras;
    // Taken before the read-back, which is a transfer and not part of issuing commands.
    m_frame.submissionMilliseconds += MillisecondsSince(start);
    if (camera.targetTexture) m_textures.ReadBack(target, m_frame);
}

void Renderer::DrawView(const Camera& camera, int width, int height) {
    View view;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 viewMatrix = camera.ViewMatrix();
    view.viewProjection = camera.ProjectionMatrix(aspect) * viewMatrix;
    view.position = camera.GetTransform().Position();
    // The rows of the view matrix's rotation are the camera's axes in world space: row 0 right,
    // row 1 up, row 2 forward. The third needs no change of sign, as views are left-handed and
    // look along +Z.
    view.right = glm::vec3(viewMatrix[0][0], viewMatrix[1][0], viewMatrix[2][0]);
    view.up = glm::vec3(viewMatrix[0][1], viewMatrix[1][1], viewMatrix[2][1]);
    view.forward = glm::vec3(viewMatrix[0][2], viewMatrix[1][2], viewMatrix[2][2]);
    view.planes = FrustumPlanes(view.viewProjection);
    view.heightPixels = static_cast<float>(height);

    glViewport(0, 0, width, height);
    // glClear obeys the scissor box, the depth mask and the colour mask. Left over from earlier
    // drawing, any of them would keep part of the old picture or depth.
    glDisable(GL_SCISSOR_TEST);
    SetDepthWrites(true);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const Color& clear = camera.backgroundColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    m_opaque.clear();
    m_blended.clear();
    m_quads.Clear();
    for (const Scene* scene : {&m_world.PersistentScene(), &m_world.ActiveScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            Collect(scene->Root(i), view);
    m_quads.Upload(m_frame);

    // Nearest first, so that the depth test can turn away hidden pixels before they are shaded.
    std::sort(m_opaque.begin(), m_opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    // Blending needs what lies behind to be there already, so farther items go first, but order
    // outranks depth: an item of order 1 at 10 units is drawn after one of order 0 at 2 units.
    // Ties keep the order of collecting, which puts an overlay in a later material slot after a
    // blended surface in an earlier slot of the same mesh.
    std::stable_sort(m_blended.begin(), m_blended.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });

    SetDepthTest(true);
    glDepthFunc(GL_LEQUAL);
    SetBlending(false);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // left-handed views: front faces wind clockwise on screen
    for (const DrawItem& item : m_opaque)
        DrawMesh(item, view);
    // An orthographic camera keeps the plain clear colour as its background.
    if (!camera.orthographic) DrawBackground(width, height);

    SetBlending(true);
    // Colour is mixed by the source's alpha, but alpha itself adds up as coverage. An alpha of 0.5
    // over an opaque pixel leaves 1; with the colour factors it would drop to 0.75 and make a
    // target texture partly see-through.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended items are still tested against the opaque depths but write none, so one of them
    // cannot hide another drawn after it.
    SetDepthWrites(false);
    for (const DrawItem& item : m_blended) {
        if (item.mesh)
            DrawMesh(item, view);
        else
            DrawQuads(item, view);
    }
    SetDepthWrites(true);
    SetBlending(false);
    glBindVertexArray(0);
}

// Over the whole screen after every camera, as the draw list asks: no depth, no culling, clipped
// items through the scissor.
void Renderer::DrawUi(World& world) {
    const auto start = std::chrono::steady_clock::now();
    const int width = m_screen->Width(), height = m_screen->Height();
    BuildUiDrawList(world, width, height, m_ui);
    if (m_ui.items.empty()) return;
    m_uiQuads.Clear();
    // Four vertices make a quad; the + 3 keeps an incomplete last group from being read past the
    // end.
    for (std::size_t v = 0; v + 3 < m_ui.vertices.size(); v += 4) {
        const UiVertex* q = &m_ui.vertices[v];
        m_uiQuads.Add({glm::vec3(q[0].position, 0.f), glm::vec3(q[1].position, 0.f),
                       glm::vec3(q[2].position, 0.f), glm::vec3(q[3].position, 0.f)},
                      {q[0].uv, q[1].uv, q[2].uv, q[3].uv}, {q[0].color, q[1].color, q[2].color, q[3].color});
    }
    m_uiQuads.Upload(m_frame);
    if (!m_textures.BindTarget(m_screen)) return;
    glViewport(0, 0, width, height);
    SetDepthTest(false);
    SetDepthWrites(false);
    // Culling stays off on the way out; DrawView and WarmUpStep turn it on for themselves.
    glDisable(GL_CULL_FACE);
    SetBlending(true);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GlProgram& program = *m_quad;
    program.Use();
    // One unit is one pixel, with the origin at the bottom left. glScissor uses the same space, so
    // the clip rectangles below need no conversion.
    SetMatrix(program, ShaderUniform::ViewProjection,
              glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1.f, 1.f));
    for (const UiDrawItem& item : m_ui.items) {
        BindTexture(0, item.texture, m_clampSampler);
        SetMainTextureFormat(program);
        SetFloat(program, ShaderUniform::Desaturation, item.desaturation);
        if (item.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(item.clip.position.x)),
                      static_cast<GLint>(std::floor(item.clip.position.y)),
                      static_cast<GLsizei>(std::ceil(item.clip.size.x)),
                      static_cast<GLsizei>(std::ceil(item.clip.size.y)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        NoteDrawState(program);
        // Items count vertices, the quad buffer counts quads and the batches count triangles: 12
        // vertices are 3 quads and 6 triangles.
        m_uiQuads.Draw(item.firstVertex / 4, item.vertexCount / 4, m_frame);
        m_batches.Drawn(item.vertexCount / 2);
    }
    SetFloat(program, ShaderUniform::Desaturation, 0); // the program draws the scene's sprites too
    glDisable(GL_SCISSOR_TEST);
    SetBlending(false);
    SetDepthWrites(true);
    glBindVertexArray(0);
    m_frame.submissionMilliseconds += MillisecondsSince(start);
}

// The texture covers the view without distortion, cropped along the longer side. Drawn after the
// opaque meshes at the far plane, so that the pixels they cover are never shaded twice.
void Renderer::DrawBackground(int width, int height) {
    const auto* settings = m_world.GetSubsystem<RenderSettings>();
    if (!settings || !settings->backgroundMaterial) return;
    const Material& material = *settings->backgroundMaterial;
    const std::shared_ptr<Texture2D> texture = material.mainTexture();
    glm::vec2 scale = material.mainTextureScale;
    glm::vec2 offset = material.mainTextureOffset;
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        const float viewAspect = static_cast<float>(width) / static_cast<float>(height);
        const float textureAspect =
            static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
        // The share of the texture that stays visible. A view twice as wide as high, with a square
        // texture, gives (1, 0.5): the full width and half of the height.
        const glm::vec2 shown = viewAspect > textureAspect ? glm::vec2(1.f, textureAspect / viewAspect)
                                                           : glm::vec2(viewAspect / textureAspect, 1.f);
        // Centres the visible part: in that example, with scale 1, v starts at 0.25 and runs over
        // 0.5. This must come before scale is reduced, as it needs the full one.
        offset += scale * (1.f - shown) * 0.5f;
        scale *= shown;
    }
    const GlProgram& program = *m_background;
    program.Use();
    SetColor(program, ShaderUniform::Color, material.color());
    SetVector(program, ShaderUniform::TextureTransform, glm::vec4(scale, offset));
    BindTexture(0, texture, m_white, m_clampSampler);
    glDisable(GL_CULL_FACE);
    SetBlending(false);
    SetDepthWrites(false);
    glBindVertexArray(m_emptyVertexArray);
    NoteDrawState(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Blended meshes and quads follow in DrawView, which sets its own depth mask for them but
    // counts on culling being on again.
    SetDepthWrites(true);
    glEnable(GL_CULL_FACE);
    ++m_frame.drawCalls;
    ++m_frame.triangles;
    m_batches.Drawn(1);
}

void Renderer::Collect(const Object& object, const View& view) {
    // Leaves before the children are visited, so an inactive object hides its whole subtree.
    // Parents are collected before their children, which decides ties between blended items.
    if (!object.ActiveSelf()) return;
    CollectMeshes(object, view);
    CollectSprite(object, view);
    CollectParticles(object, view);
    CollectText(object, view);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Collect(object.Child(i), view);
}

void Renderer::CollectMeshes(const Object& object, const View& view) {
    const auto* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->visible || !renderer->IsActiveAndEnabled()) return;
    const auto* filter = object.GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const Mesh& mesh = *filter->sharedMesh;
    const glm::mat4 model = object.GetTransform().LocalToWorld();
    const Bounds world = mesh.GetBounds().Transformed(model);
    // Half the diagonal of the world box, so the sphere holds the whole box: 2 x 2 x 1 units give
    // a radius of 1.5. The test below adds a quarter as a margin.
    const float radius = glm::length(world.Size()) * 0.5f;
    // Bounds a mesh never computed (all zero) say nothing: such a mesh is not culled.
    if (radius > 0.f && !view.SeesSphere(world.Center(), radius * 1.25f)) return;
    // Asked for only after culling, so that a mesh out of view costs no upload here.
    const GpuMesh* gpu = m_meshes.Get(filter->sharedMesh, m_frame);
    if (!gpu || gpu->subMeshes.empty()) return;
    const float depth = view.DepthOf(world.Center());
    // Below the renderer's size a coarse stand-in looks the same and costs far less to draw; each
    // coarser one takes over at half the size of the one before.
    int coarse = -1;
    // With coarseBelowPixels at 200 and three levels, an image of 150 pixels takes level 0 and one
    // of 80 takes level 1, being below 100 but not below 50. A level without indices is passed
    // over and the finer choice stays.
    if (radius > 0.f && !gpu->coarse.empty()) {
        const float pixels = view.PixelsAcross(world.Center(), radius);
        float below = renderer->coarseBelowPixels;
        for (std::size_t level = 0; level < gpu->coarse.size() && pixels < below; ++level, below *= 0.5f)
            if (gpu->coarse[level].indexCount > 0) coarse = static_cast<int>(level);
    }
    for (std::size_t slot = 0; slot < renderer->sharedMaterials.size(); ++slot) {
        const Material* material = renderer->sharedMaterials[slot].get();
        if (!material || ShowsNothing(*material)) continue;
        // Materials beyond the last sub-mesh draw that sub-mesh again. This is how an overlay gets
        // onto a surface: one sub-mesh with two materials is drawn twice, both times as sub-mesh
        // 0.
        const int subMesh = static_cast<int>(std::min(slot, gpu->subMeshes.size() - 1));
        if (gpu->subMeshes[static_cast<std::size_t>(subMesh)].indexCount == 0) continue;
        DrawItem item;
        item.look = LookOf(*material);
        item.material = material;
        item.mesh = gpu;
        item.subMesh = subMesh;
        item.coarse = coarse;
        item.model = model;
        item.depth = depth;
        (item.look.blended ? m_blended : m_opaque).push_back(std::move(item));
    }
}

void Renderer::CollectSprite(const Object& object, const View& view) {
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    if (!sprite || !sprite->sprite || !sprite->IsActiveAndEnabled()) return;
    DrawItem item;
    item.texture = sprite->sprite;
    // The corners are already in world space, so DrawQuads needs no model matrix.
    item.firstQuad = m_quads.Add(sprite->WorldCorners(), sprite->color);
    item.quadCount = 1;
    // Sprites alone set an order; blended meshes, particles and text stay at 0. A negative value
    // therefore puts a sprite behind all of those, whatever its depth.
    item.order = sprite->sortingOrder;
    item.depth = view.DepthOf(object.GetTransform().Position());
    m_blended.push_back(std::move(item));
}

void Renderer::CollectParticles(const Object& object, const View& view) {
    const auto* system = object.GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0 || !system->IsActiveAndEnabled()) return;
    if (object.GetComponent<UiParticles>()) return; // the UI draws those
    const glm::mat4 toWorld = system->SimulationToWorld();
    DrawItem item;
    item.texture = m_particleSpot;
    // Taken before the loop adds any quad, so that the difference afterwards is the number of
    // particles added.
    item.firstQuad = m_quads.Count();
    for (const Particle& particle : system->Particles()) {
        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(particle.position, 1.f));
        // size is the full width, so half of it goes to each side. Along the view's own axes, the
        // quad lies parallel to the screen.
        const glm::vec3 right = view.right * (particle.size * 0.5f);
        const glm::vec3 up = view.up * (particle.size * 0.5f);
        m_quads.Add({centre - right - up, centre + right - up, centre + right + up, centre - right + up},
                    particle.color);
    }
    item.quadCount = m_quads.Count() - item.firstQuad;
    // The whole system is sorted as one item by its object's position, not particle by particle;
    // inside it the quads keep the system's order.
    item.depth = view.DepthOf(object.GetTransform().Position());
    m_blended.push_back(std::move(item));
}

// A masked overlay without a texture, or with neither a preview nor a shown (non-black) mask texel,
// adds nothing: skipping it spares drawing the surface's triangles a second time for nothing.
bool Renderer::ShowsNothing(const Material& material) {
    if (material.Shader() != "MaskedOverlay") return false;
    if (!material.mainTexture()) return true;
    // A preview shows whatever the mask holds, so it is asked about before the mask.
    if (material.GetFloat("_PreviewPower") > 0.f) return false;
    const std::shared_ptr<Texture2D> mask = material.GetTexture("_MaskTex");
    if (!mask) return true;
    BlankCheck& check = m_blankMasks[mask.get()];
    // The map is keyed by address, which a new texture can take over once an old one is freed.
    // Comparing owners in both directions tells the two apart, even when the old one is gone. A
    // fresh entry is caught by known.
    if (check.owner.owner_before(mask) || mask.owner_before(check.owner) ||
        check.version != mask->Version() || !check.known) {
        check.owner = mask;
        check.version = mask->Version();
        check.known = true;
        const auto& pixels = mask->Pixels();
        // Stops at the first texel with any red, so only a blank mask costs a full pass, and the
        // result then holds until the mask's version changes.
        check.blank = std::none_of(pixels.begin(), pixels.end(), [](Color32 p) { return p.r > 0; });
    }
    return check.blank;
}

// The label in the object's XY plane, read along +X with +Y up (like a sprite, from either side),
// its lines centred vertically on the object and aligned horizontally to it. One quad per glyph.
void Renderer::CollectText(const Object& object, const View& view) {
    const auto* label = object.GetComponent<TextMesh>();
    // The font size test is written as "not greater than zero" so that NaN is turned away too.
    if (!label || label->text.empty() || !(label->fontSize > 0.f) || !label->IsActiveAndEnabled()) return;
    Font* font = FontLibrary::Of(m_world).Face(false);
    if (!font) return;
    DecodeUtf8(label->text, m_codepoints);
    TextLayoutSettings settings;
    settings.fontSize = label->fontSize;
    LayOutText(*font, m_codepoints, settings, m_textLayout);
    FontAtlas& atlas = font->Atlas(kTextPixelSize);
    // The layout is in world units but the atlas is in pixels. At a font size of 2, one atlas
    // pixel is 2 / 64 = 0.03125 units.
    const float unitsPerPixel = label->fontSize / static_cast<float>(kTextPixelSize);
    const glm::mat4 toWorld = object.GetTransform().LocalToWorld();
    const auto world = [&](glm::vec2 local) { return glm::vec3(toWorld * glm::vec4(local, 0.f, 1.f)); };
    const float top = m_textLayout.Height() * 0.5f;
    const float depth = view.DepthOf(object.GetTransform().Position());
    for (const TextLayout::Glyph& glyph : m_textLayout.glyphs) {
        const AtlasGlyph& packed = atlas.Glyph(glyph.index);
        if (!packed.page) continue;
        const float lineWidth = m_textLayout.lineWidths[static_cast<std::size_t>(glyph.line)];
        // Each line is shifted by its own width, so lines of different lengths align separately:
        // one 3 units wide starts at 0, -1.5 or -3.
        const float lineStart = label->alignment == TextMesh::Alignment::Left     ? 0.f
                                : label->alignment == TextMesh::Alignment::Center ? -lineWidth * 0.5f
                                                                                  : -lineWidth;
        // Baselines run down from the top of the centred block. With a height of 2, an ascent of
        // 0.8 and a line height of 1, they lie at 0.2 and -0.8.
        const float baseline =
            top - m_textLayout.ascent - static_cast<float>(glyph.line) * m_textLayout.lineHeight;
        const glm::vec2 low = glm::vec2(lineStart + glyph.x, baseline) + packed.offset * unitsPerPixel;
        const glm::vec2 high = low + packed.size * unitsPerPixel;
        const glm::vec2 uvLow = packed.uv.Min(), uvHigh = packed.uv.Max();
        DrawItem item;
        item.page = packed.page;
        item.firstQuad =
            m_quads.Add({world(low), world({high.x, low.y}), world(high), world({low.x, high.y})},
                        {uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}},
                        {label->color, label->color, label->color, label->color});
        item.quadCount = 1;
        // All glyphs of a label share the object's depth, so the stable sort keeps them together
        // in layout order among items of other depths.
        item.depth = depth;
        m_blended.push_back(std::move(item));
    }
}

Renderer::Look Renderer::LookOf(const Material& material) const {
    const std::string& shader = material.Shader();
    Look look;
    const auto gloss = material.Floats().find("_Glossiness");
    // Looked up in the map itself so that a stored 0 is kept and only a missing value gets the
    // default.
    look.gloss = gloss != material.Floats().end() ? std::clamp(gloss->second, 0.f, 1.f) : kDefaultGloss;
    if (shader == "MaskedOverlay") {
        look.program = m_overlay.get();
        // Set regardless of the material's transparent flag, so overlays go to the blended list,
        // after the opaque surfaces they cover.
        look.blended = true;
        look.overlay = true;
        return look;
    }
    look.blended = material.transparent || shader == "Transparent";
    if (shader == "Unlit" || shader == "Background") {
        look.program = m_unlit.get();
        return look;
    }
    look.program = m_lit.get();
    // The rim follows the flag alone: a material that is blended only through the "Transparent"
    // shader name gets none.
    look.rimAlpha = material.transparent ? kTranslucentRimAlpha : 0.f;
    return look;
}

// A texture without pixels falls back to a plain 1x1 one, sampled without filtering: llvmpipe's
// shaders are much cheaper without trilinear filtering, and a single texel needs none.
void Renderer::BindTexture(int unit, const std::shared_ptr<Texture2D>& texture,
                           const std::shared_ptr<Texture2D>& fallback, unsigned sampler) {
    if (const unsigned name = m_textures.Texture(texture, m_frame))
        Bind(unit, name, sampler, *texture);
    else
        Bind(unit, m_textures.Texture(fallback, m_frame), m_plainSampler, *fallback);
}

void Renderer::BindTexture(int unit, const Texture2D* texture, unsigned sampler) {
    if (const unsigned name = texture ? m_textures.Texture(*texture, m_frame) : 0)
        Bind(unit, name, sampler, *texture);
    else
        BindTexture(unit, nullptr, m_white, sampler);
}

void Renderer::Bind(int unit, unsigned name, unsigned sampler, const Texture2D& texture) {
    // glBindTexture acts on the active unit, so the unit is chosen first; glBindSampler takes the
    // unit's number itself.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name);
    glBindSampler(static_cast<GLuint>(unit), sampler);
    const int kind = sampler == m_repeatSampler ? 1 : sampler == m_clampSampler ? 2 : 3;
    const bool alphas = texture.PixelFormat() == Texture2D::Format::Alpha8;
    // Bit 0 stands for sampling from level 0, bits 1 and 2 for the sampler kind and bit 3 for
    // alphas alone: a font page with the clamp sampler and its mipmaps gives 8 + 4 = 12. The
    // largest value is 15, so NoteDrawState can give each unit four bits.
    if (static_cast<std::size_t>(unit) < m_unitSampling.size())
        m_unitSampling[static_cast<std::size_t>(unit)] = static_cast<std::uint8_t>(
            (alphas ? kSampledAlphas : 0) + kind * 2 + (m_textures.SampledFromLevelZero(texture) ? 1 : 0));
}

void Renderer::SetMainTextureFormat(const GlProgram& program) {
    // Reads what Bind noted for unit 0, so the main texture must be bound first. The program keeps
    // the value, which is why it is set again for each quad draw.
    SetFloat(program, ShaderUniform::AlphaTexture, m_unitSampling[0] & kSampledAlphas ? 1.f : 0.f);
}

// Blending, depth test and depth writes are to be changed through these three methods. A direct GL
// call would leave the mirrored member behind, and NoteDrawState would record the wrong state.
void Renderer::SetBlending(bool on) {
    Switch(GL_BLEND, on);
    m_blending = on;
}

void Renderer::SetDepthTest(bool on) {
    Switch(GL_DEPTH_TEST, on);
    m_depthTest = on;
}

void Renderer::SetDepthWrites(bool on) {
    glDepthMask(on ? GL_TRUE : GL_FALSE);
    m_depthWrites = on;
}

void Renderer::NoteDrawState(const GlProgram& program) {
    const bool masked = &program == m_overlay.get(); // the only program that samples unit 1
    // The program's handle starts at bit 16, the four flags fill bits 8 to 11, unit 0 takes bits 4
    // to 7 and unit 1 bits 0 to 3. Unit 1 counts only for the overlay: a mask left bound there
    // would otherwise make equal draws look different. Call this just before the draw, once state
    // and textures are set.
    const std::uint32_t key = program.Handle() << 16 | (m_intoMultisample ? 1u : 0u) << 11 |
                              (m_blending ? 1u : 0u) << 10 | (m_depthTest ? 1u : 0u) << 9 |
                              (m_depthWrites ? 1u : 0u) << 8 | std::uint32_t{m_unitSampling[0]} << 4 |
                              (masked ? m_unitSampling[1] : 0u);
    if (m_drawStates.contains(key)) return;
    m_drawStates.insert(key);
    ++m_frame.newDrawStates;
}

void Renderer::DrawMesh(const DrawItem& item, const View& view) {
    const GlProgram& program = *item.look.program;
    const Material& material = *item.material;
    program.Use();
    SetMatrix(program, ShaderUniform::Model, item.model);
    // The inverse transpose keeps normals at right angles to a surface under uneven scaling: where
    // x is stretched by 2, a normal's x is halved.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(program.Location(ShaderUniform::NormalMatrix), 1, GL_FALSE,
                       glm::value_ptr(normalMatrix));
    SetMatrix(program, ShaderUniform::ViewProjection, view.viewProjection);
    glUniform3fv(program.Location(ShaderUniform::CameraPosition), 1, glm::value_ptr(view.position));
    SetColor(program, ShaderUniform::Color, material.color());
    SetVector(program, ShaderUniform::TextureTransform,
              glm::vec4(material.mainTextureScale, material.mainTextureOffset));
    SetFloat(program, ShaderUniform::Gloss, item.look.gloss);
    SetFloat(program, ShaderUniform::RimAlpha, item.look.rimAlpha);
    BindTexture(0, material.mainTexture(), m_white, m_repeatSampler);
    if (item.look.overlay) {
        SetFloat(program, ShaderUniform::PreviewPower,
                 std::clamp(material.GetFloat("_PreviewPower"), 0.f, 1.f));
        // The mask is painted over 0..1, untiled.
        BindTexture(1, material.GetTexture("_MaskTex"), m_black, m_clampSampler);
        // The overlay's triangles coincide with those of the surface. Drawing them slightly nearer
        // keeps rounding from letting the surface win the depth test in patches.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.f, -1.f);
    }
    const GpuMesh::Range& range = item.coarse >= 0
                                      ? item.mesh->coarse[static_cast<std::size_t>(item.coarse)]
                                      : item.mesh->subMeshes[static_cast<std::size_t>(item.subMesh)];
    glBindVertexArray(item.mesh->vertexArray);
    NoteDrawState(program);
    // With an index buffer in the vertex array, the last argument is a byte offset and not an
    // address: first index 300 gives 1200.
    glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
    if (item.look.overlay) glDisable(GL_POLYGON_OFFSET_FILL);
    ++m_frame.drawCalls;
    m_frame.triangles += static_cast<std::size_t>(range.indexCount / 3);
    m_batches.Drawn(static_cast<std::size_t>(range.indexCount / 3));
}

// Sprites show both sides; billboards face the camera anyway.
void Renderer::DrawQuads(const DrawItem& item, const View& view) {
    const GlProgram& program = *m_quad;
    program.Use();
    SetMatrix(program, ShaderUniform::ViewProjection, view.viewProjection);
    if (item.page)
        BindTexture(0, item.page, m_clampSampler);
    else
        BindTexture(0, item.texture, m_white, m_clampSampler);
    SetMainTextureFormat(program);
    glDisable(GL_CULL_FACE);
    NoteDrawState(program);
    m_quads.Draw(item.firstQuad, item.quadCount, m_frame);
    m_batches.Drawn(2 * item.quadCount);
    // Back on at once, as a blended mesh may be next in the list and relies on it.
    glEnable(GL_CULL_FACE);
}

} // namespace engine
