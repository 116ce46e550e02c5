/*
 * Checks the HUD's top bar, which shows values handed to it and announces presses but keeps no
 * game state of its own. A drawer button sends its id through a signal, and the owner answers with
 * set_open_drawer, which decides which button looks pressed. The other tests push a quest count, a
 * timer and a player's status in and read the labels back.
 */
#include "ui/hud_status_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art_fixture.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "play/player_state.h"
#include "ui/movement_pips.h"
#include "ui/varendali_theme.h"

namespace varendali {
namespace {

using VT = VarendaliTheme;

class HudStatusBarTest : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::TranslationServer::instance().set_locale("en");
        bar = &root().add<HudStatusBar>();
        bar->set_anchors_preset(engine::Control::Preset::TOP_WIDE);
        advance(0.05);
    }
    // Reads the colour the label resolves through its theme, so an override set on the label
    // counts.
    static engine::Color colour(const engine::Label& l) { return l.theme_color("font_color"); }

    HudStatusBar* bar = nullptr;
};

TEST_F(HudStatusBarTest, ADrawerButtonAnnouncesItsDrawerAndShowsOnlyTheOpenOneAsPressed) {
    std::vector<std::string> pressed;
    // The id arrives as a view and is copied into a string, because it may not outlive the call.
    bar->drawer_pressed().connect([&](std::string_view id) { pressed.emplace_back(id); });
    settle();
    for (std::string_view id : HudStatusBar::DRAWERS) {
        const engine::Vec2 at = bar->drawer_button(id).global_rect().center();
        tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        tree.push_input(engine::InputEvent::mouse_button(1, false, at));
        // The test plays the owner's part here. All the buttons are checked after each step, so
        // one that stayed pressed from an earlier round would be noticed.
        bar->set_open_drawer(id);
        for (std::string_view other : HudStatusBar::DRAWERS)
            EXPECT_EQ(bar->drawer_button(other).is_pressed(), other == id) << id << " open, " << other;
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"players", "quest", "story", "music"}));
    bar->set_open_drawer("");
    for (std::string_view id : HudStatusBar::DRAWERS) EXPECT_FALSE(bar->drawer_button(id).is_pressed());
}

TEST_F(HudStatusBarTest, TheQuestBadgeCountsOpenQuestsAndTurnsGreenWhenOneIsReady) {
    EXPECT_FALSE(bar->quest_badge().is_visible());
    bar->set_quest_count(2, false);
    EXPECT_TRUE(bar->quest_badge().is_visible());
    EXPECT_EQ(bar->quest_badge().text(), "2");
    EXPECT_EQ(colour(bar->quest_badge()), VT::PARCHMENT);
    EXPECT_NE(bar->drawer_button("quest").tooltip_text().find('2'), std::string::npos);
    // Green depends on the ready flag and not on the count, and a count of zero hides the badge
    // again.
    bar->set_quest_count(1, true);
    EXPECT_EQ(colour(bar->quest_badge()), VT::GOOD);
    bar->set_quest_count(0, false);
    EXPECT_FALSE(bar->quest_badge().is_visible());
}

TEST_F(HudStatusBarTest, TheClockWarnsAndNeverShowsLessThanZero) {
    bar->set_timer(12.34, false);
    // The time is cut to one decimal, and -0.5 is shown as zero. The colour follows the flag
    // passed in, not the time itself.
    EXPECT_EQ(bar->clock().text(), "12.3s");
    EXPECT_EQ(colour(bar->clock()), VT::PARCHMENT);
    bar->set_timer(-0.5, true);
    EXPECT_EQ(bar->clock().text(), "0.0s");
    EXPECT_EQ(colour(bar->clock()), HudStatusBar::TIMER_WARNING);
}

TEST_F(HudStatusBarTest, TheOwnStatusShowsLevelShareManaAndGoldOrADashWithoutASeat) {
    PlayerState own(0, "Player 1", engine::Color::hex("e05263"), 0);
    own.gold = 85;
    // The order matters: 2 / 5 alone is 0 in whole numbers, while multiplying first gives 40% of a
    // level.
    own.experience = PlayerState::EXP_PER_LEVEL * 2 / 5;
    bar->set_own_status(&own, {}, {});
    EXPECT_EQ(bar->level_value().text(), "1 (40%)");
    EXPECT_EQ(bar->gold_value().text(), "85");
    EXPECT_EQ(bar->mana_value().text(), "30/30");
    // Without a seat only the gold changes, to a dash; the level label keeps the text from the
    // call before.
    bar->set_own_status(nullptr, {}, {});
    EXPECT_EQ(bar->gold_value().text(), "-");
    EXPECT_EQ(bar->level_value().text(), "1 (40%)") << "nothing else changes";
}

}  // namespace
}  // namespace varendali
