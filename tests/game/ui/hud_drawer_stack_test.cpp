/*
 * Checks the stack of HUD drawers, of which at most one is visible. The open drawer and the
 * visible panel are separate: story is open from the start, but its panel stays hidden until it
 * has a line. Toggling takes effect at once, while a new story line shows after apply. The music
 * and player drawers are filled from outside, and their tests check which controls are replaced
 * and which are kept.
 */
#include "ui/hud_drawer_stack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "art_fixture.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "play/player_state.h"
#include "ui/story_feed.h"

namespace varendali {
namespace {

class HudDrawerStackTest : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::TranslationServer::instance().set_locale("en");
        stack = &root().add<HudDrawerStack>();
        advance(0.05);
    }
    // Lists the visible panels in the order of DRAWERS, which can differ from what open_drawer
    // reports.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (std::string_view id : HudDrawerStack::DRAWERS)
            if (stack->panel(id).is_visible()) out.emplace_back(id);
        return out;
    }

    HudDrawerStack* stack = nullptr;
};

TEST_F(HudDrawerStackTest, OneDrawerShowsAtATimeAndTheStoryOnlyOnceItHasALine) {
    EXPECT_EQ(stack->open_drawer(), "story");
    stack->apply();
    EXPECT_TRUE(shown().empty()) << "an empty story stays shut";
    stack->story().push("[Coins] Ucok +30 (now 120)");
    stack->apply();
    EXPECT_EQ(shown(), (std::vector<std::string>{"story"}));
    stack->toggle("players");
    EXPECT_EQ(shown(), (std::vector<std::string>{"players"}));
    stack->toggle("music");
    EXPECT_EQ(shown(), (std::vector<std::string>{"music"}));
    // Toggling the open drawer closes it, whereas toggling another one switches straight to it.
    stack->toggle("music");
    EXPECT_EQ(stack->open_drawer(), "");
    EXPECT_TRUE(shown().empty());
}

TEST_F(HudDrawerStackTest, OnlyTheMusicDrawerTakesThePointer) {
    for (std::string_view id : HudDrawerStack::DRAWERS)
        EXPECT_EQ(stack->panel(id).mouse_filter() == engine::Control::MouseFilter::IGNORE, id != "music") << id;
    EXPECT_EQ(stack->mouse_filter(), engine::Control::MouseFilter::IGNORE);
}

TEST_F(HudDrawerStackTest, SongButtonsAreReplacedWholeAndTheChosenOneIsMarked) {
    std::vector<std::string> chosen;
    stack->song_chosen().connect([&](const std::string& path) { chosen.push_back(path); });
    stack->set_songs({{"a.ogg", "Angin"}, {"b.ogg", "Bulan"}}, "b.ogg");
    ASSERT_NE(stack->song_button("a.ogg"), nullptr);
    EXPECT_FALSE(stack->song_button("a.ogg")->is_pressed());
    EXPECT_TRUE(stack->song_button("b.ogg")->is_pressed());
    // The drawer has to be open and laid out before the click, or the button has no place on
    // screen to be hit.
    stack->toggle("music");
    settle();
    const engine::Vec2 at = stack->song_button("a.ogg")->global_rect().center();
    tree.push_input(engine::InputEvent::mouse_button(1, true, at));
    tree.push_input(engine::InputEvent::mouse_button(1, false, at));
    EXPECT_EQ(chosen, (std::vector<std::string>{"a.ogg"}));
    // The press moves the mark without another set_songs call, and just one song stays marked.
    EXPECT_TRUE(stack->song_button("a.ogg")->is_pressed());
    EXPECT_FALSE(stack->song_button("b.ogg")->is_pressed());
    stack->set_songs({{"c.ogg", "Cahaya"}}, "");
    // A frame passes before the old song is looked up, so the replaced buttons have time to go.
    advance(0.05);
    EXPECT_EQ(stack->song_button("a.ogg"), nullptr);
    EXPECT_NE(stack->song_button("c.ogg"), nullptr);
}

TEST_F(HudDrawerStackTest, PlayerRowsAreMadeOnceAndHiddenForMissingSeats) {
    std::vector<std::unique_ptr<PlayerState>> seats;
    for (int i = 0; i < 4; ++i)
        seats.push_back(std::make_unique<PlayerState>(i, "Seat", engine::Color::hex("e05263"), 0));
    stack->set_players(seats, 0);
    EXPECT_EQ(stack->player_row_count(), 4);
    engine::Control* first = stack->player_row_part(0, "name");
    // An empty pointer stands for a missing seat. The row count drops to 3, while the row of seat
    // 0 must remain the same object so that pointers to its parts stay valid.
    seats[3].reset();
    stack->set_players(seats, 1);
    EXPECT_EQ(stack->player_row_count(), 3);
    EXPECT_EQ(stack->player_row_part(0, "name"), first) << "refilled, not rebuilt";
    // An unknown part name and a row out of range both give null, so callers can ask without
    // checking first.
    EXPECT_EQ(stack->player_row_part(0, "nothing"), nullptr);
    EXPECT_EQ(stack->player_row_part(9, "name"), nullptr);
}

}  // namespace
}  // namespace varendali
