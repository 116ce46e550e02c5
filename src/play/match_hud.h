#pragma once
// MatchHud is the match's face on screen: every change of a board match
// reaches the person through these setters, and the travel dialog is asked
// and read through them. The board HUD implements it; a match without one
// publishes nothing.
//
// The interface is no Object of its own, so that a node can implement it.
// The match controller holds it as engine::Weak<MatchHud> made from a Weak
// of the implementing object (`controller.hud = engine::Weak<BoardHud>(hud)`)
// and checks it before every call.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace varendali {

class PlayerState;

class MatchHud {
public:
    // The seats of the match, index = seat number.
    using Seats = std::span<const std::unique_ptr<PlayerState>>;

    virtual ~MatchHud() = default;

    virtual void set_turn(std::int64_t turn) = 0;
    // Rebuilds the players drawer; the seats are only read during the call.
    virtual void set_players(Seats players, int active_seat) = 0;
    // The own seat's level, mana, gold, gear and quests; nullptr for none.
    virtual void set_own_status(const PlayerState* own) = 0;
    // Translated phase line under the seat's name.
    virtual void set_phase(const std::string& text) = 0;
    // The active seat's name, or the match summary at the end.
    virtual void set_location(const std::string& text) = 0;
    virtual void set_timer(double seconds_left, double seconds_total, bool warning) = 0;
    virtual void set_action_label(const std::string& text) = 0;
    virtual void set_hint(const std::string& text) = 0;
    virtual void set_busy(bool busy) = 0;
    // The movement pips: points left of points in all.
    virtual void set_movement(int left, int total) = 0;
    // Shows the travel dialog; the warning may be empty.
    virtual void ask_travel(const std::string& destination, const std::string& warning) = 0;
    virtual void hide_travel() = 0;
    // True while the travel dialog shows (the plot clock stands still).
    virtual bool is_asking_travel() const = 0;
    virtual void clear_story() = 0;
    // One story line, tag in brackets first ("[Coins] ...").
    virtual void push_story(const std::string& line) = 0;

protected:
    MatchHud() = default;
    MatchHud(const MatchHud&) = default;
    MatchHud& operator=(const MatchHud&) = default;
};

}  // namespace varendali
