// The matchmaking panel's requests: the ranked queue, parties, the poll,
// the start hold, Cancel and the local match against bots.

#include "audio/audio.h"
#include "core/player_profile.h"
#include "core/text.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "net/backend.h"
#include "net/backend_reply.h"
#include "net/match_invite.h"
#include "ui/login_screen.h"
#include "ui/matchmaking_panel.h"

namespace varendali {

using engine::Json;

namespace {

// Error codes that say the typed party code is at fault.
bool is_about_code(const std::string& code) {
    // These codes blame the typed code only when fail() is told the request was a join by code; a
    // "not_found" from the queue goes through the login screen's message table instead.
    return code == "party_not_found" || code == "invalid_code" || code == "party_full" || code == "not_found";
}

}  // namespace

// Passes an empty code, which join() reads as the ranked queue. _searching is raised before the
// request starts, so a second press returns at the guard; a running invite blocks it too, through
// _requesting.
void MatchmakingPanel::press_start() {
    if (_searching || _requesting) return;
    Audio::play("ui_confirm");
    _searching = true;
    set_searching_look(true);
    _detail->set_text(Text::of("MM_SEARCHING"));
    Node::start(join(_generation, {}));
}

void MatchmakingPanel::press_join() {
    if (_searching || _requesting) return;
    // An empty result has to stop here: handed on to join(), it would enter the ranked queue
    // instead of a party.
    const std::string code = clean_code(_code_entry->text());
    if (code.empty()) {
        Audio::play("denied");
        _detail->set_text(Text::of("MM_CODE_BAD"));
        return;
    }
    Audio::play("ui_confirm");
    _searching = true;
    set_searching_look(true);
    _detail->set_text(Text::of("MM_SEARCHING"));
    Node::start(join(_generation, code));
}

// Serves both the queue and a party code. The generation is the one at the press, so comparing it
// after the await tells whether this request still belongs to the panel's present opening.
engine::Task<void> MatchmakingPanel::join(std::uint64_t generation, std::string code) {
    _requesting = true;
    const std::int64_t stars = profile ? profile->rank_stars : 0;
    const bool by_code = !code.empty();
    // Two awaits, not one inside a conditional expression: the compiler frees
    // the chosen branch's result too early there.
    Json reply;
    if (by_code)
        reply = co_await Backend::party_join(code, stars);
    else
        reply = co_await Backend::queue_join(stars);
    if (!current(generation)) {
        // Cancelled meanwhile: a place won in the queue is given back at once.
        if (BackendReply::ok(reply)) co_await Backend::queue_leave();
        co_return;
    }
    // Cleared only after the generation check, because by the time an outdated reply arrives the
    // flag may belong to a newer request.
    _requesting = false;
    if (!BackendReply::ok(reply)) {
        fail(reply, by_code);
        co_return;
    }
    _state = "waiting";
    apply_status(BackendReply::data(reply));
    // The first reply may already say "matched"; begin_start() has then stopped the timer, and
    // starting it here would poll through the hold.
    if (!_starting) start_polling();
}

void MatchmakingPanel::press_invite() {
    if (_searching || _requesting) return;
    Audio::play("ui_confirm");
    Node::start(invite(_generation));
}

// Leaves _searching false: making a party code does not join the queue, so Start and Join work
// again once the reply is in.
engine::Task<void> MatchmakingPanel::invite(std::uint64_t generation) {
    _requesting = true;
    _invite->set_disabled(true);
    Json reply = co_await Backend::party_create();
    if (!current(generation)) co_return;
    _requesting = false;
    _invite->set_disabled(false);
    if (!BackendReply::ok(reply)) {
        fail(reply, false);
        co_return;
    }
    const Json data = BackendReply::data(reply);
    const std::string code = data.value("code", std::string());
    _code_label->set_text(code);
    _detail->set_text(Text::of("MM_INVITE_HINT"));
    engine::Clipboard::set_text(code);
}

// Asks once and applies the answer; _polling is true while the question is out.
engine::Task<void> MatchmakingPanel::poll(std::uint64_t generation) {
    _polling = true;
    Json reply = co_await Backend::queue_status();
    if (!current(generation)) co_return;
    _polling = false;
    // The state can change during the await. Once the start hold runs, a late error must not reach
    // fail(), which could replace the found match with an offline one.
    if (_starting || !_searching) co_return;
    if (!BackendReply::ok(reply)) {
        fail(reply, false);
        co_return;
    }
    apply_status(BackendReply::data(reply));
}

// A status that is not an object changes nothing. A missing or non-text state becomes "idle"; an
// unknown one is kept in _state and shows the searching text.
void MatchmakingPanel::apply_status(const Json& status) {
    if (!status.is_object()) return;
    auto it = status.find("state");
    _state = it != status.end() && it->is_string() ? it->get<std::string>() : "idle";
    if (_state == "matched") {
        found(status);
    } else if (_state == "waiting") {
        auto [others, seconds] = waiting_numbers(status);
        _detail->set_text(Text::fill("MM_WAITING", {others, seconds}));
    } else {
        _detail->set_text(Text::of("MM_SEARCHING"));
    }
}

void MatchmakingPanel::found(const Json& status) {
    MatchInvite::from_server(status);
    show_seats(MatchInvite::seats());
    _headline->set_text(Text::of("MM_FOUND_TITLE"));
    _detail->set_text(Text::fill("MM_FOUND", {MatchInvite::seats().size()}));
    begin_start();
}

void MatchmakingPanel::begin_start() {
    // One hold per match: a second call would start another flow and emit start_requested twice.
    if (_starting) return;
    _starting = true;
    stop_polling();
    Audio::play("turn_start");
    Node::start(hold_then_start(_generation));
}

engine::Task<void> MatchmakingPanel::hold_then_start(std::uint64_t generation) {
    co_await engine::delay(START_HOLD);
    // A Cancel, or a Cancel and a new opening, during the hold starts nothing.
    if (!current(generation)) co_return;
    // Hiding the panel also makes current() false, so replies still under way are dropped without
    // a new generation.
    set_visible(false);
    _start_requested.emit();
}

// Common end of a failed join, invite or poll. Offline is tested first because it goes on to a
// local match, while the other errors return the panel to its ready look.
void MatchmakingPanel::fail(const Json& reply, bool about_code) {
    stop_polling();
    const std::string code = Backend::error_code(reply);
    if (code == BackendReply::OFFLINE) {
        play_offline();
        return;
    }
    _searching = false;
    set_searching_look(false);
    if (code == BackendReply::UNAUTHORIZED) {
        Backend::clear_session();
        _signed_out.emit();
        return;
    }
    // A bad party code is the player's to fix; anything else is the server's.
    const bool code_fault = about_code && (is_about_code(code) || code.empty());
    _detail->set_text(Text::of(code_fault ? "MM_CODE_BAD" : LoginScreen::message_key_for(code)));
}

void MatchmakingPanel::play_offline() {
    // Match id -1: the board takes no names from it and keeps its own bots.
    std::vector<SeatRecord> seats = MatchInvite::offline_table(own_name());
    MatchInvite::set_local(-1, seats);
    // A failed invite can lead here with no search running, so the flag is set to block Start,
    // Join and Invite during the hold.
    _searching = true;
    show_seats(seats);
    _headline->set_text(Text::of("MM_FOUND_TITLE"));
    _detail->set_text(Text::fill("MM_FOUND", {seats.size()}));
    begin_start();
}

void MatchmakingPanel::press_cancel() {
    Audio::play("ui_back");
    // Raised first, so a join, poll or hold still waiting finds its number outdated when it
    // resumes.
    ++_generation;
    stop_polling();
    set_visible(false);
    _searching = _starting = _polling = _requesting = false;
    MatchInvite::clear();
    Node::start(leave());
}

// The reply is not looked at: closed is emitted once the request returns, whether or not the
// server accepted it.
engine::Task<void> MatchmakingPanel::leave() {
    co_await Backend::queue_leave();
    _closed.emit();
}

void MatchmakingPanel::start_polling() {
    if (_poll_timer) _poll_timer->start(POLL_SECONDS);
}

void MatchmakingPanel::stop_polling() {
    if (_poll_timer) _poll_timer->stop();
}

}  // namespace varendali
