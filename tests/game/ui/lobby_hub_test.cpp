/*
 * Checks the lobby hub at two levels: rules that static functions derive from a bare
 * PlayerProfile, and a running hub driven by presses. The running hub is reached as a player would
 * reach it, through the login screen's guest button, with the server address cleared so that entry
 * is offline. A test that needs a special profile saves it before the lobby is created; later
 * changes go through the hub's own profile, by a press or by a field write followed by refresh().
 * Roster cards are looked up again for each check, because the cards in the row can be replaced.
 */
#include "ui/lobby_hub.h"

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "core/player_profile.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "net/backend.h"
#include "support/backend_fixture.h"
#include "support/ui_driver.h"
#include "ui/avatar_disc.h"
#include "ui/character_card.h"
#include "ui/daily_quest_card.h"
#include "ui/gauge_bar.h"
#include "ui/hero_card.h"
#include "ui/lobby_screen.h"
#include "ui/login_screen.h"
#include "ui/party_card.h"
#include "ui/roster_strip.h"
#include "ui/stat_bar.h"
#include "ui/varendali_theme.h"

namespace {

using testing_support::press;
using varendali::CharacterCard;
using varendali::DailyQuestCard;
using varendali::HeroCard;
using varendali::LobbyHub;
using varendali::PlayerProfile;
using varendali::Text;

// The order matters where several states hold at once. A locked hero offers BUY although the party
// is full, and a member offers removal although the party is full, so ownership is tested first,
// membership second and free places last.
TEST(HubViews, TheHeroActionTakesTheFirstStateThatHolds) {
    PlayerProfile profile;  // owns and fields gatotkaca and timun_mas
    using A = HeroCard::Action;
    EXPECT_EQ(HeroCard::action_for(profile, "kuntilanak"), (HeroCard::ActionState{"LOBBY_BUY", true, A::BUY}));
    EXPECT_EQ(HeroCard::action_for(profile, "gatotkaca"),
              (HeroCard::ActionState{"LOBBY_REMOVE_PARTY", true, A::TOGGLE_PARTY}));
    profile.unlock_member("kuntilanak");
    EXPECT_EQ(HeroCard::action_for(profile, "kuntilanak"), (HeroCard::ActionState{"LOBBY_PARTY_FULL", false, A::NONE}));
    // Toggling a hero who is in the party takes him out, so the count drops from 2 to 1 and the
    // same owned hero can now be added.
    profile.toggle_party("timun_mas");
    EXPECT_EQ(HeroCard::action_for(profile, "kuntilanak"),
              (HeroCard::ActionState{"LOBBY_ADD_PARTY", true, A::TOGGLE_PARTY}));
}

TEST(HubViews, PartySlotsAreTheMembersThenEmptyPlaces) {
    PlayerProfile profile;
    // With both places taken, the list is just the members in party order.
    EXPECT_EQ(varendali::PartyCard::slots(profile), (std::vector<std::string>{"gatotkaca", "timun_mas"}));
}

TEST(HubViews, TheDailyQuestStates) {
    PlayerProfile profile;
    profile.daily_matches = 2;
    EXPECT_EQ(DailyQuestCard::state_of(profile), DailyQuestCard::State::PLAYING);
    profile.daily_matches = 5;
    EXPECT_EQ(DailyQuestCard::state_of(profile), DailyQuestCard::State::READY);
    // The match count is still 5, which alone would give READY, so the claimed flag must outrank
    // the count.
    profile.daily_quest_claimed = true;
    EXPECT_EQ(DailyQuestCard::state_of(profile), DailyQuestCard::State::CLAIMED);
}

TEST(HubViews, TheInitialIsTheNamesFirstCharacter) {
    EXPECT_EQ(varendali::AvatarDisc::initial_of("ayu"), "A");
    // The two bytes are one UTF-8 character, é. Taking a single byte would leave broken text, and
    // the result stays lower case, unlike "ayu", because only ASCII letters are raised.
    EXPECT_EQ(varendali::AvatarDisc::initial_of("\xc3\xa9mile"), "\xc3\xa9");
    EXPECT_EQ(varendali::AvatarDisc::initial_of(""), "");
}

// The hub of a guest who entered offline on this device's new profile.
class Hub : public testing_support::BackendFixture {
protected:
    // Set by enter(); null until then.
    varendali::LobbyScreen* lobby = nullptr;

    void SetUp() override {
        BackendFixture::SetUp();
        varendali::GameSettings::set_locale("en");
        // This `Backend` is the alias declared further down in the class, which member function
        // bodies can use because they are compiled against the complete class.
        Backend::set_base_url(std::string());
        engine::Gui::of(fixture.tree).set_viewport_size({1408, 768});
    }
    void TearDown() override {
        BackendFixture::TearDown();
        varendali::VarendaliTheme::reset_for_tests();
    }
    using Backend = varendali::Backend;
    // Saves the prepared profile first, because the lobby loads from disk, and then waits for the
    // guest entry to finish. Call it at most once per test, as `lobby` remembers just the latest
    // screen.
    LobbyHub& enter(const std::function<void(PlayerProfile&)>& prepare = {}) {
        if (prepare) {
            PlayerProfile profile = PlayerProfile::load_or_create();
            prepare(profile);
            profile.save(false);
        }
        lobby = &fixture.root().add<varendali::LobbyScreen>();
        fixture.advance(0.05);
        press(fixture.tree, *lobby->login_screen()->guest_button());
        EXPECT_TRUE(pump_until([&] { return lobby->is_entered(); }));
        fixture.advance(0.05);
        engine::Gui::of(fixture.tree).flush_layout();
        return *lobby->hub();
    }
    // Finds the live card for a hero, or null. A card queued for deletion can remain among the
    // children beside its replacement with the same id, and returning it would check stale state.
    // Do not keep the pointer across a press that may refresh the row.
    CharacterCard* roster_card(LobbyHub& hub, const std::string& id) {
        for (const auto& child : hub.roster().row().children()) {
            auto* card = dynamic_cast<CharacterCard*>(child.get());
            if (card && card->character_id() == id && !card->is_queued_for_deletion()) return card;
        }
        return nullptr;
    }
};

TEST_F(Hub, ANewProfileShowsItsPartyAndTheLockedHeroes) {
    LobbyHub& hub = enter();
    EXPECT_EQ(hub.selected(), "gatotkaca");
    EXPECT_EQ(hub.party_card().title().text(), Text::fill("LOBBY_PARTY_TITLE", {2, 2}));
    for (const char* id : {"malin_kundang", "nyi_roro_kidul", "kuntilanak"}) {
        ASSERT_TRUE(roster_card(hub, id)) << id;
        EXPECT_TRUE(roster_card(hub, id)->is_greyed());
        EXPECT_EQ(roster_card(hub, id)->ribbon()->text, Text::of("HERO_LOCKED"));
    }
    for (const char* id : {"gatotkaca", "timun_mas"})
        EXPECT_EQ(roster_card(hub, id)->ribbon()->text, Text::of("LOBBY_IN_PARTY"));
    // The highlight marks the selected hero, not party membership: both heroes here are in the
    // party, but only one is selected.
    EXPECT_TRUE(roster_card(hub, "gatotkaca")->is_highlighted());
    EXPECT_FALSE(roster_card(hub, "timun_mas")->is_highlighted());
    EXPECT_EQ(hub.coins_line().text(), "250");
    EXPECT_EQ(hub.avatar().initial(), "P");
    EXPECT_TRUE(hub.shop_button().is_visible());
    EXPECT_TRUE(hub.spin_button().is_visible());
    EXPECT_TRUE(hub.skins_button().is_visible());
}

TEST_F(Hub, TheStatBarsFillToTheirCeilings) {
    LobbyHub& hub = enter();
    // Each bar shows the stat divided by that stat's ceiling, for the initially selected hero:
    // attack 12 of 18 is about 0.667, defense 7 of 8 is 0.875 and speed 8 of 18 is about 0.444.
    const std::pair<const char*, float> bars[] = {
        {"Bar_hp", 0.89f}, {"Bar_attack", 12.0f / 18}, {"Bar_defense", 7.0f / 8}, {"Bar_speed", 8.0f / 18}};
    for (const auto& [name, fraction] : bars) {
        auto* bar = testing_support::find_named<varendali::StatBar>(hub.hero_card(), name);
        ASSERT_TRUE(bar) << name;
        EXPECT_NEAR(bar->fraction(), fraction, 1e-4) << name;
    }
}

TEST_F(Hub, SelectingAndChangingThePartyFollowTheActionTable) {
    LobbyHub& hub = enter();
    press(fixture.tree, *roster_card(hub, "kuntilanak"));
    EXPECT_EQ(hub.selected(), "kuntilanak");
    EXPECT_EQ(hub.hero_card().status_line().text(), Text::of("HERO_LOCKED"));
    EXPECT_TRUE(hub.hero_card().action_button().is_visible());
    EXPECT_EQ(hub.hero_card().action_button().text(), Text::of("LOBBY_BUY"));
    press(fixture.tree, *roster_card(hub, "timun_mas"));
    EXPECT_EQ(hub.hero_card().action_button().text(), Text::of("LOBBY_REMOVE_PARTY"));
    // The action applies to the selected hero, timun_mas, so the party goes from 2 to 1 and the
    // same button turns into the offer to add him again.
    press(fixture.tree, hub.hero_card().action_button());
    EXPECT_FALSE(hub.profile().in_party("timun_mas"));
    EXPECT_EQ(hub.party_card().title().text(), Text::fill("LOBBY_PARTY_TITLE", {1, 2}));
    EXPECT_EQ(hub.hero_card().action_button().text(), Text::of("LOBBY_ADD_PARTY"));
    // Reads the profile back from disk without saving here, which proves that the press itself
    // stored the change.
    EXPECT_EQ(PlayerProfile::load_or_create().party, (std::vector<std::string>{"gatotkaca"}));
}

TEST_F(Hub, APartySlotSelectsItsMemberAndMovesTheHighlight) {
    LobbyHub& hub = enter();
    fixture.advance(0.05);
    // Slots are numbered from 0, so child 1 is the second member of the default party.
    auto* slot = dynamic_cast<CharacterCard*>(hub.party_card().slot_row().child(1));
    ASSERT_TRUE(slot);
    press(fixture.tree, *slot);
    fixture.advance(0.05);
    EXPECT_EQ(hub.selected(), "timun_mas");
    EXPECT_TRUE(roster_card(hub, "timun_mas")->is_highlighted());
    EXPECT_FALSE(roster_card(hub, "gatotkaca")->is_highlighted());
}

TEST_F(Hub, AnEmptyPartyShowsEmptySlotsAndSelectsGatotkaca) {
    // With no first member to take, the selection must still fall on a hero, or the hero card
    // would have nothing to show.
    LobbyHub& hub = enter([](PlayerProfile& p) { p.party.clear(); });
    EXPECT_EQ(hub.selected(), "gatotkaca");
    EXPECT_EQ(hub.party_card().title().text(), Text::fill("LOBBY_PARTY_TITLE", {0, 2}));
    EXPECT_TRUE(testing_support::shows_text(hub.party_card(), Text::of("LOBBY_EMPTY_SLOT")));
}

TEST_F(Hub, TheDailyQuestIsClaimedOnceAfterThreeMatches) {
    LobbyHub& hub = enter([](PlayerProfile& p) {
        // The day is rolled over before the count is set, so that the lobby's own roll-over on
        // entry finds today's date and leaves the 2 matches alone.
        p.roll_over_day(false);
        p.daily_matches = 2;
    });
    DailyQuestCard& card = hub.daily_card();
    EXPECT_EQ(card.count_line().text(), "2/3");
    EXPECT_NEAR(card.gauge().fraction(), 2.0 / 3, 1e-9);
    EXPECT_TRUE(card.claim_button().is_disabled());
    // A plain field write tells no view about itself, so refresh() has to carry it to the card.
    // The text is capped at the goal: 5 matches show as "3/3".
    hub.profile().daily_matches = 5;
    hub.refresh();
    EXPECT_EQ(card.count_line().text(), "3/3");
    EXPECT_FALSE(card.claim_button().is_disabled());
    press(fixture.tree, card.claim_button());
    // The 250 coins of a new profile plus the reward of 150. The coin line reaches 400 with no
    // refresh() call here, so claiming must update the hub by itself.
    EXPECT_EQ(hub.profile().coins, 250 + 150);
    EXPECT_EQ(hub.profile().diamonds, 10);
    EXPECT_EQ(card.claim_button().text(), Text::of("DAILY_DONE"));
    // A disabled button is what keeps the reward from being claimed a second time on the same day.
    EXPECT_TRUE(card.claim_button().is_disabled());
    EXPECT_EQ(hub.coins_line().text(), "400");
}

}  // namespace
