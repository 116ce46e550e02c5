#pragma once
// MatchmakingPanel is the lobby's way into a match: the ranked queue, a
// party by a five-character code, the four seats, the battle items for the
// match, and, when the server cannot be reached, a local match against
// three bots. Once a match is found it holds 1.2 seconds and asks the
// lobby to start (`start_requested`); Cancel leaves the queue (`closed`).
//
// States: hidden; ready (after `open`); searching (after Start or Join:
// polling once a second); found (the start hold); hidden again. Every
// opening and every Cancel begins a new generation: a reply or a hold
// that belongs to an earlier one is never applied (a join that comes back
// after Cancel is answered with a leave), so a panel closed and opened
// again never starts by itself. Requests are flows owned by the panel, and
// a button that starts one does nothing while it runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/io/json.h"
#include "engine/scene/canvas_layer.h"
#include "net/seat_record.h"

namespace engine {
class Button;
class Control;
class HBoxContainer;
class Label;
class LineEdit;
class Timer;
}  // namespace engine

namespace varendali {

class LoadoutBlock;
class PlayerProfile;
class SeatCard;

class MatchmakingPanel : public engine::CanvasLayer {
public:
    static constexpr int LAYER = 26;
    static constexpr double POLL_SECONDS = 1.0;
    static constexpr int SEATS = 4;
    static constexpr double START_HOLD = 1.2;
    static constexpr float EDGE = 30;
    static constexpr float VEIL_ALPHA = 0.9f;
    static constexpr int CODE_LENGTH = 5;

    MatchmakingPanel();
    ~MatchmakingPanel() override;

    // Set by the lobby before the first opening; the lobby outlives the panel.
    PlayerProfile* profile = nullptr;

    void open();
    // Shows seats for a picture of the panel; no request is made.
    void preview(const std::vector<SeatRecord>& seats, bool waiting);

    // The detail line for a "waiting" status: other players and seconds.
    static std::pair<std::int64_t, std::int64_t> waiting_numbers(const engine::Json& status);
    // The code as sent: trimmed and upper-cased; "" when it is too short.
    static std::string clean_code(std::string_view typed);

    bool is_searching() const { return _searching; }
    bool is_starting() const { return _starting; }
    const std::string& queue_state() const { return _state; }
    std::uint64_t generation() const { return _generation; }
    engine::Label& headline() const { return *_headline; }
    engine::Label& detail() const { return *_detail; }
    engine::Label& code_label() const { return *_code_label; }
    engine::LineEdit& code_entry() const { return *_code_entry; }
    engine::Button& start_button() const { return *_start; }
    engine::Button& cancel_button() const { return *_cancel; }
    engine::Button& invite_button() const { return *_invite; }
    engine::Button& join_button() const { return *_join; }
    LoadoutBlock& loadout() const { return *_loadout; }
    SeatCard& seat_card(int seat) const { return *_seat_cards.at(static_cast<std::size_t>(seat)); }

    engine::Sink<>& start_requested() { return _start_requested; }
    engine::Sink<>& closed() { return _closed; }
    // The server refused the session: the lobby sends the player to sign in again.
    engine::Sink<>& signed_out() { return _signed_out; }

private:
    // matchmaking_panel.cpp: the controls and their looks
    void build();
    void build_seats(engine::Control& column);
    void build_invite_row(engine::Control& column);
    void build_buttons(engine::Control& column);
    void set_searching_look(bool searching);
    void show_seats(const std::vector<SeatRecord>& seats);
    std::string own_name() const;

    // matchmaking_panel_flow.cpp: the requests
    void press_start();
    void press_invite();
    void press_join();
    void press_cancel();
    engine::Task<void> join(std::uint64_t generation, std::string code);
    engine::Task<void> invite(std::uint64_t generation);
    engine::Task<void> poll(std::uint64_t generation);
    engine::Task<void> hold_then_start(std::uint64_t generation);
    engine::Task<void> leave();
    void apply_status(const engine::Json& status);
    void found(const engine::Json& status);
    void begin_start();
    void fail(const engine::Json& reply, bool about_code);
    void play_offline();
    void start_polling();
    void stop_polling();
    bool current(std::uint64_t generation) const { return generation == _generation && is_visible(); }

    std::uint64_t _generation = 0;
    bool _searching = false;
    bool _polling = false;
    bool _starting = false;
    bool _requesting = false;
    std::string _state = "idle";
    engine::Weak<engine::Control> _root;
    engine::Weak<engine::Label> _headline;
    engine::Weak<engine::Label> _detail;
    std::vector<engine::Weak<SeatCard>> _seat_cards;
    engine::Weak<LoadoutBlock> _loadout;
    engine::Weak<engine::Control> _invite_row;
    engine::Weak<engine::Button> _invite;
    engine::Weak<engine::Label> _code_label;
    engine::Weak<engine::LineEdit> _code_entry;
    engine::Weak<engine::Button> _join;
    engine::Weak<engine::Button> _start;
    engine::Weak<engine::Button> _cancel;
    engine::Weak<engine::Timer> _poll_timer;
    engine::Signal<> _start_requested;
    engine::Signal<> _closed;
    engine::Signal<> _signed_out;
};

}  // namespace varendali
