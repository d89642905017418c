// The grid places its shown children row by row from the top left, centred, at the cell size; a
// hidden child takes no cell.
#include "engine/ui/GridLayout.h"
#include "support/engine/UiWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GridLayoutTest, ShownChildrenFillRowsFromTheTopLeftAroundTheMiddle) {
    testing_support::UiWorld ui;
    auto& grid = ui.Place(ui.MakeCanvas("canvas"), "grid", {0, 0}, {1000, 1000});
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.columns = 3;
    layout.cellSize = {100, 50};
    layout.spacing = {10, 20};
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(ui.Place(grid, ("cell" + std::to_string(i)).c_str(), {0, 0}, {1, 1})
                            .GetComponent<engine::RectTransform>());
    cells[1]->GetObject().SetActive(false);
    layout.Arrange();
    const glm::vec2 expected[] = {{-110, 35}, {0, 0}, {0, 35}, {110, 35}, {-110, -35}, {0, -35}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i == 1) continue;
        EXPECT_EQ(cells[i]->anchoredPosition, expected[i]) << i;
        EXPECT_EQ(cells[i]->sizeDelta, glm::vec2(100, 50)) << i;
    }
    EXPECT_EQ(cells[1]->anchoredPosition, glm::vec2(0, 0)) << "hidden: left where it was";
}

} // namespace
