// Every screen of the checked list, laid out at every landscape size, must
// show no control cut off, sticking out of its container or overlapping a
// neighbour.

#include <gtest/gtest.h>

#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "shot_screens.h"
#include "support/layout_check.h"
#include "support/tree_fixture.h"
#include "ui/varendali_theme.h"

namespace {

TEST(ScreenLayout, EveryScreenFitsEveryLandscapeSize) {
    for (const testing_support::CheckedScreen& screen : testing_support::checked_screens()) {
        for (const testing_support::ScreenSize& size : testing_support::LANDSCAPE_SIZES) {
            // Each pairing of screen and size gets a fresh tree, so no leftovers from one screen
            // can count against the next.
            testing_support::TreeFixture fixture;
            engine::Gui& gui = engine::Gui::of(fixture.tree);
            gui.set_window_size(size.window);
            // The screen is made for the viewport the gui reports after the window size is set, so
            // the window has to be sized first.
            std::unique_ptr<engine::Node> made = screen.make(gui.viewport_size());
            ASSERT_TRUE(made) << screen.name;
            fixture.root().add_child(std::move(made));
            fixture.advance(0.1);
            auto problems = testing_support::layout_problems(fixture.root(), gui.viewport_size());
            // The listing is put together only when the check fails, and it names the screen, the
            // size and each problem on a line of its own.
            EXPECT_TRUE(problems.empty()) << screen.name << " at " << size.name << ":\n  " << [&] {
                std::string all;
                for (const auto& p : problems) all += p + "\n  ";
                return all;
            }();
        }
    }
    // These tests have no fixture teardown, so the shared theme is reset by hand.
    varendali::VarendaliTheme::reset_for_tests();
}

// Keeps two lists in step: a screen the shot tool renders must also be on the checked list. The
// reverse is not required.
TEST(ScreenLayout, EveryScreenToolsShotRendersIsChecked) {
    for (const shot::ShotScreen& screen : shot::screens()) {
        bool listed = false;
        for (const testing_support::CheckedScreen& checked : testing_support::checked_screens())
            listed = listed || screen.name == std::string_view(checked.name);
        EXPECT_TRUE(listed) << "tools/shot renders \"" << screen.name
                            << "\" but tests/support/screen_list.cpp does not check it";
    }
}

// Tests the checker itself with faults built on purpose, since a checker that finds nothing would
// let every screen pass.
TEST(ScreenLayout, TheCheckFindsCutOffAndOverlappingControls) {
    testing_support::TreeFixture fixture;
    engine::Gui::of(fixture.tree).set_window_size({800, 768});
    auto& off = fixture.root().add<engine::Control>("Off");
    // The right edge lies at 700 + 200 = 900, which is 100 past the window's 800.
    off.set_rect({{700, 700}, {200, 50}});
    auto& row = fixture.root().add<engine::HBoxContainer>("Row");
    auto& a = row.add<engine::Control>("A");
    auto& b = row.add<engine::Control>("B");
    a.set_custom_minimum_size({60, 60});
    b.set_custom_minimum_size({60, 60});
    fixture.advance(0.05);
    // The row has placed its two children side by side, so the cut-off control is the only
    // problem.
    EXPECT_EQ(testing_support::layout_problems(fixture.root(), {800, 768}).size(), 1u);
    // A covers 0 to 60, so B at 30 overlaps it by 30. No frame is run after this, as a new layout
    // could put B back in its place.
    b.set_position({30, 0});  // pushed over its neighbour behind the row's back
    auto problems = testing_support::layout_problems(fixture.root(), {800, 768});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("cut off"), std::string::npos);
    EXPECT_NE(problems[0].find("Off"), std::string::npos);
    EXPECT_NE(problems[1].find("overlapping"), std::string::npos);
}

}  // namespace
