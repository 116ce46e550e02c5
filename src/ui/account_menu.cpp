/*
 * Builds the account menu and its dialogs as children of the lobby, and wires each button either
 * to the next step or to a backend request. A menu action closes the menu before the next step
 * begins. The requests are coroutines: creating an ID and deleting the account run on the dialog
 * that shows their errors, while logging out runs on the lobby. Submitting a dialog disables its
 * confirm button, and a failed reply enables it again. Logout and deletion both put the profile's
 * save path back to SAVE_PATH before they reload the lobby.
 */
#include "ui/account_menu.h"

#include "audio/audio.h"
#include "core/game_settings.h"
#include "core/player_profile.h"
#include "core/text.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "net/backend.h"
#include "net/backend_reply.h"
#include "tutorial/tutorial.h"
#include "ui/account_dialog.h"
#include "ui/lobby_screen.h"
#include "ui/login_screen.h"

namespace varendali {

namespace {

AccountDialog& add_dialog(LobbyScreen& lobby, std::string name, std::string prompt) {
    return lobby.add<AccountDialog>(std::move(name), std::move(prompt));
}

// A guest sees the lobby's player name, a registered player "@" and the username. The type is
// checked before the value is read, so a missing or non-string username leaves a bare "@".
std::string menu_prompt(const LobbyScreen& lobby) {
    if (Backend::is_guest()) return lobby.player_name();
    const engine::Json& account = Backend::account();
    auto it = account.find("username");
    return "@" + (it != account.end() && it->is_string() ? it->get<std::string>() : std::string());
}

}  // namespace

// Repeats by hand the order in which open() builds the menu, notes and language caption included,
// so an entry added to one must be added to the other. An offline guest gets 1 + 3 + 4 = 8 keys, a
// registered player online 1 + 4 = 5.
std::vector<std::string> AccountMenu::menu_keys(bool guest, bool offline) {
    std::vector<std::string> keys;
    if (offline) keys.push_back("ACCOUNT_OFFLINE");
    if (guest) {
        keys.insert(keys.end(), {"ACCOUNT_GUEST_NOTE", "ACCOUNT_CREATE_ID", "ACCOUNT_LOGIN_EXISTING"});
    } else {
        keys.push_back("ACCOUNT_LOGOUT");
    }
    keys.insert(keys.end(), {"LOBBY_LANGUAGE", "TUT_REPLAY", "ACCOUNT_DELETE", "LOBBY_BACK"});
    return keys;
}

AccountDialog& AccountMenu::open(LobbyScreen& lobby) {
    Audio::play("ui_select");
    AccountDialog& menu = add_dialog(lobby, MENU_NAME, menu_prompt(lobby));
    // Read once: the buttons match the state at opening and do not follow a later change while the
    // menu is up.
    const bool guest = Backend::is_guest();
    if (lobby.is_offline()) menu.add_note(Text::of("ACCOUNT_OFFLINE"));
    if (guest) {
        menu.add_note(Text::of("ACCOUNT_GUEST_NOTE"));
        menu.add_action(Text::of("ACCOUNT_CREATE_ID"), "CreateId").pressed().connect(menu, [&menu, &lobby] {
            menu.close();
            open_create_id(lobby);
        });
        menu.add_action(Text::of("ACCOUNT_LOGIN_EXISTING"), "LoginExisting").pressed().connect(menu, [&menu, &lobby] {
            menu.close();
            open_login_warning(lobby);
        });
    } else {
        auto& logout = menu.add_action(Text::of("ACCOUNT_LOGOUT"), "Logout");
        logout.pressed().connect(menu, [&menu, &lobby] {
            Audio::play("ui_back");
            menu.close();
            // Started on the lobby because the menu, closed just above, could not carry the flow
            // through to its end.
            lobby.start(log_out(lobby));
        });
    }
    add_language_row(menu, lobby);
    menu.add_action(Text::of("TUT_REPLAY"), "TutorialReplay").pressed().connect(menu, [&menu] {
        menu.close();
        Tutorial::restart();
    });
    menu.add_separator();
    menu.add_action(Text::of("ACCOUNT_DELETE"), "Delete").pressed().connect(menu, [&menu, &lobby] {
        menu.close();
        open_delete(lobby);
    });
    menu.add_action(Text::of("LOBBY_BACK"), "Back").pressed().connect(menu, [&menu] {
        Audio::play("ui_back");
        menu.close();
    });
    return menu;
}

void AccountMenu::add_language_row(AccountDialog& menu, LobbyScreen& lobby) {
    menu.add_caption(Text::of("LOBBY_LANGUAGE"));
    engine::Control& row = menu.add_row("Languages");
    const std::string current = engine::TranslationServer::instance().locale();
    for (const auto& [name, code] : {std::pair{"English", "en"}, std::pair{"Bahasa Indonesia", "id"}}) {
        auto& button = row.add<engine::Button>(name, std::string("Language_") + code);
        button.set_h_size_flags(engine::Control::SIZE_EXPAND_FILL);
        button.set_custom_minimum_size({0, 56});
        // Compared by prefix, so a regional locale such as "en_US" still marks "en" as current.
        // The current language's button is disabled.
        button.set_disabled(current.starts_with(code));
        // The handler keeps its own copy, as the loop's binding is gone by the time the button is
        // pressed.
        std::string locale = code;
        button.pressed().connect(menu, [&lobby, locale] {
            GameSettings::set_locale(locale);
            lobby.reload();
        });
    }
}

// The outcome of the logout call is not looked at: the path reset and the reload follow once it
// resumes.
engine::Task<void> AccountMenu::log_out(LobbyScreen& lobby) {
    // Owned by the lobby: it is alive whenever this resumes.
    co_await Backend::logout();
    PlayerProfile::set_save_path(PlayerProfile::SAVE_PATH);
    lobby.reload();
}

// Sends no request itself. It only makes the player confirm before the lobby's own login step
// takes over.
AccountDialog& AccountMenu::open_login_warning(LobbyScreen& lobby) {
    AccountDialog& dialog = add_dialog(lobby, "VeilLoginWarning", Text::of("ACCOUNT_LOGIN_WARN"));
    dialog.add_confirm_row(Text::of("LOGIN_BUTTON")).pressed().connect(dialog, [&dialog, &lobby] {
        dialog.close();
        lobby.show_account_login();
    });
    return dialog;
}

AccountDialog& AccountMenu::open_create_id(LobbyScreen& lobby) {
    AccountDialog& dialog = add_dialog(lobby, "VeilCreateId", Text::of("ACCOUNT_CREATE_ID_PROMPT"));
    engine::LineEdit& username = dialog.add_field(Text::of("LOGIN_USERNAME"), false);
    username.set_max_length(LoginScreen::USERNAME_MAX);
    engine::LineEdit& password = dialog.add_field(Text::of("LOGIN_PASSWORD"), true);
    password.set_max_length(LoginScreen::PASSWORD_MAX);
    engine::Button& confirm = dialog.add_confirm_row(Text::of("ACCOUNT_CREATE_ID"));
    confirm.pressed().connect(dialog, [&dialog, &lobby, &username, &password, &confirm] {
        // A disabled button means a claim is already running, so a press that still arrives here
        // must not start another.
        if (confirm.is_disabled()) return;
        std::string name = LoginScreen::normalised_username(username.text());
        // The normalised name is both checked and sent, so the backend gets exactly what passed.
        // The problem is a text key, empty when the input is fine; otherwise the button stays
        // enabled for another try.
        std::string problem = LoginScreen::local_problem(name, password.text());
        if (!problem.empty()) {
            dialog.set_status(Text::of(problem));
            return;
        }
        // Disabled before the flow starts. The other way round, a claim that failed at once would
        // enable the button first and then leave it stuck disabled.
        confirm.set_disabled(true);
        dialog.start(claim(dialog, lobby, std::move(name), password.text()));
    });
    return dialog;
}

// The strings are taken by value so that they live in the coroutine's frame and do not depend on
// the caller's temporaries. The dialog and lobby stay references and must outlive the wait.
engine::Task<void> AccountMenu::claim(AccountDialog& dialog, LobbyScreen& lobby, std::string username,
                                      std::string password) {
    engine::Json reply = co_await Backend::claim_account(std::move(username), std::move(password));
    // Owned by the dialog, a child of the lobby: both are alive whenever this resumes.
    if (BackendReply::ok(reply)) {
        Audio::play("coin");
        lobby.reload();
        // Ends here so that the dialog is not touched after the reload.
        co_return;
    }
    // The dialog stays open with its fields as typed: the error code becomes a text key, then the
    // status line, and the button is enabled for a retry.
    dialog.set_status(Text::of(LoginScreen::message_key_for(Backend::error_code(reply))));
    if (dialog.confirm_button()) dialog.confirm_button()->set_disabled(false);
}

AccountDialog& AccountMenu::open_delete(LobbyScreen& lobby) {
    const bool guest = Backend::is_guest();
    AccountDialog& dialog =
        add_dialog(lobby, "VeilDelete", Text::of(guest ? "ACCOUNT_DELETE_GUEST_CONFIRM" : "ACCOUNT_DELETE_CONFIRM"));
    // Only a registered player has a password to confirm with. For a guest the pointer is null and
    // an empty string is sent instead.
    engine::LineEdit* password = guest ? nullptr : &dialog.add_field(Text::of("LOGIN_PASSWORD"), true);
    if (password) password->set_max_length(LoginScreen::PASSWORD_MAX);
    engine::Button& confirm = dialog.add_confirm_row(Text::of("ACCOUNT_DELETE"));
    // The password pointer is captured by value because it is a local of this function; the field
    // it points to belongs to the dialog.
    confirm.pressed().connect(dialog, [&dialog, &lobby, password, &confirm] {
        if (confirm.is_disabled()) return;
        confirm.set_disabled(true);
        dialog.start(remove(dialog, lobby, password ? password->text() : std::string()));
    });
    return dialog;
}

engine::Task<void> AccountMenu::remove(AccountDialog& dialog, LobbyScreen& lobby, std::string password) {
    // Taken before the wait, so the file removed later is that of the profile in use when the
    // request was sent.
    const std::string file = lobby.profile().file_name();
    engine::Json reply = co_await Backend::delete_account(std::move(password));
    if (BackendReply::ok(reply)) {
        // The local save goes only after the backend has confirmed the deletion, so a failed
        // request costs no progress. An empty name means there is no file to remove.
        if (!file.empty()) engine::Files::remove(engine::Storage::file(file));
        PlayerProfile::set_save_path(PlayerProfile::SAVE_PATH);
        lobby.reload();
        co_return;
    }
    dialog.set_status(Text::of(LoginScreen::message_key_for(Backend::error_code(reply))));
    if (dialog.confirm_button()) dialog.confirm_button()->set_disabled(false);
}

}  // namespace varendali
