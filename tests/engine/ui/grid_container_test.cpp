/*
 * Checks how a GridContainer turns its children's minimum sizes into column widths and row
 * heights, shares spare width among expanding columns, and reflows when the column count changes.
 * Children fill the grid row by row in the order they are added. The tests call settle() before
 * reading rectangles, because layout has to run first.
 */
#include "engine/ui/grid_container.h"

#include "ui_fixture.h"

namespace {

using engine::Control;
using engine::GridContainer;
using engine::Rect2;
using engine::Vec2;
using ui_testing::Sized;

class Grids : public ui_testing::UiTest {};

TEST_F(Grids, ColumnsAreAsWideAsTheirWidestChildAndRowsAsHighAsTheirHighest) {
    auto& grid = root().add<GridContainer>(3);
    grid.add_theme_constant_override("h_separation", 10);
    grid.add_theme_constant_override("v_separation", 5);
    std::vector<Sized*> cells;
    const Vec2 needs[] = {{40, 20}, {60, 10}, {20, 30}, {50, 15}};
    for (Vec2 need : needs) cells.push_back(&grid.add<Sized>(need));
    settle();
    // Column widths are 50, 60 and 20 with two gaps of 10, so 150; row heights are 30 and 15 with
    // one gap of 5, so 50. The fourth child wraps under the first and widens column 0 from 40 to
    // 50.
    EXPECT_EQ(grid.combined_minimum_size(), (Vec2{50 + 60 + 20 + 20, 30 + 15 + 5}));
    EXPECT_EQ(cells[0]->rect(), (Rect2{{0, 0}, {50, 30}}));
    EXPECT_EQ(cells[1]->rect(), (Rect2{{60, 0}, {60, 30}}));
    EXPECT_EQ(cells[2]->rect(), (Rect2{{130, 0}, {20, 30}}));
    EXPECT_EQ(cells[3]->rect(), (Rect2{{0, 35}, {50, 15}}));
}

TEST_F(Grids, ExpandingColumnsShareTheSpaceLeft) {
    auto& grid = root().add<GridContainer>(2);
    grid.add_theme_constant_override("h_separation", 0);
    auto& a = grid.add<Sized>(Vec2{40, 10});
    auto& b = grid.add<Sized>(Vec2{40, 10});
    b.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    grid.set_size({200, 10});
    settle();
    EXPECT_EQ(a.size().x, 40);
    // b is the one expanding column, so it gets what a leaves: 200 - 40 = 160.
    EXPECT_EQ(b.rect(), (Rect2{{40, 0}, {160, 10}}));
}

TEST_F(Grids, ColumnsSharingAnOddWidthStayInsideTheGrid) {
    auto& grid = root().add<GridContainer>(2);
    grid.add_theme_constant_override("h_separation", 10);
    auto& a = grid.add<Sized>(Vec2{40, 10});
    auto& b = grid.add<Sized>(Vec2{40, 10});
    a.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    b.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    grid.set_size({375, 10});  // 182.5 a column
    settle();
    // Rounding both columns up to 183 would end at 183 + 10 + 183 = 376, one past the edge.
    EXPECT_LE(b.rect().end().x, 375);
    EXPECT_LE(a.rect().end().x + 10, b.rect().position.x + 0.5f);
    EXPECT_NEAR(a.size().x, b.size().x, 1);
}

TEST_F(Grids, ChangingTheColumnCountReflowsTheChildren) {
    auto& grid = root().add<GridContainer>(4);
    grid.add_theme_constant_override("h_separation", 0);
    grid.add_theme_constant_override("v_separation", 0);
    for (int i = 0; i < 4; ++i) grid.add<Sized>(Vec2{10, 10});
    settle();
    EXPECT_EQ(grid.combined_minimum_size(), (Vec2{40, 10}));
    grid.set_columns(2);
    settle();
    // Two rows of two 10 x 10 cells; the grid also gives back the width it had with four columns.
    EXPECT_EQ(grid.size(), (Vec2{20, 20}));
    // A count of zero is raised to one.
    grid.set_columns(0);
    EXPECT_EQ(grid.columns(), 1);
}

}  // namespace
