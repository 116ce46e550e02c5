/*
 * Plays the matchmaking panel against a loopback server, from a button press through the request
 * and its reply to the start of a match. Most tests sign in or prepare the server first, then call
 * opened(), which builds the panel on first use. Replies arrive while pump_until runs frames, and
 * the hold before a match starts is passed by advancing the fixture's clock. The backend session
 * and the match invite are static state shared by the panel and the tests, so what a press leads
 * to is often read from there and not from the panel.
 */
#include "ui/matchmaking_panel.h"

#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "net/backend.h"
#include "net/match_invite.h"
#include "support/backend_fixture.h"
#include "support/ui_driver.h"
#include "ui/loadout_block.h"
#include "ui/login_screen.h"
#include "ui/seat_card.h"
#include "ui/varendali_theme.h"

namespace {

using testing_support::press;
using varendali::Backend;
using varendali::MatchInvite;
using varendali::MatchmakingPanel;
using varendali::Text;
using Fault = testing_support::LoopbackServer::Fault;

// Covers the two pure helpers, which need neither a tree nor a server.
TEST(MatchmakingRules, WaitingNumbersAndCodes) {
    using P = std::pair<std::int64_t, std::int64_t>;
    // The first number counts the others, so the player is taken off: 3 waiting gives 2. A reply
    // without the fields gives 0 and 0, not -1, and a missing start time also reads as 0.
    EXPECT_EQ(MatchmakingPanel::waiting_numbers(engine::Json::parse(R"({"waiting_players": 1, "starts_in": 8})")),
              (P{0, 8}));
    EXPECT_EQ(MatchmakingPanel::waiting_numbers(engine::Json::parse(R"({"waiting_players": 3})")), (P{2, 0}));
    EXPECT_EQ(MatchmakingPanel::waiting_numbers(engine::Json::object()), (P{0, 0}));
    // Spaces are trimmed and letters raised to capitals. A code that cannot be right comes back
    // empty, which callers can test for.
    EXPECT_EQ(MatchmakingPanel::clean_code("  hmdrk "), "HMDRK");
    EXPECT_EQ(MatchmakingPanel::clean_code(" ab1 "), "");
}

// Adds a profile, a panel made on demand and counters for its start and close signals to the
// backend fixture.
class Matchmaking : public testing_support::BackendFixture {
protected:
    varendali::PlayerProfile profile;
    int starts = 0, closes = 0;

    // The theme is static state that would carry over into the next test. It is reset last, once
    // the base fixture has been torn down.
    void TearDown() override {
        BackendFixture::TearDown();
        varendali::VarendaliTheme::reset_for_tests();
    }
    // Builds the panel on the first call and returns the same one afterwards, so the signal
    // handlers are connected once and each signal counts once. Building it late lets a test sign
    // in or change the server address beforehand.
    MatchmakingPanel& panel() {
        if (!_panel) {
            _panel = &fixture.root().add<MatchmakingPanel>();
            // The panel borrows the fixture's profile, so what a test changes there is what the
            // panel works with.
            _panel->profile = &profile;
            _panel->start_requested().connect([this] { ++starts; });
            _panel->closed().connect([this] { ++closes; });
            fixture.advance(0.05);
        }
        return *_panel;
    }
    // Opens the panel, gives it a moment and flushes the layout, so that the controls have their
    // places before a test presses them.
    MatchmakingPanel& opened() {
        panel().open();
        fixture.advance(0.05);
        engine::Gui::of(fixture.tree).flush_layout();
        return panel();
    }
    // Another player, signed in on the server only.
    void other_player_joins(const char* name) {
        // Talks to the game API directly and not through Backend, so the session of the player
        // under test stays as it is. The token from registering is what puts the second account in
        // the queue. The returned 0 is not used.
        server->with_api([&](testing_support::TestGameApi& api) {
            auto reply = api.handle("POST", "/register", "", {{"username", name}, {"password", "secret1"}});
            std::string token = reply.body["data"]["token"];
            api.handle("POST", "/queue/join", token, {{"mode", "ranked"}, {"rank_stars", 0}, {"party_code", ""}});
            return 0;
        });
    }
    void players_per_match(int count) {
        // The assignment is the purpose here; its value is handed back through with_api and
        // ignored. One player per match makes a join succeed on the spot.
        server->with_api([&](testing_support::TestGameApi& api) { return api.players_per_match = count; });
    }
    // Runs frames for a while on the manual clock, letting replies in.
    void run_for(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) pump_until([] { return false; }, 0.002);
    }

private:
    // Owned by the tree. It stays null until panel() is first called.
    MatchmakingPanel* _panel = nullptr;
};

TEST_F(Matchmaking, WithoutAServerAMatchAgainstBotsStartsAfterTheHold) {
    Backend::set_base_url(std::string());
    MatchmakingPanel& mm = opened();
    press(fixture.tree, mm.start_button());
    ASSERT_TRUE(pump_until([&] { return mm.is_starting(); }));
    EXPECT_EQ(mm.headline().text(), Text::of("MM_FOUND_TITLE"));
    EXPECT_EQ(mm.detail().text(), Text::fill("MM_FOUND", {4}));
    // A bot match carries the id -1 and leaves the invite unset, which sets it apart from a match
    // made by the server.
    EXPECT_EQ(MatchInvite::match_id(), -1);
    EXPECT_FALSE(MatchInvite::is_set());
    EXPECT_FALSE(mm.seat_card(0).you_tag().is_visible());  // account id 0: no tag
    // The hold is still running after 1.0 seconds and over by 1.3, so the two steps bracket its
    // length without fixing it exactly.
    fixture.advance(1.0);
    EXPECT_EQ(starts, 0);
    fixture.advance(0.3);
    EXPECT_EQ(starts, 1);
    // The panel hides itself when the match starts; nobody pressed anything after the first
    // button.
    EXPECT_FALSE(mm.is_visible());
}

TEST_F(Matchmaking, TheQueueWaitsThenAMatchFoundByThePollStarts) {
    // Signing in gives the player an account of their own, so the first seat carries the tag that
    // the bot match leaves out.
    call(Backend::register_account("ayu", "secret1"));
    MatchmakingPanel& mm = opened();
    EXPECT_TRUE(mm.seat_card(0).you_tag().is_visible());
    press(fixture.tree, mm.start_button());
    ASSERT_TRUE(pump_until([&] { return mm.queue_state() == "waiting"; }));
    // Nobody else is waiting yet, and 10 is the start time that came with the queue's answer.
    EXPECT_EQ(mm.detail().text(), Text::fill("MM_WAITING", {0, 10}));
    // While the search runs, the start button and the loadout are put away, so neither can be used
    // until it ends.
    EXPECT_FALSE(mm.start_button().is_visible());
    EXPECT_FALSE(mm.loadout().is_visible());
    EXPECT_EQ(mm.seat_card(1).name_line().text(), Text::of("MM_EMPTY_SEAT"));
    // The second player fills the match on the server. No press tells the panel about it; it finds
    // out when it next asks for the queue's status.
    other_player_joins("budi");
    ASSERT_TRUE(pump_until([&] { return mm.is_starting(); }));
    EXPECT_TRUE(MatchInvite::is_set());
    EXPECT_EQ(mm.seat_card(1).name_line().text(), "budi");
    fixture.advance(1.3);
    EXPECT_EQ(starts, 1);
}

TEST_F(Matchmaking, AJoinThatIsAlreadyMatchedHoldsAtOnce) {
    players_per_match(1);
    call(Backend::play_as_guest());
    MatchmakingPanel& mm = opened();
    press(fixture.tree, mm.start_button());
    ASSERT_TRUE(pump_until([&] { return mm.is_starting(); }));
    // The reply to the join already held the match, so the panel must not have asked for the
    // status even once.
    EXPECT_EQ(server->count("/queue/status"), 0u);
}

TEST_F(Matchmaking, CancelDuringTheHoldStartsNothingEvenAfterReopening) {
    players_per_match(1);
    call(Backend::play_as_guest());
    MatchmakingPanel& mm = opened();
    press(fixture.tree, mm.start_button());
    ASSERT_TRUE(pump_until([&] { return mm.is_starting(); }));
    // Cancelling during the hold clears the invite at once, while the closed signal may need a few
    // more frames, hence the wait.
    press(fixture.tree, mm.cancel_button());
    EXPECT_FALSE(MatchInvite::is_set());
    ASSERT_TRUE(pump_until([&] { return closes == 1; }));
    mm.open();  // opened again within the old hold
    // 1.5 seconds is longer than the whole hold, so a timer left over from the cancelled match
    // would fire in this window and raise the start count.
    fixture.advance(1.5);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(mm.is_visible());
}

TEST_F(Matchmaking, AJoinReplyAfterCancelIsAnsweredWithALeave) {
    call(Backend::play_as_guest());
    // Holds back the join's reply so that the cancel surely falls between the request and its
    // answer.
    server->inject("/queue/join", Fault::delay(250));
    MatchmakingPanel& mm = opened();
    press(fixture.tree, mm.start_button());
    press(fixture.tree, mm.start_button());  // once is enough
    press(fixture.tree, mm.cancel_button());
    // The first leave comes from the cancel and the second answers the late join reply. Without
    // the second, a join that took effect after the first leave would keep the player in the
    // queue.
    ASSERT_TRUE(pump_until([&] { return server->count("/queue/leave") == 2; }));
    // The second press on the start button must not have sent another join.
    EXPECT_EQ(server->count("/queue/join"), 1u);
    // The token is read off the last request the server saw, so the status is asked for as the
    // same guest account.
    const std::string token = server->requests().back().auth_token;
    auto state = server->with_api([&](testing_support::TestGameApi& api) {
        return api.handle("GET", "/queue/status", token, {}).body["data"]["state"].get<std::string>();
    });
    EXPECT_EQ(state, "idle");
    EXPECT_FALSE(mm.is_searching());
}

TEST_F(Matchmaking, CodesAreCleanedAndTheirFaultsToldApartFromTheServers) {
    call(Backend::play_as_guest());
    MatchmakingPanel& mm = opened();
    testing_support::type_into(mm.code_entry(), " ab ");
    // This entry fails the panel's own cleaning, so the message appears at once and the server
    // never hears of it.
    press(fixture.tree, mm.join_button());
    EXPECT_EQ(mm.detail().text(), Text::of("MM_CODE_BAD"));
    EXPECT_EQ(server->count("/party/join"), 0u);

    // This code has a proper shape and is sent in capitals, but no party has it. The server's
    // refusal must lead to the same message as the local check.
    testing_support::type_into(mm.code_entry(), "zzzzz");
    press(fixture.tree, mm.join_button());
    ASSERT_TRUE(pump_until([&] { return !mm.is_searching(); }));
    std::string sent;
    // Walks all requests so far and keeps the body of the last party join.
    for (const auto& seen : server->requests())
        if (seen.path == "/party/join") sent = seen.body;
    EXPECT_NE(sent.find("\"ZZZZZ\""), std::string::npos) << sent;
    EXPECT_EQ(mm.detail().text(), Text::of("MM_CODE_BAD"));
    EXPECT_TRUE(mm.start_button().is_visible());

    // A failing server must not be blamed on the code: the message now has to be the one the login
    // screen uses for a server error.
    server->inject("/queue/join", Fault::status_code(500));
    press(fixture.tree, mm.start_button());
    // Waits for the request as well as for the end of the search, so the check cannot pass before
    // the join has gone out.
    ASSERT_TRUE(pump_until([&] { return server->count("/queue/join") == 1 && !mm.is_searching(); }));
    EXPECT_EQ(mm.detail().text(), Text::of(varendali::LoginScreen::message_key_for("server_error")));
}

TEST_F(Matchmaking, AnInviteShowsTheCodeAndWithoutAServerStartsTheBotMatch) {
    call(Backend::play_as_guest());
    MatchmakingPanel& mm = opened();
    press(fixture.tree, mm.invite_button());
    ASSERT_TRUE(pump_until([&] { return !mm.code_label().text().empty(); }));
    EXPECT_EQ(mm.code_label().text().size(), 5u);
    EXPECT_EQ(mm.detail().text(), Text::of("MM_INVITE_HINT"));
    // Asking for an invite code only shows it; it does not put the player in the queue.
    EXPECT_FALSE(mm.is_searching());

    // The same panel is opened again with the server gone, and the invite button now leads
    // straight to the bot match with its id of -1.
    Backend::set_base_url(std::string());
    mm.open();
    press(fixture.tree, mm.invite_button());
    ASSERT_TRUE(pump_until([&] { return mm.is_starting(); }));
    EXPECT_EQ(MatchInvite::match_id(), -1);
}

TEST_F(Matchmaking, ARefusedSessionSignsOut) {
    call(Backend::play_as_guest());
    // The tokens become worthless on the server only. The client still believes it is signed in
    // and learns better from the next request, which has to drop the session and raise the signal.
    server->with_api([](testing_support::TestGameApi& api) {
        api.revoke_all_tokens();
        return 0;
    });
    int signed_out = 0;
    MatchmakingPanel& mm = opened();
    mm.signed_out().connect([&] { ++signed_out; });
    press(fixture.tree, mm.start_button());
    ASSERT_TRUE(pump_until([&] { return signed_out == 1; }));
    EXPECT_FALSE(Backend::is_logged_in());
}

TEST_F(Matchmaking, ACounterStopsAtTheOwnedCount) {
    Backend::set_base_url(std::string());
    // One owned and one packed puts the counter at its ceiling from the start, so the button for
    // more must be disabled as soon as the panel opens.
    profile.add_item("jamu", 1);
    profile.set_loadout_count("jamu", 1);
    MatchmakingPanel& mm = opened();
    // Card and buttons are found by node name, with the item's id as part of the card's name, so
    // renaming a node breaks this lookup.
    auto* card = testing_support::find_named(mm.loadout().counters(), "Item_jamu");
    ASSERT_TRUE(card);
    auto* more = testing_support::find_named<engine::Button>(*card, "More");
    auto* less = testing_support::find_named<engine::Button>(*card, "Less");
    EXPECT_TRUE(more->is_disabled());
    press(fixture.tree, *less);
    fixture.advance(0.05);
    EXPECT_EQ(profile.loadout_count("jamu"), 0);
    EXPECT_TRUE(mm.loadout().ad_button().is_disabled());  // no advertising on the desktop
}

}  // namespace
