#pragma once
// The world's renderer over OpenGL 3.3 core, or OpenGL ES 3.0 for the web build. Each frame it draws
// every enabled camera in increasing depth into its target texture (whose CPU pixels it then reads
// back) or onto the screen; Camera::Render() draws one camera the same way at once.
//
// A camera render clears to the camera's background colour; a perspective camera shows the scene
// background material (RenderSettings) behind everything, across its whole view. The opaque meshes
// come first, front to back, then what blends, back to front (lower sprite sorting orders first):
// transparent materials, sprites, particles (camera-facing billboards, a soft round spot tinted by
// each particle's colour) and text labels (TextMesh, in DejaVu Sans). A mesh renderer with more
// materials than its mesh has sub-meshes draws the last sub-mesh again with each extra material
// (an overlay over its surface); an overlay that would show nothing (no texture, or neither preview
// nor shown mask texel) is skipped. A mesh with coarse stand-ins (Mesh::SetCoarseTriangles) whose
// image is small draws one for every material instead, the coarser the smaller the image.
//
// Shaders by name: "MaskedOverlay" is lit and shows "_MainTex" where "_MaskTex" is white and
// faintly elsewhere by "_PreviewPower"; "Unlit" and "Background" are texture times "_Color"; every
// other name ("Standard", ...) is lit: "_MainTex" times "_Color" under soft studio lights. The lit
// look comes from the material's properties alone: glossy by "_Glossiness" (0..1; 0.3 when unset).
// "Transparent" and any material with Material::transparent set blend; those marked transparent
// also gain opacity at their silhouette, so a translucent shell reads as an outline.
//
// After the cameras, the UI's canvases (UiDrawList) are drawn over the screen. After the first frame
// of a newly loaded scene, every texture of its objects, hidden ones too, is uploaded; after the
// first frame, every shader variant is drawn once out of sight, so that none is built mid-play.
// On a software rasteriser that bins whole frames (llvmpipe), the draws go to it in batches of a few
// thousand triangles (DrawBatches), so that it never holds a whole frame's.
//
// Build it with the GL context current; call ReleaseGpu() before the context goes.

#include "engine/backends/gl/RenderStats.h"
#include "engine/backends/gl/detail/DrawBatches.h"
#include "engine/backends/gl/detail/GlProgram.h"
#include "engine/backends/gl/detail/GpuMeshes.h"
#include "engine/backends/gl/detail/GpuQuads.h"
#include "engine/backends/gl/detail/GpuTextures.h"
#include "engine/backends/gl/detail/MultisampleTarget.h"
#include "engine/graphics/RenderService.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/detail/TextLayout.h"
#include "engine/ui/detail/UiDrawList.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Camera;
class Material;
class Object;
class World;

class Renderer : public RenderService {
public:
    // Compiles the shaders for `dialect`; Ready() tells whether they all built (failures logged).
    Renderer(World& world, GlDialect dialect);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool Ready() const { return m_ready; } // shaders built and GPU objects not released
    void ReleaseGpu();                     // frees every GPU object; afterwards nothing is drawn

    // Cameras without a target texture draw into the renderer's own RGBA8 screen, this many pixels.
    // Non-positive sizes are refused (logged).
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return m_screen->Width(); }
    int ScreenHeight() const { return m_screen->Height(); }
    // The screen as last drawn, read back from the GPU: bottom row first, like any texture.
    const Texture2D& ReadScreen();
    // Copies the screen into `framebuffer` (0: the window's) of that size, stretched to fill it.
    void PresentTo(unsigned framebuffer, int width, int height);
    // Multisampling of the cameras that draw the screen, with up to `samples` samples where the
    // context offers it (none, silently, where not); 1 or fewer: off, as at first.
    void SetScreenSamples(int samples) {
        m_multisample.Request(samples);
        m_warmUpMultisample.Request(samples);
    }

    // The draws go to the driver in batches of this many triangles (DrawBatches); 0: as they come.
    // At first a batch holds kSoftwareBatchTriangles on a binning software rasteriser, else 0.
    static constexpr std::size_t kSoftwareBatchTriangles = 3000;
    void SetTrianglesPerBatch(std::size_t triangles) { m_batches.SetTrianglesPerBatch(triangles); }
    std::size_t TrianglesPerBatch() const { return m_batches.TrianglesPerBatch(); }

    // The latest finished frame's figures (see RenderStats for what a frame spans).
    const RenderStats& LastFrameStats() const { return m_lastFrame; }
    // Whether the frames draw (on at first). Off, a frame draws nothing and the screen keeps its
    // last picture: for a run that keeps the pictures of a few frames only. Camera::Render() still
    // draws.
    void SetDrawsFrames(bool draws) { m_drawsFrames = draws; }

    void RenderCamera(Camera& camera) override;
    const Texture2D* ReadScreenPixels() override { return &ReadScreen(); }
    void OnRender(World& world) override; // every enabled camera, then ends the frame's figures

private:
    struct View;
    struct DrawItem;
    struct Look;

    void OnSceneLoaded(const std::string& name);
    void WarmUpStep(); // draws the next shader variant out of sight, until each has been drawn
    void DrawView(const Camera& camera, int width, int height);
    void DrawBackground(int width, int height);
    void Collect(const Object& object, const View& view);
    void CollectMeshes(const Object& object, const View& view);
    void CollectSprite(const Object& object, const View& view);
    void CollectParticles(const Object& object, const View& view);
    void CollectText(const Object& object, const View& view);
    void DrawMesh(const DrawItem& item, const View& view);
    void DrawQuads(const DrawItem& item, const View& view);
    void DrawUi(World& world);
    // Binds `texture` (uploaded first if it changed) to a texture unit with `sampler`; `fallback`
    // (or white, for a texture known by address) when it has no pixels.
    void BindTexture(int unit, const std::shared_ptr<Texture2D>& texture,
                     const std::shared_ptr<Texture2D>& fallback, unsigned sampler);
    void BindTexture(int unit, const Texture2D* texture, unsigned sampler);
    void Bind(int unit, unsigned name, unsigned sampler, const Texture2D& texture);
    void SetMainTextureFormat(const GlProgram& program); // the quad program's, from unit 0 as bound
    // The GL blend and depth state, remembered for NoteDrawState (asking GL is slow in a browser).
    void SetBlending(bool on);
    void SetDepthTest(bool on);
    void SetDepthWrites(bool on);
    // Counts the draw about to be issued in the frame's newDrawStates when its combination of
    // `program`, the blend and depth state and the sampling of the program's texture units is new.
    void NoteDrawState(const GlProgram& program);
    Look LookOf(const Material& material) const;
    bool ShowsNothing(const Material& material);

    World& m_world;
    bool m_ready = false;
    bool m_drawsFrames = true;
    bool m_artPending = true;                     // the scenes' textures are to be uploaded after this frame
    int m_warmUpStep = 0;                         // the next shader variant WarmUpStep draws
    std::array<std::uint8_t, 2> m_unitSampling{}; // units 0 and 1 as last bound: sampler, levels, format
    std::unordered_set<std::uint32_t> m_drawStates; // every combination drawn so far
    std::unique_ptr<GlProgram> m_lit;
    std::unique_ptr<GlProgram> m_overlay;
    std::unique_ptr<GlProgram> m_unlit;
    std::unique_ptr<GlProgram> m_background;
    std::unique_ptr<GlProgram> m_quad;
    GpuTextures m_textures;
    GpuMeshes m_meshes;
    GpuQuads m_quads;
    GpuQuads m_uiQuads;
    UiDrawList m_ui;             // rebuilt each frame, its memory kept
    std::u32string m_codepoints; // scene text being laid out
    TextLayout m_textLayout;
    unsigned m_repeatSampler = 0; // material textures: tiled, mipmapped
    unsigned m_clampSampler = 0;  // sprites, particles, the background
    unsigned m_plainSampler = 0;  // the plain 1x1 stand-ins for missing textures
    unsigned m_emptyVertexArray = 0;
    std::shared_ptr<Texture2D> m_white;
    std::shared_ptr<Texture2D> m_black;
    std::shared_ptr<Texture2D> m_particleSpot;
    std::shared_ptr<RenderTexture> m_screen;
    MultisampleTarget m_multisample;       // what screen cameras draw into, resolved after each
    MultisampleTarget m_warmUpMultisample; // a tiny one, for the warm-up's draws of what they draw
    bool m_intoMultisample = false;        // the target drawn into is multisampled
    bool m_blending = false;               // as GL starts
    bool m_depthTest = false;
    bool m_depthWrites = true;
    DrawBatches m_batches; // counts every draw's triangles

    struct BlankCheck { // whether a mask texture, as of a version, has no shown texel
        std::weak_ptr<Texture2D> owner;
        unsigned version = 0;
        bool known = false;
        bool blank = false;
    };
    std::unordered_map<const Texture2D*, BlankCheck> m_blankMasks;

    std::vector<DrawItem> m_opaque; // reused across camera renders
    std::vector<DrawItem> m_blended;
    RenderStats m_frame;     // accumulating
    RenderStats m_lastFrame; // finished
};

} // namespace engine
