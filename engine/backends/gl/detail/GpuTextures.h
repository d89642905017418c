#pragma once
// The GPU copies of textures. A texture is uploaded when first drawn and again only when its
// Version() moved on (Texture2D::Apply), then only the texels changed since (ChangedSince); a
// texture cameras draw into gets a framebuffer whose colour is that same GPU copy, so drawing with
// it later needs no upload (and a later upload of it is whole). Copies of textures that no longer
// exist are freed by Sweep(), told by each texture's life token, so a texture known only by address
// (the UI draw list's) keeps its copy while it is hidden and a later texture at the same address
// gets one of its own. Needs the GL context current. A texture that changes frame after frame (one
// being painted) is drawn from its full-size level alone while it changes; its smaller levels are
// rebuilt once it has been still for a few frames, since rebuilding them costs more than the upload
// itself. The smaller levels are built on the CPU; a texture changed in part after its first upload
// keeps them there, so that a later change rebuilds only the texels above it. A texture that is
// not readable gives its CPU pixels up once its GPU copy is complete (through the shared pointer).
// A texture holding alphas alone has one level, its alphas in the red channel.

#include "engine/backends/gl/RenderStats.h"
#include "engine/graphics/Texture2D.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class GpuTextures {
public:
    GpuTextures() = default;
    ~GpuTextures(); // frees what Release() has not
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The GL texture holding `texture`'s pixels as of now (uploading them if they changed, counted in
    // `stats`); 0 for an empty texture.
    unsigned Texture(const std::shared_ptr<Texture2D>& texture, RenderStats& stats);
    // The same for a texture known by address only.
    unsigned Texture(const Texture2D& texture, RenderStats& stats);
    // Binds a framebuffer (with a depth buffer) that draws into `texture`'s GPU copy; false for an
    // empty texture. Its pixels on the CPU stay as they are until ReadBack().
    bool BindTarget(const std::shared_ptr<Texture2D>& texture);
    // Reads the GPU copy of a texture drawn into back into its CPU pixels and applies them (the GPU
    // copy counts as current, so nothing is uploaded for it).
    void ReadBack(const std::shared_ptr<Texture2D>& texture, RenderStats& stats);

    // The GPU copy of `texture` has one level to sample from: it is drawn into, being painted, or a
    // single texel. Drivers build shader variants apart for that.
    bool SampledFromLevelZero(const Texture2D& texture) const;

    void Sweep();   // ends a frame: frees the copies of textures that are gone (or long undrawn, by address)
    void Release(); // frees every copy
    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const void> life; // tells a dead texture from a new one at the same address
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned depth = 0;
        int width = 0;
        int height = 0;
        int lastLevel = 0; // of the GL storage: 0 for a texture drawn into or holding alphas
        unsigned version = 0;
        bool filled = false; // the GPU copy holds pixels (uploaded or drawn)
        long long lastUpload = -1;
        bool mipmapsStale = false;                // drawn from level 0 alone until they are rebuilt
        std::vector<std::vector<Color32>> levels; // 1 and smaller, kept once changed in part
    };

    // The entry of `texture`, with GL storage of its current size (one level for a texture drawn
    // into or holding alphas, else the whole chain); a new one when the entry held an earlier
    // texture at the same address.
    Entry& Prepare(const Texture2D& texture, bool drawnInto = false);
    unsigned Upload(Entry& entry, const Texture2D& texture, RenderStats& stats);
    // Rebuilds the smaller levels above `changed` (texels of level 0), or marks them stale while the
    // texture is `changing`.
    void UpdateMipmaps(Entry& entry, const Texture2D& texture, bool changing, TexelRect changed);
    static void Free(Entry& entry);

    std::unordered_map<const Texture2D*, Entry> m_entries;
    long long m_frame = 0;
    std::vector<Color32> m_levels[2]; // mipmap levels on their way up, their memory kept
};

} // namespace engine
