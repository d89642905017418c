/*
 * Keeps pixels in one of two arrays chosen by the format, the other staying empty. Writes change
 * CPU memory only; Apply then raises the version and notes the changed rectangle in a small ring,
 * from which ChangedSince tells the holder of an older version what differs. After ReleasePixels,
 * Refused turns pixel access away until Resize allocates again.
 */
#include "engine/graphics/Texture2D.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace engine {

Texture2D::Texture2D(int width, int height, Format format) : m_format(format) {
    Resize(width, height);
}

void Texture2D::Resize(int width, int height) {
    // Clamped before the conversion below, where a negative size would become a huge count.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    const std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    if (m_format == Format::Alpha8)
        m_alpha.assign(count, 0);
    else
        m_pixels.assign(count, Color32());
    m_released = false;
}

bool Texture2D::Refused(const char* operation) const {
    if (!m_released) return false;
    Log::Error(std::string("Texture2D::") + operation + ": \"" + name +
               "\" gave its pixels up after upload (it is not readable)");
    return true;
}

bool Texture2D::Refused(const char* operation, Format wanted) const {
    // Release is checked first, so that a released texture logs that reason alone and not its
    // format as well.
    if (Refused(operation)) return true;
    if (m_format == wanted) return false;
    Log::Error(std::string("Texture2D::") + operation + ": \"" + name + "\" holds " +
               (m_format == Format::Alpha8 ? "alphas alone" : "RGBA pixels"));
    return true;
}

std::vector<Color32>& Texture2D::Pixels() {
    // The result can be ignored: in both refused cases m_pixels is already empty, and that is what
    // the caller gets.
    Refused("Pixels", Format::Rgba32);
    return m_pixels;
}

const std::vector<Color32>& Texture2D::Pixels() const {
    Refused("Pixels", Format::Rgba32);
    return m_pixels;
}

const std::vector<std::uint8_t>& Texture2D::Alphas() const {
    Refused("Alphas", Format::Alpha8);
    return m_alpha;
}

void Texture2D::ReleasePixels() {
    if (readable || m_released) return;
    // Moved from empty ones, so that their memory goes: `= {}` would empty them and keep it.
    m_pixels = std::vector<Color32>();
    m_alpha = std::vector<std::uint8_t>();
    m_released = true;
}

std::size_t Texture2D::Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // The size test also protects the clamps below, which need an upper limit of at least 0.
    if (Refused("GetPixel") || m_width == 0 || m_height == 0) return {};
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    if (m_format == Format::Alpha8) return Color32(255, 255, 255, m_alpha[Index(x, y)]);
    return m_pixels[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (Refused("SetPixel")) return;
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    if (m_format == Format::Alpha8)
        m_alpha[Index(x, y)] = color.a;
    else
        m_pixels[Index(x, y)] = color;
}

void Texture2D::SetPixels(const std::vector<Color32>& pixels) {
    if (Refused("SetPixels")) return;
    const std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    // The alpha branch below writes one value per given pixel without growing m_alpha, so a longer
    // list would run past its end.
    if (pixels.size() != count) {
        Log::Error("Texture2D::SetPixels: \"" + name + "\" has " + std::to_string(count) + " pixels, given " +
                   std::to_string(pixels.size()));
        return;
    }
    if (m_format == Format::Alpha8)
        std::transform(pixels.begin(), pixels.end(), m_alpha.begin(), [](Color32 pixel) { return pixel.a; });
    else
        m_pixels = pixels;
}

void Texture2D::CopyPixelsFrom(const Texture2D& source) {
    if (Refused("CopyPixelsFrom") || source.Refused("CopyPixelsFrom", m_format)) return;
    if (source.m_width != m_width || source.m_height != m_height) {
        Log::Error("Texture2D::CopyPixelsFrom: \"" + name + "\" is " + std::to_string(m_width) + "x" +
                   std::to_string(m_height) + ", the source \"" + source.name + "\" " +
                   std::to_string(source.m_width) + "x" + std::to_string(source.m_height));
        return;
    }
    // Both arrays are copied without asking the format, as the unused one is empty on both sides.
    m_pixels = source.m_pixels;
    m_alpha = source.m_alpha;
}

void Texture2D::Apply(const TexelRect& changed) {
    ++m_version;
    // Versions 1 and 5 share slot 1, so the ring remembers the last four applies.
    m_changes[m_version % m_changes.size()] = changed.Clipped(m_width, m_height);
}

TexelRect Texture2D::ChangedSince(unsigned version) const {
    // Unsigned subtraction still gives the right distance after the version has wrapped round to
    // 0.
    const unsigned applies = m_version - version;
    if (applies > m_changes.size()) return {0, 0, m_width, m_height};
    TexelRect changed;
    // From version 5 to 7 this joins slots 2 and 3; with equal versions it joins none and the
    // result is empty. Testing with != instead of <= keeps the loop right across a wrap.
    for (unsigned v = version + 1; v != m_version + 1; ++v)
        changed = changed.Union(m_changes[v % m_changes.size()]);
    // Clipped again because a Resize may have shrunk the texture after the rectangles were stored.
    return changed.Clipped(m_width, m_height);
}

} // namespace engine
