#pragma once
// A Graphic that draws a part of any texture over its rectangle (render textures: the before and
// after pictures), multiplied by its colour.

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class RawImage : public Cloneable<RawImage, Graphic> {
public:
    std::shared_ptr<Texture2D> texture;  // none: plain colour
    Rect uvRect{{0.f, 0.f}, {1.f, 1.f}}; // the part of the texture shown, texture coordinates

    void AddQuads(UiQuadWriter& writer) const override;
};

} // namespace engine
