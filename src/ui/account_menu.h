#pragma once
// AccountMenu opens the lobby's account menu and its three dialogs (create
// an ID, sign in to another account, delete the account) and runs their
// requests. Guests see the ID and sign-in actions, registered players the
// logout; both get the language row, the tutorial replay and deletion.
//
// Every dialog is an AccountDialog added to the lobby screen; its request
// is a flow owned by the dialog (see there). A success reloads the lobby.

#include <string>
#include <vector>

#include "engine/core/task.h"

namespace varendali {

class AccountDialog;
class LobbyScreen;

class AccountMenu {
public:
    AccountMenu() = delete;

    static constexpr const char* MENU_NAME = "VeilAccountMenu";

    // The actions the menu offers, by text key, top to bottom (tests).
    static std::vector<std::string> menu_keys(bool guest, bool offline);

    static AccountDialog& open(LobbyScreen& lobby);
    static AccountDialog& open_create_id(LobbyScreen& lobby);
    static AccountDialog& open_login_warning(LobbyScreen& lobby);
    static AccountDialog& open_delete(LobbyScreen& lobby);

private:
    static void add_language_row(AccountDialog& menu, LobbyScreen& lobby);
    static engine::Task<void> log_out(LobbyScreen& lobby);
    static engine::Task<void> claim(AccountDialog& dialog, LobbyScreen& lobby, std::string username,
                                    std::string password);
    static engine::Task<void> remove(AccountDialog& dialog, LobbyScreen& lobby, std::string password);
};

}  // namespace varendali
