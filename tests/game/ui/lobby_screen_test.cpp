/*
 * Checks how the lobby chooses between online play, offline play and the login screen, and which
 * profile it then uses. Two tables exercise the static rules; the remaining tests run a real lobby
 * against a loopback server whose replies can be delayed or replaced by errors. The session lives
 * in the static Backend and in files, so it outlasts a lobby: freeing one and opening another
 * stands for a later visit. Replies arrive while pump_until runs, and settle() comes before any
 * check on what was uploaded.
 */
#include "ui/lobby_screen.h"

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "core/player_profile.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "net/backend.h"
#include "net/backend_reply.h"
#include "support/backend_fixture.h"
#include "support/ui_driver.h"
#include "ui/lobby_hub.h"
#include "ui/login_screen.h"
#include "ui/varendali_theme.h"

namespace {

using testing_support::press;
using testing_support::type_into;
using varendali::Backend;
using varendali::LobbyScreen;
using varendali::PlayerProfile;
using Fault = testing_support::LoopbackServer::Fault;

// Builds the envelope that the backend's callers receive: "ok" and "data" are present in both
// cases, "error" just on failure. With `ok` true the code is ignored.
engine::Json reply_with(bool ok, const char* code) {
    engine::Json reply = engine::Json::object();
    reply["ok"] = ok;
    reply["data"] = engine::Json::object();
    if (!ok) reply["error"] = {{"code", code}, {"message", "x"}};
    return reply;
}

TEST(LobbyRules, OnlyARefusedTokenSendsASavedSessionToTheLogin) {
    // Only "unauthorized" says that the token itself is bad. The other failures say nothing about
    // the session, so the player keeps it and plays offline.
    const std::pair<engine::Json, LobbyScreen::Entry> table[] = {
        {reply_with(true, ""), LobbyScreen::Entry::ONLINE},
        {reply_with(false, "offline"), LobbyScreen::Entry::OFFLINE},
        {reply_with(false, "server_error"), LobbyScreen::Entry::OFFLINE},
        {reply_with(false, "too_many_attempts"), LobbyScreen::Entry::OFFLINE},
        {reply_with(false, "unauthorized"), LobbyScreen::Entry::LOGIN},
    };
    for (const auto& [reply, entry] : table) EXPECT_EQ(LobbyScreen::entry_for(reply), entry) << reply.dump();
}

TEST(LobbyRules, ThePlayerNameFollowsTheAccountRecord) {
    // The display name comes first, then the username, then "Player". The first row shows that a
    // guest's username "x" gives way to "Guest 7"; the fifth that an empty username does no harm
    // when a display name exists.
    const std::pair<const char*, const char*> table[] = {
        {R"({"is_guest": true, "username": "x", "display_name": "Guest 7"})", "Guest 7"},
        {R"({"is_guest": true})", "Player"},
        {R"({"username": "ayu", "display_name": "Ayu L"})", "Ayu L"},
        {R"({"username": "ayu"})", "ayu"},
        {R"({"username": "", "display_name": "Budi"})", "Budi"},
        {R"({})", "Player"},
    };
    for (const auto& [account, name] : table)
        EXPECT_EQ(LobbyScreen::player_name_of(engine::Json::parse(account)), name) << account;
}

class LobbyFlow : public testing_support::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        varendali::GameSettings::set_locale("en");
    }
    void TearDown() override {
        BackendFixture::TearDown();
        varendali::VarendaliTheme::reset_for_tests();
    }
    // Runs just long enough for the lobby to start. With a saved session its check is still
    // waiting for a reply at this point, so callers pump before they look at the outcome.
    LobbyScreen& open() {
        auto& lobby = fixture.root().add<LobbyScreen>();
        fixture.advance(0.05);
        return lobby;
    }
    bool file_exists(const std::string& name) { return engine::Files::exists(engine::Storage::file(name)); }
    // A guest signed in on the server and saved on this device.
    std::int64_t saved_guest() {
        call(Backend::play_as_guest());
        return Backend::account_id();
    }
    // Destroys the server object, so later requests find nothing listening, unlike an injected
    // error, which is still an answer.
    void stop_server() { server.reset(); }
};

TEST_F(LobbyFlow, WithoutASavedSessionTheLoginScreenShows) {
    LobbyScreen& lobby = open();
    ASSERT_TRUE(lobby.login_screen());
    EXPECT_FALSE(lobby.is_entered());
    // Without a token there is nothing to verify, so the check must not be sent.
    EXPECT_EQ(server->count("/me"), 0u);
}

TEST_F(LobbyFlow, ASavedSessionEntersOnlineWithTheServersCopy) {
    const std::int64_t id = saved_guest();
    // with_api returns whatever the lambda returns; the 0 is a dummy for calls that only change
    // the server's state.
    server->with_api([&](testing_support::TestGameApi& api) {
        PlayerProfile copy;
        copy.coins = 777;
        api.set_profile(id, copy.to_dict());
        return 0;
    });
    // Drops the state held in memory, as a restart would, so the lobby has to recover the session
    // from its file. The address and certificate are set again because they are needed to reach
    // the server.
    Backend::reset();
    Backend::set_base_url(server->base_url());
    Backend::set_ca_file(ca_file);
    LobbyScreen& lobby = open();
    ASSERT_TRUE(pump_until([&] { return lobby.is_entered(); }));
    EXPECT_FALSE(lobby.is_offline());
    EXPECT_EQ(lobby.profile().file_name(), PlayerProfile::path_for_account(id));
    EXPECT_EQ(lobby.profile().coins, 777);
    // The copy had never been rolled over to today: that roll-over is uploaded.
    settle();
    EXPECT_FALSE(lobby.profile().pending_sync);
    EXPECT_EQ(lobby.profile().last_daily_reset, server->with_api([&](testing_support::TestGameApi& api) {
        return (*api.profile(id))["last_daily_reset"].get<std::string>();
    }));
}

TEST_F(LobbyFlow, AServerErrorOrNoServerAtTheCheckEntersOffline) {
    const std::int64_t id = saved_guest();
    server->inject("/me", Fault::status_code(500));
    LobbyScreen& lobby = open();
    ASSERT_TRUE(pump_until([&] { return lobby.is_entered(); }));
    EXPECT_TRUE(lobby.is_offline());
    // A failing server must not cost the player the session: the token is kept and the account's
    // own profile file is used, not the one for play without an account.
    EXPECT_TRUE(Backend::is_logged_in());
    EXPECT_EQ(lobby.profile().file_name(), PlayerProfile::path_for_account(id));

    lobby.queue_free();
    fixture.advance(0.05);
    // Repeats the entry with no server at all. The first lobby is freed beforehand, so that only
    // the new one can answer the checks.
    stop_server();
    LobbyScreen& again = open();
    ASSERT_TRUE(pump_until([&] { return again.is_entered(); }));
    EXPECT_TRUE(again.is_offline());
}

TEST_F(LobbyFlow, ARefusedTokenShowsTheLoginScreen) {
    saved_guest();
    server->with_api([](testing_support::TestGameApi& api) {
        // The device still holds its token, so the lobby does ask the server, and the refusal must
        // both sign out and delete the session file.
        api.revoke_all_tokens();
        return 0;
    });
    LobbyScreen& lobby = open();
    ASSERT_TRUE(pump_until([&] { return lobby.login_screen() != nullptr; }));
    EXPECT_FALSE(Backend::is_logged_in());
    EXPECT_FALSE(file_exists(Backend::SESSION_PATH));
}

TEST_F(LobbyFlow, ALobbyFreedDuringTheCheckEntersNothing) {
    saved_guest();
    // The delay holds the reply back until the lobby has been freed.
    server->inject("/me", Fault::delay(200));
    auto& lobby = open();
    lobby.queue_free();
    fixture.advance(0.05);
    ASSERT_TRUE(pump_until([&] { return server->count("/me") == 1; }));
    // The condition is never true, so each call runs for its full 10 ms: 30 rounds make 300 ms,
    // longer than the 200 ms delay, and the late reply arrives within the test.
    for (int i = 0; i < 30; ++i) pump_until([] { return false; }, 0.01);
    EXPECT_TRUE(Backend::is_logged_in());
}

TEST_F(LobbyFlow, SigningInAtTheLoginScreenAdoptsTheSessionAndEnters) {
    LobbyScreen& lobby = open();
    ASSERT_TRUE(lobby.login_screen());
    varendali::LoginScreen& login = *lobby.login_screen();
    type_into(login.username_field(), "ayu");
    type_into(login.password_field(), "secret1");
    press(fixture.tree, login.register_button());
    ASSERT_TRUE(pump_until([&] { return lobby.is_entered(); }));
    EXPECT_TRUE(Backend::is_logged_in());
    EXPECT_FALSE(Backend::is_guest());
    EXPECT_EQ(lobby.profile().file_name(), PlayerProfile::path_for_account(Backend::account_id()));
    settle();
    EXPECT_FALSE(lobby.profile().pending_sync);
}

TEST_F(LobbyFlow, AGuestWithoutAServerPlaysOfflineAndKeepsThatProgressLater) {
    Backend::set_base_url(std::string());
    LobbyScreen& lobby = open();
    ASSERT_TRUE(lobby.login_screen());
    press(fixture.tree, *lobby.login_screen()->guest_button());
    ASSERT_TRUE(pump_until([&] { return lobby.is_entered(); }));
    EXPECT_TRUE(lobby.is_offline());
    // Without an account id, progress goes into the general save file; the later sign-in takes it
    // from there.
    EXPECT_EQ(lobby.profile().file_name(), PlayerProfile::SAVE_PATH);
    lobby.profile().coins = 999;
    lobby.profile().save(true);
    lobby.queue_free();
    fixture.advance(0.05);

    // The server is back: the first guest account made here takes that progress.
    Backend::set_base_url(server->base_url());
    LobbyScreen& online = open();
    press(fixture.tree, *online.login_screen()->guest_button());
    ASSERT_TRUE(pump_until([&] { return online.is_entered(); }));
    EXPECT_FALSE(online.is_offline());
    EXPECT_EQ(online.profile().coins, 999);
    // The file must be gone after the hand-over, or the next account made on this device would
    // receive the same progress again.
    EXPECT_FALSE(file_exists(PlayerProfile::SAVE_PATH));
    settle();
    const std::int64_t id = Backend::account_id();
    auto uploaded = server->with_api([&](testing_support::TestGameApi& api) { return api.profile(id); });
    ASSERT_TRUE(uploaded);
    EXPECT_EQ((*uploaded)["coins"], 999);
}

// Local changes the server has not accepted win; otherwise its copy does,
// and without one the local profile is uploaded.
TEST_F(LobbyFlow, TheReconciliationTable) {
    const std::int64_t id = saved_guest();
    // The 11 coins mark the local profile and 22 the server's, so the final amount tells which one
    // won. In the last case the server starts with nothing and must end up holding 11.
    struct Case {
        bool pending;
        bool server_copy;
        std::int64_t coins_after;
    } cases[] = {{true, true, 11}, {false, true, 22}, {false, false, 11}};
    for (const Case& c : cases) {
        // The save path decides which file load_or_create() and save() use, so it has to name the
        // account's file before either runs.
        PlayerProfile::set_save_path(PlayerProfile::path_for_account(id));
        PlayerProfile local = PlayerProfile::load_or_create();
        local.coins = 11;
        local.reconciled = true;
        local.pending_sync = c.pending;
        local.save(false);
        server->with_api([&](testing_support::TestGameApi& api) {
            PlayerProfile copy;
            copy.coins = 22;
            // A default-constructed JSON value is null, which stands for an account with no stored
            // profile.
            api.set_profile(id, c.server_copy ? copy.to_dict() : nlohmann::ordered_json());
            return 0;
        });
        LobbyScreen& lobby = open();
        ASSERT_TRUE(pump_until([&] { return lobby.is_entered(); }));
        settle();
        EXPECT_EQ(lobby.profile().coins, c.coins_after) << c.pending << c.server_copy;
        auto held = server->with_api([&](testing_support::TestGameApi& api) { return api.profile(id); });
        ASSERT_TRUE(held);
        // Both sides must agree afterwards: in the first case the server's 22 is overwritten by
        // the uploaded 11.
        EXPECT_EQ((*held)["coins"], c.coins_after) << c.pending << c.server_copy;
        // Each lobby goes before the next case rewrites the profile, so that it cannot act on the
        // new case's data.
        lobby.queue_free();
        fixture.advance(0.05);
    }
}

}  // namespace
