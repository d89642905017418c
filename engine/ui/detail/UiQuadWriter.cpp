/*
 * Turns a graphic's quads into screen-pixel vertices at the end of the shared draw list. AddRect
 * expands two rectangles into corners and passes them to AddQuad, which tints the quad, drops it
 * when invisible, and opens a draw item or extends the last one. The list, graphic, space and clip
 * are held by reference or pointer, so they must outlive the writer.
 */
#include "engine/ui/detail/UiQuadWriter.h"

#include "engine/ui/detail/UiDrawList.h"

#include "engine/graphics/Material.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float DesaturationOf(const Graphic& graphic) {
    const Material* material = graphic.material.get();
    if (!material || material->Shader() != kDesaturateShader) return 0;
    return std::clamp(material->GetFloat(kDesaturateAmount), 0.f, 1.f);
}

} // namespace

UiQuadWriter::UiQuadWriter(UiDrawList& list, const Graphic& graphic, const UiSpace& space, Color multiplier,
                           const ScreenRect* clip)
    : m_list(list), m_graphic(graphic), m_space(space), m_multiplier(multiplier), m_clip(clip) {}

void UiQuadWriter::AddQuad(const Texture2D* texture, const std::array<glm::vec2, 4>& corners,
                           const std::array<glm::vec2, 4>& uvs, Color color) {
    const Color final = Multiply(color, m_multiplier);
    // Negated so that a NaN alpha is dropped too; leaving here also avoids an item without
    // vertices.
    if (!(final.a > 0.f)) return;
    auto& items = m_list.items;
    // Only the last item may grow, which keeps draw order: textures A, A, B, A give three items of
    // 8, 4 and 4 vertices.
    if (items.empty() || items.back().graphic != &m_graphic || items.back().texture != texture) {
        UiDrawItem item;
        item.graphic = &m_graphic;
        item.texture = texture;
        item.desaturation = DesaturationOf(m_graphic);
        item.firstVertex = static_cast<std::uint32_t>(m_list.vertices.size());
        item.clipped = m_clip != nullptr;
        if (m_clip) item.clip = *m_clip;
        items.push_back(item);
    }
    for (std::size_t i = 0; i < 4; ++i)
        m_list.vertices.push_back({m_space.ToScreen(corners[i]), uvs[i], final});
    items.back().vertexCount += 4;
}

void UiQuadWriter::AddRect(const Texture2D* texture, const Rect& area, const Rect& uvArea, Color color) {
    const glm::vec2 low = area.Min();
    const glm::vec2 high = area.Max();
    const glm::vec2 uvLow = uvArea.Min();
    const glm::vec2 uvHigh = uvArea.Max();
    AddQuad(texture, {low, {high.x, low.y}, high, {low.x, high.y}},
            {uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}}, color);
}

} // namespace engine
