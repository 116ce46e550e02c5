// Entering the lobby: the account's profile file, the reconciliation with
// the server's copy, the season roll-over and the hub.

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "net/backend.h"
#include "net/backend_reply.h"
#include "tutorial/tutorial_coach.h"
#include "ui/lobby_hub.h"
#include "ui/lobby_screen.h"
#include "ui/login_screen.h"

namespace varendali {

using engine::Json;

void LobbyScreen::enter_from_login(const Json& reply) {
    // The form hands the reply over; the session becomes ours only now.
    if (!Backend::adopt_sign_in(reply)) return;
    if (_login) _login->queue_free();
    enter(false, BackendReply::data(reply));
}

void LobbyScreen::enter(bool offline, const Json& reply_data) {
    if (_hub) return;
    _offline = offline;
    const std::int64_t account = Backend::account_id();
    const std::string file = profile_file_for(account);
    const bool adopting = !offline && Backend::is_guest() && account > 0 &&
                          !engine::Files::exists(engine::Storage::file(file)) &&
                          engine::Files::exists(engine::Storage::file(PlayerProfile::SAVE_PATH));
    if (adopting) adopt_offline_guest_profile();
    PlayerProfile::set_save_path(file);
    _profile = PlayerProfile::load_or_create();
    if (adopting && _profile.file_name() == file) {
        // Played offline before this device had an account: that progress
        // is this account's now and wins over the server's fresh copy.
        _profile.reconciled = true;
        _profile.pending_sync = true;
    }
    if (!offline) reconcile_online(reply_data);
    if (_profile.roll_over_season()) _profile.save(!offline);
    build_hub();
}

// Moves the device's offline profile to the first guest account's file.
void LobbyScreen::adopt_offline_guest_profile() {
    const std::filesystem::path from = engine::Storage::file(PlayerProfile::SAVE_PATH);
    const std::filesystem::path to = engine::Storage::file(profile_file_for(Backend::account_id()));
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error)
        engine::log::warning("lobby", "could not move the offline profile to the new account: " + error.message());
}

void LobbyScreen::reconcile_online(const Json& reply_data) {
    switch (_profile.reconcile(reply_data)) {
        case PlayerProfile::Reconciled::UPLOAD_LOCAL: _profile.save(true); break;
        case PlayerProfile::Reconciled::APPLIED_SERVER_COPY:
            _profile.save(false);
            _profile.roll_over_day(true);
            break;
        case PlayerProfile::Reconciled::KEEP_LOCAL: break;
    }
    Backend::start_flush();
}

void LobbyScreen::build_hub() {
    auto& hub = add<LobbyHub>(*this);
    _hub = &hub;
    // The coach stays above the hub and its panels.
    if (_coach) move_child(*_coach, child_count() - 1);
}

}  // namespace varendali
