/*
 * Turns a sprite into textured quads in the rectangle's own space, whose origin is the bottom-left
 * corner. AddQuads picks the path by type: one quad for Simple, up to nine for Sliced, and for
 * Filled either one cut quad or a fan of them. Position and texture coordinates are cut by the
 * same fractions, so a partial fill reveals the picture instead of squeezing it. Nothing is
 * cached; each call works from the current fields.
 */
#include "engine/ui/Image.h"

#include "engine/ui/detail/UiQuadWriter.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

const Rect kWholeTexture{{0.f, 0.f}, {1.f, 1.f}};

// The largest rectangle of the texture's aspect centred in `area`.
Rect FitAspect(const Rect& area, const Texture2D& texture) {
    // Guards the divisions below: an empty texture or area has no usable aspect, so the area is
    // kept as it is.
    if (texture.Width() <= 0 || texture.Height() <= 0 || area.size.x <= 0.f || area.size.y <= 0.f)
        return area;
    const float aspect = static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
    glm::vec2 size = area.size;
    // The side that is too long gives way. A square texture in a 200 x 100 area compares 2 > 1, so
    // the width becomes 100 and 50 stays free on each side.
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    return {area.Center() - size * 0.5f, size};
}

// The point of the square -1..1 boundary in the direction `degrees` (counter-clockwise from +x).
glm::vec2 SquarePoint(float degrees) {
    const glm::vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // Dividing by the longer component pushes the unit circle out to the square: 45 degrees gives
    // (0.71, 0.71) / 0.71 = (1, 1).
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

float OriginAngle(Image::FillOrigin origin) {
    switch (origin) {
    case Image::FillOrigin::Right:
        return 0.f;
    case Image::FillOrigin::Top:
        return 90.f;
    case Image::FillOrigin::Left:
        return 180.f;
    case Image::FillOrigin::Bottom:
        return 270.f;
    }
    return 0.f;
}

} // namespace

void Image::AddQuads(UiQuadWriter& writer) const {
    const Texture2D* texture = sprite.texture.get();
    Rect area{{0.f, 0.f}, writer.RectSize()};
    // Sliced leaves before the aspect fit, so preserveAspect has no effect on it.
    if (type == Type::Sliced) {
        AddSliced(writer, area);
        return;
    }
    if (preserveAspect && texture) area = FitAspect(area, *texture);
    if (type == Type::Filled)
        AddFilled(writer, area);
    else
        writer.AddRect(texture, area, kWholeTexture, color);
}

void Image::AddSliced(UiQuadWriter& writer, const Rect& area) const {
    const Texture2D* texture = sprite.texture.get();
    // Borders are divided by the texture's size below, so without a sized texture the area is
    // drawn as one quad.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        writer.AddRect(texture, area, kWholeTexture, color);
        return;
    }
    const glm::vec2 textureSize(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    const glm::vec2 low(sprite.border.x, sprite.border.y);  // left, bottom
    const glm::vec2 high(sprite.border.z, sprite.border.w); // right, top
    // A multiplier of zero or less counts as 1. At 2, a border of 30 texture pixels takes 15
    // canvas units.
    const float unitsPerPixel = pixelsPerUnitMultiplier > 0.f ? 1.f / pixelsPerUnitMultiplier : 1.f;
    glm::vec2 lowUnits = low * unitsPerPixel;
    glm::vec2 highUnits = high * unitsPerPixel;
    // Borders wider than the rectangle shrink together, so the corners meet instead of crossing.
    for (int axis = 0; axis < 2; ++axis) {
        const float total = lowUnits[axis] + highUnits[axis];
        // Borders of 30 and 30 in a width of 40 shrink by 40 / 60 to 20 each, leaving no middle.
        if (total > area.size[axis] && total > 0.f) {
            const float shrink = area.size[axis] / total;
            lowUnits[axis] *= shrink;
            highUnits[axis] *= shrink;
        }
    }
    const std::array<glm::vec2, 4> edges{area.Min(), area.Min() + lowUnits, area.Max() - highUnits,
                                         area.Max()};
    // Taken from the unshrunk border, so shrunken corners still show their whole part of the
    // sprite. A 16 pixel border in a 64 pixel texture puts the cuts at 0.25 and 0.75.
    const std::array<glm::vec2, 4> uvEdges{glm::vec2(0.f), low / textureSize, 1.f - high / textureSize,
                                           glm::vec2(1.f)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const glm::vec2 from(edges[column].x, edges[row].y);
            const glm::vec2 to(edges[column + 1].x, edges[row + 1].y);
            // Drops cells without area, such as the outer ones of a zero border or a middle
            // squeezed away.
            if (to.x <= from.x || to.y <= from.y) continue;
            const glm::vec2 uvFrom(uvEdges[column].x, uvEdges[row].y);
            const glm::vec2 uvTo(uvEdges[column + 1].x, uvEdges[row + 1].y);
            writer.AddRect(texture, {from, to - from}, {uvFrom, uvTo - uvFrom}, color);
        }
    }
}

void Image::AddFilled(UiQuadWriter& writer, const Rect& area) const {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    // Written as a negation so that NaN, which passes through the clamp, also draws nothing.
    if (!(amount > 0.f)) return;
    if (fillMethod == FillMethod::Radial360) {
        AddRadial(writer, area, amount);
        return;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Any origin other than the axis's far edge fills from the near one, so a Vertical fill left
    // at Left starts at the bottom.
    const bool fromFar = fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
    Rect shown = area;
    Rect uv = kWholeTexture;
    shown.size[axis] *= amount;
    uv.size[axis] = amount;
    // Filling from the right, 0.25 of a 200 wide area is 50 wide, moved to x = 150, with texture
    // coordinates starting at 0.75.
    if (fromFar) {
        shown.position[axis] += area.size[axis] - shown.size[axis];
        uv.position[axis] = 1.f - amount;
    }
    writer.AddRect(sprite.texture.get(), shown, uv, color);
}

// A fan from the centre, one triangle (as a quad with its last corner doubled) per stretch of the
// rectangle's edge, broken at the corners. Angles are taken in the rectangle squashed to a square,
// so a quarter of the amount covers a quarter of the rectangle.
void Image::AddRadial(UiQuadWriter& writer, const Rect& area, float amount) const {
    if (amount >= 1.f) {
        writer.AddRect(sprite.texture.get(), area, kWholeTexture, color);
        return;
    }
    const float start = OriginAngle(fillOrigin);
    const float sweep = 360.f * amount;
    // The loop below walks upward in angle, so a clockwise fill is the same arc taken from its far
    // end: a quarter from Top runs from 0 to 90 degrees.
    const float from = fillClockwise ? start - sweep : start;
    const float to = fillClockwise ? start : start + sweep;
    const auto place = [&](glm::vec2 square) { return area.position + (square + 1.f) * 0.5f * area.size; };
    const auto uvOf = [](glm::vec2 square) { return (square + 1.f) * 0.5f; };
    const glm::vec2 centre(0.f);
    float angle = from;
    // Each pass ends on a corner strictly beyond `angle` or on `to`, so the loop advances. The arc
    // 0 to 90 breaks at 45 and gives two triangles; without the break the edge would cut across
    // the corner.
    while (angle < to) {
        // The next corner of the square (at 45 + 90k degrees) after `angle`, or the end.
        const float corner = 45.f + 90.f * (std::floor((angle - 45.f) / 90.f) + 1.f);
        const float next = std::min(corner, to);
        const glm::vec2 a = SquarePoint(angle);
        const glm::vec2 b = SquarePoint(next);
        writer.AddQuad(sprite.texture.get(), {place(centre), place(a), place(b), place(b)},
                       {uvOf(centre), uvOf(a), uvOf(b), uvOf(b)}, color);
        angle = next;
    }
}

} // namespace engine
