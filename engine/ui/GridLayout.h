#pragma once
// Lays out the active children of its object in a grid, every frame before rendering: rows of
// `columns` cells of `cellSize` with `spacing` between them, filled left to right from the top,
// the whole grid centred in the object's rectangle. Each child's RectTransform is pinned to the
// middle and given the cell's size; children without one are skipped.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace engine {

class GridLayout : public Component {
public:
    int columns = 3;
    glm::vec2 cellSize{100.f};
    glm::vec2 spacing{0.f};

    void Arrange(); // at once

protected:
    void OnLateUpdate() override { Arrange(); }
};

} // namespace engine
