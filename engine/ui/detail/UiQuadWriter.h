#pragma once
// How a Graphic adds what it draws to the frame's UiDrawList (Graphic::AddQuads): quads in the
// graphic's own rectangle space, which the writer maps to screen pixels, tints, fades by the canvas
// groups' alpha and clips.

#include "engine/graphics/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSpace.h"

#include <glm/vec2.hpp>

#include <array>

namespace engine {

class Graphic;
class Texture2D;
struct UiDrawList;

class UiQuadWriter {
public:
    // `multiplier` multiplies every colour (the graphic's tint and the groups' alpha); `clip` none:
    // unclipped.
    UiQuadWriter(UiDrawList& list, const Graphic& graphic, const UiSpace& space, Color multiplier,
                 const ScreenRect* clip);

    glm::vec2 RectSize() const { return m_space.size; }       // the graphic's rectangle, canvas units
    float ScaleFactor() const { return m_space.scaleFactor; } // pixels per canvas unit, before scaling

    // One quad: corners bottom-left, bottom-right, top-right, top-left in the rectangle's space
    // (canvas units from its bottom-left corner), their texture coordinates, its colour.
    // `texture` none draws plain colour. A quad that ends up fully transparent is dropped.
    void AddQuad(const Texture2D* texture, const std::array<glm::vec2, 4>& corners,
                 const std::array<glm::vec2, 4>& uvs, Color color);
    // An axis-aligned quad over `area` showing the `uvArea` part of the texture.
    void AddRect(const Texture2D* texture, const Rect& area, const Rect& uvArea, Color color);

private:
    UiDrawList& m_list;
    const Graphic& m_graphic;
    const UiSpace& m_space;
    Color m_multiplier;
    const ScreenRect* m_clip;
};

} // namespace engine
