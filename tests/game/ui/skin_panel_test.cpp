/*
 * Drives a real skin panel inside the test scene tree and checks what it shows against what it
 * does to the player's profile. The fixture adds the panel and hands it the profile, so a test can
 * change the profile directly, open the panel on a character and press its buttons. Results are
 * read back from four places: the panel's own labels, the profile, the saved data, and the
 * recorded events and sounds. The profile has to be prepared before opening, since the tests
 * expect the options to reflect it from then on.
 */
#include "ui/skin_panel.h"

#include "core/skin_catalog.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby_panel_fixture.h"
#include "ui/two_line_button.h"

namespace {

using varendali::SkinCatalog;
using varendali::SkinPanel;
using varendali::Text;
using varendali::TwoLineButton;

class Skins : public lobby_panels::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The tree owns the panel; the fixture only borrows the pointer.
        panel = &root().add<SkinPanel>();
        panel->set_profile(profile);
    }
    void open(const std::string& character) {
        panel->open(character);
        settle();
    }
    // The option of the selected character's only skin (the first is its own look).
    TwoLineButton& own_look() { return *panel->options().at(0); }
    // The at() call throws when the selected character has no second option, so a wrong selection
    // fails the test instead of reading past the end.
    TwoLineButton& skin_option() { return *panel->options().at(1); }

    SkinPanel* panel = nullptr;
};

TEST_F(Skins, OpeningSelectsACharacterWithSkinsOrElseTheHero) {
    // This id is not one the panel can select, so the selection falls back to the hero and the
    // title uses the avatar text instead of a character name.
    open("kuntilanak");
    EXPECT_EQ(panel->selected(), "char_boy");
    EXPECT_EQ(panel->title_line().text(), Text::of("SKIN_AVATAR"));
    open("gatotkaca");
    EXPECT_EQ(panel->selected(), "gatotkaca");
    const auto buttons = panel->character_buttons();
    // The loop indexes both lists with the same i, so unequal sizes must stop the test here.
    ASSERT_EQ(buttons.size(), SkinCatalog::characters().size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->is_pressed(), SkinCatalog::characters()[i] == "gatotkaca") << i;
    EXPECT_EQ(panel->title_line().text(), "Gatotkaca");
}

TEST_F(Skins, TheOptionsTellWhatIsWornOwnedOrForSale) {
    struct Case {
        const char* about;
        bool owned, worn;
        const char *own_detail, *skin_detail;
        bool own_disabled, skin_disabled;
    };
    const std::string price = Text::fill("SKIN_BUY", {Text::fill("LABEL_DIAMONDS", {350})});
    // The rows build on each other because one profile serves them all: the skin unlocked in the
    // second row is still owned in the third. Reordering them would break the first row, which
    // needs an unowned skin.
    const Case cases[] = {
        {"for sale, nothing worn", false, false, "SKIN_WORN", nullptr, true, false},
        {"owned, not worn", true, false, "SKIN_WORN", "SKIN_WEAR", true, false},
        {"worn", true, true, "SKIN_WEAR", "SKIN_WORN", false, true},
    };
    for (const Case& c : cases) {
        if (c.owned) profile.unlock_skin("modern_gatotkaca");
        if (c.worn) profile.equip_skin("gatotkaca", "modern_gatotkaca");
        open("gatotkaca");
        ASSERT_EQ(panel->options().size(), 2u) << c.about;
        EXPECT_EQ(own_look().heading_line().text(), Text::of("SKIN_DEFAULT")) << c.about;
        EXPECT_EQ(own_look().detail_line().text(), Text::of(c.own_detail)) << c.about;
        // A null detail in the table stands for the price text, which is filled in at run time and
        // so cannot be a plain key.
        EXPECT_EQ(skin_option().detail_line().text(), c.skin_detail ? Text::of(c.skin_detail) : price) << c.about;
        EXPECT_EQ(own_look().is_disabled(), c.own_disabled) << c.about;
        EXPECT_EQ(skin_option().is_disabled(), c.skin_disabled) << c.about;
    }
}

TEST_F(Skins, BuyingAtTheExactPriceWearsTheSkinAtOnceAndOneShortChangesNothing) {
    // One diamond below the price of 350: the press must leave the balance, the ownership and the
    // event list untouched.
    profile.diamonds = 349;
    open("gatotkaca");
    press(skin_option());
    EXPECT_TRUE(played("denied"));
    EXPECT_EQ(panel->status_line().text(), Text::of("SKIN_NOT_ENOUGH"));
    EXPECT_FALSE(profile.owns_skin("modern_gatotkaca"));
    EXPECT_EQ(profile.diamonds, 349);
    EXPECT_TRUE(events("purchase").empty());

    profile.diamonds = 350;
    open("gatotkaca");
    press(skin_option());
    // 350 - 350 leaves exactly 0, which shows that the price itself is enough and that nothing has
    // to remain.
    EXPECT_EQ(profile.diamonds, 0);
    EXPECT_EQ(profile.model_for("gatotkaca"), "skin_gatotkaca_modern");
    EXPECT_EQ(saved("diamonds"), 0);
    EXPECT_EQ(panel->diamond_count().text(), "0");
    EXPECT_EQ(skin_option().detail_line().text(), Text::of("SKIN_WORN"));
    EXPECT_TRUE(skin_option().is_disabled());
    EXPECT_FALSE(own_look().is_disabled());
    EXPECT_EQ(own_look().detail_line().text(), Text::of("SKIN_WEAR"));
    EXPECT_EQ(panel->preview_model(), "skin_gatotkaca_modern");
    EXPECT_EQ(panel->status_line().text(), SkinCatalog::display_name("modern_gatotkaca"));
    // Exactly one event also proves that the refused attempt above sent none, and it guards the
    // index on the next line.
    ASSERT_EQ(events("purchase").size(), 1u);
    EXPECT_EQ(events("purchase")[0],
              (engine::Json{{"kind", "skin"}, {"id", "modern_gatotkaca"}, {"price", 350}, {"currency", "diamonds"}}));
    EXPECT_TRUE(played("prize_skin"));
}

TEST_F(Skins, WearingAndTakingOffAreSavedAndEachSendsItsEvent) {
    profile.unlock_skin("modern_timun_mas");
    open("timun_mas");
    press(skin_option());
    EXPECT_EQ(profile.model_for("timun_mas"), "skin_timun_mas_modern");
    // The saved form maps the character id to the skin id it wears.
    EXPECT_EQ(saved("equipped_skins"), (engine::Json{{"timun_mas", "modern_timun_mas"}}));
    EXPECT_TRUE(played("gear_equip"));
    press(own_look());
    EXPECT_EQ(profile.model_for("timun_mas"), "timun_mas");
    EXPECT_EQ(panel->preview_model(), "timun_mas");
    const auto sent = events("skin_equip");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (engine::Json{{"character", "timun_mas"}, {"skin", "modern_timun_mas"}}));
    // Going back to the character's own look is reported as an empty skin id, not as a missing
    // key.
    EXPECT_EQ(sent[1], (engine::Json{{"character", "timun_mas"}, {"skin", ""}}));
}

TEST_F(Skins, PickingACharacterShowsItsSkinsAndLeavingAnnouncesClosed) {
    open("char_boy");
    // Stale text is planted so that the empty status line after the pick proves it was cleared.
    panel->status_line().set_text("old news");
    const auto buttons = panel->character_buttons();
    press(*buttons.at(3));
    EXPECT_EQ(panel->selected(), SkinCatalog::characters()[3]);
    EXPECT_TRUE(played("ui_select"));
    EXPECT_EQ(panel->status_line().text(), "");
    int closed = 0;
    panel->closed().connect(*panel, [&] { ++closed; });
    press(panel->back_button());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->is_open());
}

}  // namespace
