/*
 * Drives a tab container through real input events and checks which page is visible, what is
 * announced and how much room it asks for. The fixture builds two pages of known minimum size and
 * records each announced tab index in a list. Layout is settled after setup and after each tap, so
 * the positions read by the tests are current.
 */
#include "engine/ui/tab_container.h"

#include "engine/scene/scene_tree.h"
#include "ui_fixture.h"

namespace {

using engine::InputEvent;
using engine::TabContainer;
using engine::Vec2;
using ui_testing::Sized;

class Tabs : public ui_testing::UiTest {
protected:
    // The base setup comes first because it gives the window its size, which layout depends on.
    // The page pointers are borrowed from the tree.
    void SetUp() override {
        UiTest::SetUp();
        tabs = &root().add<TabContainer>();
        first = &tabs->add<Sized>(Vec2{100, 50}, "Items");
        second = &tabs->add<Sized>(Vec2{200, 300}, "Skins");
        tabs->set_size({400, 400});
        tabs->tab_changed().connect([this](int t) { changes.push_back(t); });
        settle();
    }
    // The tab's rectangle is relative to the container, so the container's global position is
    // added before the event is sent.
    void tap(int tab) {
        Vec2 at = tabs->global_position() + tabs->tab_rect(tab).center();
        tree.push_input(InputEvent::mouse_button(1, true, at));
        tree.push_input(InputEvent::mouse_button(1, false, at));
        settle();
    }
    TabContainer* tabs = nullptr;
    Sized* first = nullptr;
    Sized* second = nullptr;
    std::vector<int> changes;
};

TEST_F(Tabs, OnlyTheCurrentPageShowsBelowTheBar) {
    EXPECT_TRUE(first->is_visible());
    EXPECT_FALSE(second->is_visible());
    EXPECT_GE(first->position().y, tabs->tab_bar_height());
    EXPECT_EQ(tabs->tab_title(0), "Items");
}

TEST_F(Tabs, PressingATabShowsItsPageAndAnnouncesIt) {
    // A title set by hand replaces the page's node name, and must survive the switch.
    tabs->set_tab_title(1, "Kostum");
    tap(1);
    EXPECT_EQ(tabs->current_tab(), 1);
    EXPECT_FALSE(first->is_visible());
    EXPECT_TRUE(second->is_visible());
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(tabs->tab_title(1), "Kostum");
}

TEST_F(Tabs, ADisabledTabCannotBeChosen) {
    tabs->set_tab_disabled(1, true);
    tap(1);
    EXPECT_EQ(tabs->current_tab(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(Tabs, TheMinimumHoldsTheLargestPageAndTheBar) {
    Vec2 need = tabs->combined_minimum_size();
    // The width is the larger of 100 and 200. The hidden second page counts too, otherwise the
    // container would have to grow on a switch.
    EXPECT_EQ(need.x, 200);
    EXPECT_EQ(need.y, 300 + tabs->tab_bar_height());
}

}  // namespace
