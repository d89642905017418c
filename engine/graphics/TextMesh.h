#pragma once
// A text label drawn in the scene at its object. It only holds what to show; the renderer lays the
// glyphs out.

#include "engine/core/Cloneable.h"
#include "engine/graphics/Color.h"

#include <string>

namespace engine {

class TextMesh : public Cloneable<TextMesh> {
public:
    // Where the text sits horizontally relative to the object's position.
    enum class Alignment { Left, Center, Right };

    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 1; // height of a line, world units
    Alignment alignment = Alignment::Center;
};

} // namespace engine
