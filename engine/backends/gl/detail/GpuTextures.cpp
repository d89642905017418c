/*
 * Keeps a GL copy of each texture in a map keyed by its address. Texture() goes through Prepare(),
 * which allocates storage, and Upload(), which sends the changed rectangle and has UpdateMipmaps()
 * build the smaller levels from the CPU pixels. BindTarget() gives an entry a framebuffer, after
 * which the GPU copy leads until the texture's version moves on, and ReadBack() brings it to the
 * CPU. Sweep() advances the frame count by which textures changing every frame are told from still
 * ones, and frees the copies of dead textures.
 */
#include "engine/backends/gl/detail/GpuTextures.h"

#include "engine/backends/gl/detail/MipLevel.h"
#include "engine/core/Log.h"

#include "engine/backends/gl/detail/GlApi.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Tells a texture from an earlier one at the same address, which the map's key cannot do; it also
// works once a token has expired.
bool SameLife(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Uploads and set-up bind textures on a unit of their own, so the renderer's bound ones stay put.
constexpr GLenum kWorkUnit = GL_TEXTURE0 + 7;
constexpr long long kFramesStillForMipmaps = 8; // a painted texture gets its mipmaps back after this

// Index of the smallest level, found by halving the longer side down to 1: 256 x 64 gives 8, 5 x 3
// gives 2 (5, 2, 1).
int LastLevel(int width, int height) {
    int last = 0;
    for (int size = std::max(width, height); size > 1; size /= 2)
        ++last;
    return last;
}

std::size_t ByteSize(int width, int height, std::size_t texelBytes = 4) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * texelBytes;
}

bool HoldsAlphas(const Texture2D& texture) {
    return texture.PixelFormat() == Texture2D::Format::Alpha8;
}

// The texture's CPU texels in its format; none once given up (refused and logged).
const void* TexelsOf(const Texture2D& texture) {
    if (HoldsAlphas(texture)) {
        const std::vector<std::uint8_t>& alphas = texture.Alphas();
        return alphas.empty() ? nullptr : alphas.data();
    }
    const std::vector<Color32>& pixels = texture.Pixels();
    return pixels.empty() ? nullptr : pixels.data();
}

} // namespace

static_assert(sizeof(Color32) == 4, "texture pixels are uploaded as tightly packed RGBA8");

GpuTextures::~GpuTextures() {
    Release();
}

void GpuTextures::Free(Entry& entry) {
    if (entry.framebuffer) glDeleteFramebuffers(1, &entry.framebuffer);
    if (entry.depth) glDeleteRenderbuffers(1, &entry.depth);
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    // The reset also drops the kept levels and `filled`, so an entry used again starts with a
    // whole upload.
    entry = Entry{};
}

GpuTextures::Entry& GpuTextures::Prepare(const Texture2D& texture, bool drawnInto) {
    Entry& entry = m_entries[&texture];
    const std::weak_ptr<const void> life = texture.LifeToken();
    const bool sameTexture = entry.texture && SameLife(entry.life, life);
    // Storage is made for one size, so a resized texture starts over like a new one, and loses its
    // framebuffer if it had one.
    if (!sameTexture || entry.width != texture.Width() || entry.height != texture.Height()) {
        Free(entry);
        entry.life = life;
        entry.width = texture.Width();
        entry.height = texture.Height();
        const bool alphas = HoldsAlphas(texture);
        entry.lastLevel = drawnInto || alphas ? 0 : LastLevel(entry.width, entry.height);
        glGenTextures(1, &entry.texture);
        // The work unit stays active afterwards, here and in the other methods that select it, so
        // code that binds a texture later must choose its own unit first.
        glActiveTexture(kWorkUnit);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        // Told the levels before the first is defined, the driver allocates them all at once rather
        // than the largest alone, which it would copy into a whole chain once the smaller ones come.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, entry.lastLevel);
        // Alphas go into the red channel: WebGL has neither alpha-only formats nor channel swizzles.
        glTexImage2D(GL_TEXTURE_2D, 0, alphas ? GL_R8 : GL_RGBA8, entry.width, entry.height, 0,
                     alphas ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    return entry;
}

unsigned GpuTextures::Upload(Entry& entry, const Texture2D& texture, RenderStats& stats) {
    // The usual path for an unchanged texture: no GL call at all.
    if (entry.filled && entry.version == texture.Version()) return entry.texture;
    const void* texels = TexelsOf(texture);
    if (!texels) return entry.texture; // given up after an earlier upload
    // A texture drawn into holds what was drawn, not its CPU pixels, outside any changed rectangle.
    const TexelRect changed = entry.filled && !entry.framebuffer ? texture.ChangedSince(entry.version)
                                                                 : TexelRect{0, 0, entry.width, entry.height};
    // Stored before the test for an empty rectangle, so a version that changed no texels is not
    // looked at again.
    entry.version = texture.Version();
    if (changed.Empty()) return entry.texture;
    glActiveTexture(kWorkUnit);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    const bool alphas = HoldsAlphas(texture);
    const std::size_t texelBytes = alphas ? 1 : 4;
    glPixelStorei(GL_UNPACK_ALIGNMENT, alphas ? 1 : 4);
    // The source rows are as long as the whole texture even when the rectangle is narrower, so GL
    // must be told how far apart they lie.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, entry.width);
    // In a texture 256 wide, a change at x 10, y 2 starts at texel 522, which is byte 2088 in
    // RGBA.
    const std::size_t first = static_cast<std::size_t>(changed.y) * static_cast<std::size_t>(entry.width) +
                              static_cast<std::size_t>(changed.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height,
                    alphas ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    static_cast<const std::uint8_t*>(texels) + first * texelBytes);
    // Back to GL's defaults, which the whole-level uploads in UpdateMipmaps() count on.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Textures drawn into keep one level (no mipmaps to rebuild after each draw); the others are
    // minified smoothly, since a small object's texture covers few pixels.
    if (!entry.framebuffer && entry.lastLevel > 0)
        UpdateMipmaps(entry, texture, entry.filled && m_frame - entry.lastUpload <= 1, changed);
    entry.lastUpload = m_frame;
    entry.filled = true;
    stats.textureUploadBytes += ByteSize(changed.width, changed.height, texelBytes);
    return entry.texture;
}

// Expects the entry's texture bound on the work unit.
void GpuTextures::UpdateMipmaps(Entry& entry, const Texture2D& texture, bool changing, TexelRect changed) {
    // While the texture keeps changing, its smaller levels are not rebuilt and sampling is held to
    // level 0, so outdated ones are not seen. The flag makes the next rebuild a whole one.
    if (changing) {
        if (!entry.mipmapsStale) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        entry.mipmapsStale = true;
        return;
    }
    const TexelRect whole{0, 0, entry.width, entry.height};
    // A texture changed in part after its first upload keeps its smaller levels from then on, so
    // that a later change rebuilds only the texels above it.
    const bool keep = !entry.levels.empty() || changed != whole;
    // With no kept levels, or outdated ones, there is nothing correct to patch, so the chain is
    // rebuilt from the full image.
    if (entry.levels.empty() || entry.mipmapsStale) changed = whole;
    const Color32* level = texture.Pixels().data();
    int width = entry.width, height = entry.height;
    for (std::size_t index = 1; width > 1 || height > 1; ++index) {
        // Growing entry.levels may move the vectors in it but not the texels they own, so `level`
        // still points at the previous level.
        if (keep && entry.levels.size() < index) entry.levels.emplace_back();
        // Levels that are not kept alternate between two scratch buffers, as each is computed from
        // the one before: level 2 is written to m_levels[0] while level 1 is read from
        // m_levels[1].
        std::vector<Color32>& next = keep ? entry.levels[index - 1] : m_levels[index % 2];
        const GLint mip = static_cast<GLint>(index);
        // Once the rectangle covers a whole level, the levels below it are rebuilt whole as well.
        // Sides halve but stop at 1: 8 x 2 goes to 4 x 1, 2 x 1 and 1 x 1.
        if (changed == TexelRect{0, 0, width, height}) {
            NextMipLevel(level, width, height, next);
            changed = {0, 0, std::max(1, width / 2), std::max(1, height / 2)};
            glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, changed.width, changed.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, next.data());
        } else {
            // The returned rectangle is in the next level's texels, and serves both this upload
            // and the next turn of the loop.
            changed = UpdateNextMipLevel(level, width, height, changed, next);
            const int nextWidth = std::max(1, width / 2);
            const std::size_t first =
                static_cast<std::size_t>(changed.y) * static_cast<std::size_t>(nextWidth) +
                static_cast<std::size_t>(changed.x);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, nextWidth);
            glTexSubImage2D(GL_TEXTURE_2D, mip, changed.x, changed.y, changed.width, changed.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, next.data() + first);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        }
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        level = next.data();
    }
    // The full range is opened again only after the loop has rewritten the smaller levels.
    if (entry.mipmapsStale) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, entry.lastLevel);
    entry.mipmapsStale = false;
}

unsigned GpuTextures::Texture(const std::shared_ptr<Texture2D>& texture, RenderStats& stats) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return 0;
    Entry& entry = Prepare(*texture);
    const unsigned name = Upload(entry, *texture, stats);
    // The CPU pixels may go only when nothing here will read or write them again: outdated mipmaps
    // are rebuilt from them, and ReadBack() writes into them.
    if (entry.filled && !entry.mipmapsStale && !entry.framebuffer)
        texture->ReleasePixels(); // unless readable
    return name;
}

// Does the same upload but leaves the CPU pixels in place.
unsigned GpuTextures::Texture(const Texture2D& texture, RenderStats& stats) {
    if (texture.Width() == 0 || texture.Height() == 0) return 0;
    return Upload(Prepare(texture), texture, stats);
}

bool GpuTextures::BindTarget(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return false;
    if (HoldsAlphas(*texture)) {
        Log::Error("Renderer: cannot draw into the texture \"" + texture->name + "\": it holds alphas alone");
        return false;
    }
    Entry& entry = Prepare(*texture, true);
    // Runs once per storage. A texture that was only sampled so far can become a target too, and
    // is then held to level 0.
    if (!entry.framebuffer) {
        glActiveTexture(kWorkUnit);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0); // complete without mipmaps
        entry.lastLevel = 0;
        glGenRenderbuffers(1, &entry.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, entry.width, entry.height);
        glGenFramebuffers(1, &entry.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("Renderer: cannot draw into the texture \"" + texture->name + "\" (" +
                       std::to_string(entry.width) + " x " + std::to_string(entry.height) + ")");
            // No half-made entry stays behind: a later call starts from nothing and tries again.
            Free(entry);
            m_entries.erase(texture.get());
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    // What is drawn now replaces the pixels: the GPU copy is what counts until the CPU applies again.
    entry.filled = true;
    // With `filled` set and the versions equal, Upload() returns early and does not write the CPU
    // pixels over what was drawn.
    entry.version = texture->Version();
    return true;
}

void GpuTextures::ReadBack(const std::shared_ptr<Texture2D>& texture, RenderStats& stats) {
    const auto it = m_entries.find(texture.get());
    // Does nothing for a texture that has not been a target, or when the entry belongs to an
    // earlier texture at this address.
    if (it == m_entries.end() || !it->second.framebuffer || !SameLife(it->second.life, texture->LifeToken()))
        return;
    Entry& entry = it->second;
    // Binds for reading only, so the framebuffer being drawn into stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, entry.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, entry.width, entry.height, GL_RGBA, GL_UNSIGNED_BYTE, texture->Pixels().data());
    texture->Apply();
    // Taken again after Apply(): if that moved the version on, the pixels just read would
    // otherwise be sent straight back up.
    entry.version = texture->Version();
    stats.readBackBytes += ByteSize(entry.width, entry.height);
}

bool GpuTextures::SampledFromLevelZero(const Texture2D& texture) const {
    const auto it = m_entries.find(&texture);
    if (it == m_entries.end()) return false;
    const Entry& entry = it->second;
    // True for targets, for textures whose mipmaps are outdated, and for those with a single
    // level, such as alphas or 1 x 1. A texture without an entry gives false.
    return entry.framebuffer || entry.mipmapsStale || entry.lastLevel == 0;
}

void GpuTextures::Sweep() {
    // A frame here is one call of Sweep(): called more or less often, it shifts both the test for
    // changing textures and the wait for mipmaps.
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const Entry& entry = it->second;
        // Comes before any use of the key, which points at a destroyed texture once the token has
        // expired.
        if (entry.life.expired()) {
            Free(it->second);
            it = m_entries.erase(it);
            continue;
        }
        // A texture last uploaded in frame 20 gets its mipmaps in frame 28. Its CPU pixels were
        // not released by Texture() meanwhile, as that waits for the flag to clear.
        if (entry.mipmapsStale && m_frame - entry.lastUpload >= kFramesStillForMipmaps) {
            glActiveTexture(kWorkUnit);
            glBindTexture(GL_TEXTURE_2D, entry.texture);
            UpdateMipmaps(it->second, *it->first, false, {0, 0, entry.width, entry.height});
        }
        ++it;
    }
}

// Leaves the map empty, so the destructor's call after an explicit one makes no GL calls; with
// entries left, the context must be current.
void GpuTextures::Release() {
    for (auto& [texture, entry] : m_entries)
        Free(entry);
    m_entries.clear();
}

} // namespace engine
