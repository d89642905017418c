/*
 * Counts the children to place, works out the grid's size from that, then places them in a second
 * pass. Both passes must skip the same children, or the grid sits off centre.
 */
#include "engine/ui/GridLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void GridLayout::Arrange() {
    const Object& object = GetObject();
    const int perRow = std::max(columns, 1);
    int count = 0;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).ActiveSelf() && object.Child(i).GetComponent<RectTransform>()) ++count;
    // Rounds up: 5 children in rows of 3 give (5 + 2) / 3 = 2 rows.
    const int rows = (count + perRow - 1) / perRow;
    const int usedColumns = std::min(count, perRow);
    const glm::vec2 step = cellSize + spacing;
    // The first cell's centre, from the middle. With a step of 110, three used columns start at x
    // = -110 and two at -55.
    const glm::vec2 topLeft(-0.5f * static_cast<float>(usedColumns - 1) * step.x,
                            0.5f * static_cast<float>(rows - 1) * step.y);
    int index = 0;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        auto* rect = child.GetComponent<RectTransform>();
        if (!child.ActiveSelf() || !rect) continue;
        rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
        rect->sizeDelta = cellSize;
        rect->anchoredPosition = topLeft + glm::vec2(static_cast<float>(index % perRow) * step.x,
                                                     -static_cast<float>(index / perRow) * step.y);
        ++index;
    }
}

} // namespace engine
