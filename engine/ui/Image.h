#pragma once
// A Graphic that draws a sprite (or plain colour without one) over its rectangle, multiplied by
// its colour. Simple stretches the sprite; Sliced keeps the sprite's border at its size and
// stretches the middle (9-slice); Filled shows only fillAmount of it, for gauges and timers.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod {
        Horizontal, // from the Left or Right edge
        Vertical,   // from the Bottom or Top edge
        Radial360,  // around the centre, starting from the middle of the fillOrigin edge
    };
    enum class FillOrigin { Left, Right, Bottom, Top };

    Sprite sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;       // Simple and Filled: shrink to the sprite's aspect, centred
    float pixelsPerUnitMultiplier = 1; // Sliced: sprite border pixels per canvas unit
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left; // Horizontal: Left or Right; Vertical: Bottom or Top
    float fillAmount = 1;                     // 0..1, clamped
    bool fillClockwise = true;                // Radial360's direction

    void AddQuads(UiQuadWriter& writer) const override;

private:
    void AddSliced(UiQuadWriter& writer, const Rect& area) const;
    void AddFilled(UiQuadWriter& writer, const Rect& area) const;
    void AddRadial(UiQuadWriter& writer, const Rect& area, float amount) const;
};

} // namespace engine
