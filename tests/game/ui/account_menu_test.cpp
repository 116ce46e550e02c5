/*
 * Presses the buttons of the account menu and its dialogs over a real lobby screen, with a
 * loopback server answering the requests. A test first sets up the account through Backend, then
 * enters the lobby, opens a dialog on it and pumps until the answer has arrived. Success shows as
 * a reload: the "lobby" scene is registered as a stub that counts how often it is built. Login
 * state, the profile file on disk and the number of requests tell the rest.
 */
#include "ui/account_menu.h"

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "core/player_profile.h"
#include "core/text.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "net/backend.h"
#include "support/backend_fixture.h"
#include "support/ui_driver.h"
#include "ui/account_dialog.h"
#include "ui/lobby_screen.h"
#include "ui/varendali_theme.h"

namespace {

using testing_support::find_named;
using testing_support::press;
using testing_support::type_into;
using varendali::AccountDialog;
using varendali::AccountMenu;
using varendali::Backend;
using varendali::PlayerProfile;
using varendali::Text;

TEST(AccountMenuContents, GuestRegisteredAndOffline) {
    using Keys = std::vector<std::string>;
    // The first argument means guest, the second offline. Whole lists are compared, so the order
    // of the entries counts too.
    EXPECT_EQ(AccountMenu::menu_keys(true, false),
              (Keys{"ACCOUNT_GUEST_NOTE", "ACCOUNT_CREATE_ID", "ACCOUNT_LOGIN_EXISTING", "LOBBY_LANGUAGE", "TUT_REPLAY",
                    "ACCOUNT_DELETE", "LOBBY_BACK"}));
    EXPECT_EQ(AccountMenu::menu_keys(false, false),
              (Keys{"ACCOUNT_LOGOUT", "LOBBY_LANGUAGE", "TUT_REPLAY", "ACCOUNT_DELETE", "LOBBY_BACK"}));
    EXPECT_EQ(AccountMenu::menu_keys(false, true).front(), "ACCOUNT_OFFLINE");
}

class Account : public testing_support::BackendFixture {
protected:
    // The tree owns the screen. This is null until enter() and points to the newest lobby after a
    // second enter().
    varendali::LobbyScreen* lobby = nullptr;
    int reloads = 0;

    void SetUp() override {
        BackendFixture::SetUp();
        // The menu test depends on this locale: it expects the button for "id" to be the disabled
        // one.
        varendali::GameSettings::set_locale("id");
        fixture.tree.register_scene("lobby", [this] {
            ++reloads;
            return std::make_unique<engine::Node>("NextLobby");
        });
    }
    void TearDown() override {
        BackendFixture::TearDown();
        varendali::VarendaliTheme::reset_for_tests();
    }
    // Entering takes several pumps, so tests must not open a dialog before this returns. A failed
    // ASSERT_TRUE leaves just this helper, not the test.
    void enter() {
        lobby = &fixture.root().add<varendali::LobbyScreen>();
        ASSERT_TRUE(pump_until([&] { return lobby->is_entered(); }));
        settle();
    }
    // Every shown text of the open dialog, in order.
    std::vector<std::string> shown(AccountDialog& dialog) {
        engine::Gui::of(fixture.tree).flush_layout();
        return testing_support::texts_of(dialog);
    }
    // Compares with the translated text of the key, and as a whole: a label that merely contains
    // it does not count.
    bool shows(AccountDialog& dialog, const char* key) {
        auto all = shown(dialog);
        return std::find(all.begin(), all.end(), Text::of(key)) != all.end();
    }
};

TEST_F(Account, TheMenusOfAGuestAndOfARegisteredPlayer) {
    call(Backend::play_as_guest());
    enter();
    AccountDialog& guest = AccountMenu::open(*lobby);
    EXPECT_EQ(guest.prompt().text(), lobby->player_name());
    for (const char* key : {"ACCOUNT_GUEST_NOTE", "ACCOUNT_CREATE_ID", "ACCOUNT_LOGIN_EXISTING", "TUT_REPLAY",
                            "ACCOUNT_DELETE", "LOBBY_BACK"})
        EXPECT_TRUE(shows(guest, key)) << key;
    EXPECT_FALSE(shows(guest, "ACCOUNT_LOGOUT"));
    EXPECT_FALSE(shows(guest, "ACCOUNT_OFFLINE"));
    EXPECT_TRUE(lobby->is_covered());
    // The locale in use is "id": its own button is the disabled one.
    EXPECT_TRUE(find_named<engine::Button>(guest, "Language_id")->is_disabled());
    EXPECT_FALSE(find_named<engine::Button>(guest, "Language_en")->is_disabled());
    press(fixture.tree, *find_named<engine::Button>(guest, "Back"));
    // Closing takes effect with the next frame, so the lobby still needs this step before it is
    // uncovered.
    fixture.advance(0.05);
    EXPECT_FALSE(lobby->is_covered());

    // The old lobby has to be gone before enter() adds another; queue_free needs a frame to do its
    // work.
    lobby->queue_free();
    fixture.advance(0.05);
    call(Backend::register_account("ayu", "secret1"));
    enter();
    AccountDialog& named = AccountMenu::open(*lobby);
    EXPECT_EQ(named.prompt().text(), "@ayu");
    EXPECT_TRUE(shows(named, "ACCOUNT_LOGOUT"));
    EXPECT_FALSE(shows(named, "ACCOUNT_CREATE_ID"));
}

TEST_F(Account, CreatingAnIdChecksLocallyThenShowsTheServersVerdict) {
    // Makes the name known to the server first; the guest login that follows then replaces this
    // account as the current one.
    call(Backend::register_account("taken_name", "secret1"));
    call(Backend::play_as_guest());
    enter();
    AccountDialog& dialog = AccountMenu::open_create_id(*lobby);
    auto* name = find_named<engine::LineEdit>(dialog, "Username");
    auto* password = find_named<engine::LineEdit>(dialog, "Password");
    ASSERT_TRUE(name && password);
    // Two letters are too few, which the dialog finds out by itself: the error shows and the
    // server has seen no claim.
    type_into(*name, "ab");
    type_into(*password, "secret1");
    press(fixture.tree, *dialog.confirm_button());
    EXPECT_EQ(dialog.status_line()->text(), Text::of("LOGIN_ERR_USERNAME"));
    EXPECT_EQ(server->count("/account/claim"), 0u);

    // Passes the local check, yet the verdict is "taken": outer blanks and capitals do not make it
    // a different name. The password typed before is still in its field.
    type_into(*name, " Taken_Name ");
    press(fixture.tree, *dialog.confirm_button());
    press(fixture.tree, *dialog.confirm_button());  // a second press while it runs sends nothing
    // The button stays disabled while the request runs, so its return marks the arrival of the
    // answer.
    ASSERT_TRUE(pump_until([&] { return !dialog.confirm_button()->is_disabled(); }));
    EXPECT_EQ(server->count("/account/claim"), 1u);
    EXPECT_EQ(dialog.status_line()->text(), Text::of("LOGIN_ERR_TAKEN"));
    EXPECT_TRUE(Backend::is_guest());

    type_into(*name, "new_name");
    press(fixture.tree, *dialog.confirm_button());
    ASSERT_TRUE(pump_until([&] { return reloads == 1; }));
    EXPECT_FALSE(Backend::is_guest());
}

TEST_F(Account, AWrongPasswordKeepsTheAccountAndItsFile) {
    call(Backend::register_account("ayu", "secret1"));
    enter();
    // Noted now, because the lobby that knows the name is replaced by the reload.
    const std::string file = lobby->profile().file_name();
    AccountDialog& dialog = AccountMenu::open_delete(*lobby);
    auto* password = find_named<engine::LineEdit>(dialog, "Password");
    ASSERT_TRUE(password);
    type_into(*password, "wrong-one");
    press(fixture.tree, *dialog.confirm_button());
    ASSERT_TRUE(pump_until([&] { return !dialog.confirm_button()->is_disabled(); }));
    EXPECT_FALSE(dialog.status_line()->text().empty());
    EXPECT_TRUE(engine::Files::exists(engine::Storage::file(file)));
    EXPECT_TRUE(Backend::is_logged_in());

    type_into(*password, "secret1");
    press(fixture.tree, *dialog.confirm_button());
    ASSERT_TRUE(pump_until([&] { return reloads == 1; }));
    EXPECT_FALSE(engine::Files::exists(engine::Storage::file(file)));
    EXPECT_FALSE(Backend::is_logged_in());
    // With nobody logged in, the profile path is back at the shared default.
    EXPECT_EQ(PlayerProfile::save_path(), PlayerProfile::SAVE_PATH);
}

TEST_F(Account, ADialogClosedWhileItsRequestRunsIsNeverWrittenTo) {
    call(Backend::play_as_guest());
    enter();
    // Holds the answer back so that the dialog can be closed while the request is still under way.
    server->inject("/account/claim", testing_support::LoopbackServer::Fault::delay(200));
    AccountDialog& dialog = AccountMenu::open_create_id(*lobby);
    type_into(*find_named<engine::LineEdit>(dialog, "Username"), "new_name");
    type_into(*find_named<engine::LineEdit>(dialog, "Password"), "secret1");
    press(fixture.tree, *dialog.confirm_button());
    press(fixture.tree, *find_named<engine::Button>(dialog, "Cancel"));
    fixture.advance(0.05);
    ASSERT_TRUE(pump_until([&] { return server->count("/account/claim") == 1; }));
    // Keeps pumping after the server has counted the request, to let the delayed answer come in.
    // By then the dialog is closed, so `dialog` is no longer used, and the late success must not
    // cause a reload.
    for (int i = 0; i < 30; ++i) pump_until([] { return false; }, 0.01);
    EXPECT_EQ(reloads, 0);
}

TEST_F(Account, LoggingOutKeepsTheProfileFileAndReloads) {
    call(Backend::register_account("ayu", "secret1"));
    enter();
    const std::string file = lobby->profile().file_name();
    AccountDialog& menu = AccountMenu::open(*lobby);
    press(fixture.tree, *find_named<engine::Button>(menu, "Logout"));
    ASSERT_TRUE(pump_until([&] { return reloads == 1; }));
    EXPECT_FALSE(Backend::is_logged_in());
    // Unlike deleting the account, logging out leaves the player's file on disk; just the path in
    // use returns to the default.
    EXPECT_TRUE(engine::Files::exists(engine::Storage::file(file)));
    EXPECT_EQ(PlayerProfile::save_path(), PlayerProfile::SAVE_PATH);
}

}  // namespace
