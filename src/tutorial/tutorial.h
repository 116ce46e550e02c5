#pragma once
// Tutorial remembers which of the eight one-time lessons the player has been
// taught, whether they skipped the tutorial, and which lesson a coach bubble
// shows now. The screens that own an action report it with `complete`; the
// game's clocks stand still while `holds_clock` is true.
//
// State is process-wide. It is read from the progress file (tutorial.cfg in
// the app's storage) before the first operation of a run, whatever that
// operation is (a skip or restart made before any query would otherwise
// be undone by the read that follows, or save a file without the steps
// done in earlier runs), and kept in memory afterwards; `complete`, `skip` and
// `restart` write it back whole and announce `changed`. A missing or
// unreadable file is a fresh tutorial; a failed write only logs, and the
// progress then holds for this run. Ids other than the eight STEPS that are
// read from the file are kept and written back but count for nothing.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace varendali {

class Tutorial {
public:
    // The event source of the tutorial; lives for the whole process.
    class Events {
    public:
        // After every complete that did something, every skip and every restart.
        engine::Sink<>& changed() { return _changed; }

    private:
        friend class Tutorial;
        engine::Signal<> _changed;
    };

    // In teaching order: when several targets are on screen the first wins.
    static constexpr std::array<std::string_view, 8> STEPS = {
        "lobby_play",   "board_pick",  "board_go",      "battle_attack",
        "battle_skill", "forest_move", "forest_action", "town_choose",
    };
    static constexpr std::string_view SAVE_PATH = "tutorial.cfg";  // in the app's storage
    static constexpr std::string_view SECTION = "tutorial";

    Tutorial() = delete;

    // Not skipped and not every step done.
    static bool is_running();
    static bool is_done(std::string_view step);
    // is_running and not is_done.
    static bool wants(std::string_view step);
    // For a wanted step of STEPS: marks it done, clears showing when it was
    // the step shown, saves and announces changed. Anything else is ignored.
    static void complete(std::string_view step);
    // Ends the tutorial for this and later runs; clears showing.
    static void skip();
    // Forgets every done step and the skip; clears showing.
    static void restart();
    // The step a coach bubble shows now ("" for none).
    static void set_showing(std::string_view step);
    static const std::string& showing();
    // True while a bubble shows and the tutorial runs.
    static bool holds_clock();

    static Events& events();

    // Forgets everything loaded and shown, so the next operation reads the
    // file again. Connections to `changed` stay.
    static void reset_for_tests();

private:
    static void ensure_loaded();
    static void save_and_announce();
};

}  // namespace varendali
