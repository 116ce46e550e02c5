/*
 * The fakes turn the calls a match makes into public fields that tests read directly. Plain
 * setters keep the last value, while counters and lists such as story, travels and visits grow
 * with each call. Tokens and services are coroutines: a positive seconds suspends a trip or a
 * battle so that a test can look at it or free its owner, and 0 skips that delay. The battle, town
 * and explore fakes also change the state they are given, so the resolver carries on with real
 * results.
 */
#pragma once
// Stand-ins for the screens a match talks to (HUD, board marks, tokens and
// the three encounter services), recording what they were told. Each counts
// its suspended flows, so a test can see them destroyed with their owner.

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_controller.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/node.h"
#include "play/battle_service.h"
#include "play/encounter_resolver.h"
#include "play/explore_service.h"
#include "play/match_hud.h"
#include "play/player_state.h"
#include "play/plot_marks.h"
#include "play/seat_token.h"
#include "play/town_service.h"

namespace varendali::testing {

// Counts the frames of a flow that are alive (constructed, not yet unwound).
struct LiveFrame {
    // The counter belongs to the fake, which must outlive the frame. It drops when the coroutine's
    // locals are destroyed, whether the flow ran to its end or was thrown away while suspended.
    explicit LiveFrame(int& count) : _count(count) { ++_count; }
    ~LiveFrame() { --_count; }
    // A copy would lower the count a second time for one rise.
    LiveFrame(const LiveFrame&) = delete;
    LiveFrame& operator=(const LiveFrame&) = delete;

private:
    int& _count;
};

class FakeHud : public engine::Object, public MatchHud {
public:
    void set_turn(std::int64_t value) override {
        turn = value;
        // Only set_turn counts, so several setters called for one update do not inflate the
        // number.
        ++publishes;
    }
    void set_players(Seats players, int active_seat) override {
        seats = players.size();
        active = active_seat;
    }
    // A null status becomes -1, which differs from the -2 the field starts with when nothing was
    // ever set.
    void set_own_status(const PlayerState* own) override { own_seat = own ? own->id : -1; }
    void set_phase(const std::string& text) override { phase = text; }
    void set_location(const std::string& text) override { location = text; }
    void set_timer(double left, double total, bool warn) override {
        timer_left = left;
        timer_total = total;
        warning = warn;
    }
    void set_action_label(const std::string& text) override { action_label = text; }
    void set_hint(const std::string& text) override { hint = text; }
    void set_busy(bool value) override { busy = value; }
    void set_movement(int left, int total) override {
        pips_left = left;
        pips_total = total;
    }
    void ask_travel(const std::string& to, const std::string& warn) override {
        asking = true;
        destination = to;
        travel_warning = warn;
        ++travel_asks;
    }
    // The last destination and warning stay readable after the dialog closes; asking alone tells
    // whether it is open.
    void hide_travel() override { asking = false; }
    bool is_asking_travel() const override { return asking; }
    void clear_story() override { story.clear(); }
    void push_story(const std::string& line) override { story.push_back(line); }

    std::int64_t turn = 0;
    int publishes = 0;
    std::size_t seats = 0;
    int active = -1;
    int own_seat = -2;
    std::string phase, location, action_label, hint, destination, travel_warning;
    double timer_left = -1, timer_total = 0;
    bool warning = false, busy = false, asking = false;
    int pips_left = -1, pips_total = -1, travel_asks = 0;
    std::vector<std::string> story;
};

class FakeMarks : public engine::Object, public PlotMarks {
public:
    void set_reachable(const NodeMap& nodes) override { reachable = nodes; }
    void set_preview_path(const std::vector<int>& route) override { preview = route; }
    void set_current_node(int node) override { current = node; }
    void set_blocked(const std::vector<int>& nodes) override { blocked = nodes; }

    NodeMap reachable;
    std::vector<int> preview;
    // Starts at -2 because -1 is a value the match really sends when no node is current.
    int current = -2;
    std::vector<int> blocked;
};

// Travels in `seconds` (0: at once) and then stands on the route's end.
class FakeToken : public engine::Node, public SeatToken {
public:
    void set_tint(engine::Color value) override { tint = value; }
    void set_position(engine::Vec2 value) override { position = value; }
    void set_visible(bool value) override { visible = value; }
    engine::Task<void> travel_along(std::vector<int> route, const BoardGraph& graph) override {
        // Taken before the first wait, so the trip is counted for as long as it is suspended.
        LiveFrame frame(travelling);
        travels.push_back(route);
        // The route was passed by value and lives in this frame, but the graph is a reference and
        // must survive the wait. A route of one node goes nowhere and does not wait.
        if (seconds > 0 && route.size() >= 2) co_await engine::delay(seconds);
        // Set after the wait, so a token in mid-trip still reports its old position. The route
        // must not be empty.
        position = graph.position_of(route.back());
    }

    double seconds = 0;
    engine::Color tint;
    engine::Vec2 position;
    bool visible = false;
    std::vector<std::vector<int>> travels;
    int travelling = 0;
};

// Shows a battle: waits `seconds`, then either forces the outcome or lets
// the battle play itself out.
class FakeBattleService : public engine::Node, public BattleService {
public:
    // INITIATORS_FALL_IN_WIN: every foe and the initiating heroes fall, and
    // the initiators' party members win the fight.
    enum class Outcome { PLAYED, INITIATORS_WIN, INITIATOR_FLEES, INITIATORS_FALL_IN_WIN };

    engine::Task<void> run(BattleController& battle) override {
        LiveFrame frame(running);
        ++runs;
        // The battle is recorded before anything touches it. The lists are cleared first, so they
        // describe the latest battle, while runs counts them all.
        shown_interactive = battle.interactive();
        sides.clear();
        for (const Combatant& fighter : battle.combatants()) sides.push_back({fighter.id, fighter.is_player});
        first_moves.clear();
        if (!battle.combatants().empty())
            for (const auto& move : battle.combatants().front().moves) first_moves.push_back(move->display_name);
        // The battle may be freed during the wait, which would leave the reference parameter
        // dangling, so from here on it is reached through this weak handle.
        engine::Weak<BattleController> held(battle);
        if (seconds > 0) co_await engine::delay(seconds);
        if (!held) co_return;
        // Dropping the foes to 0 HP settles the fight before the automatic play at the end runs.
        // In INITIATORS_FALL_IN_WIN the fighters with a player_id of 0 or more fall too, leaving
        // party members with a negative one.
        if (outcome == Outcome::INITIATORS_WIN || outcome == Outcome::INITIATORS_FALL_IN_WIN)
            for (Combatant* foe : held->foes()) foe->hp = 0;
        if (outcome == Outcome::INITIATORS_FALL_IN_WIN)
            for (Combatant* fighter : held->party())
                if (fighter->player_id >= 0) fighter->hp = 0;
        if (outcome == Outcome::INITIATOR_FLEES) {
            // Connected before the turn begins, so the first request for a move is not missed. The
            // handler refers to held, which is declared earlier and so outlives the connection.
            engine::ScopedConnection asked =
                held->choice_required().connect([&held](Combatant& fighter, const BattleController::MoveList& moves) {
                    for (const auto& move : moves)
                        if (move->kind == BattleMove::Kind::FLEE && fighter.is_player) held->submit_move(move);
                });
            // Waits frame by frame until the flight ends the battle, checking the handle each time
            // because the battle can vanish between frames. It then returns without the automatic
            // play below.
            held->begin_interactive_turn();
            while (held && !held->finished()) co_await engine::next_frame();
            co_return;
        }
        held->resolve_automatically();
    }

    struct Side {
        std::int64_t id;
        bool is_player;
        // Lets a test compare the whole list of sides with an expected one.
        bool operator==(const Side&) const = default;
    };

    double seconds = 0;
    Outcome outcome = Outcome::PLAYED;
    int runs = 0;
    int running = 0;
    bool shown_interactive = false;
    std::vector<Side> sides;
    std::vector<std::string> first_moves;
};

class FakeTownService : public engine::Node, public TownService {
public:
    engine::Task<void> run(PlayerState& state, EncounterResolver& resolver, TileType::Kind kind,
                           bool watching) override {
        visits.push_back({state.id, kind, watching});
        // Applies the preset services in list order through the real resolver, so a test sees
        // their actual effect on the seat. An empty list is a visit without a purchase.
        for (const std::string& service : choices) resolver.apply_service(state, service);
        // Nothing is awaited here, and this statement is what makes the function a coroutine.
        co_return;
    }

    struct Visit {
        int seat;
        TileType::Kind kind;
        bool watching;
        bool operator==(const Visit&) const = default;
    };

    std::vector<std::string> choices;
    std::vector<Visit> visits;
};

// Hands over its finds as the forest would: already in the seat's purse.
class FakeExploreService : public engine::Node, public ExploreService {
public:
    engine::Task<ExploreResult> run(PlayerState& state, EncounterResolver&, Combatant& creature) override {
        creatures.push_back(creature.display_name);
        // The finds are booked here as well as returned: with 10 gold and finds of 5, the purse
        // holds 15 when the caller gets the result. Adding them again would pay twice.
        state.gold += finds.gold;
        // An item listed twice raises its count by two.
        for (const std::string& item : finds.items) state.loadout[item] += 1;
        // Returns a copy of the member, so the same finds are handed out on the next run.
        co_return finds;
    }

    ExploreResult finds;
    std::vector<std::string> creatures;
};

}  // namespace varendali::testing
