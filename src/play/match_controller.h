#pragma once
// MatchController runs one board match from the first seat turn to the
// winner: the rounds and their rotating seat order, each seat's turn of 4
// movement points spent in one or more legs, the plot clock of a human seat,
// the bots' delayed choice, the token's travel, the resolution of every
// landing, the pause after it, the peace rounds, the haunting, the turn cap,
// eliminations, the standings and every update of the HUD.
//
// It is a 2D node in board space, a child of the board scene, which sets the
// fields below, connects the HUD's events to it and calls `begin` for every
// match. The movement rules it applies are MovementRules, made fresh for each
// question; landings go to its child EncounterResolver.
//
// Phases of each leg: PLOT -> (confirm or hold) -> TRAVEL -> (token arrives)
// -> RESOLVE -> (1 s) -> PLOT of the same seat while it lives and has points,
// else of the next living seat; FINISHED lasts until the next `begin`.
// Every wait (a bot's thought, a travel, a landing, the pause) is a flow of
// this node; a flow that finds another match begun when it resumes stops.
// The HUD, the renderer, the tokens and the services are optional and held
// as Weak links: without them the match still runs, silently.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/board_graph.h"
#include "engine/core/rng.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/render/canvas_item.h"
#include "play/battle_service.h"
#include "play/encounter_resolver.h"
#include "play/explore_service.h"
#include "play/match_hud.h"
#include "play/movement_rules.h"
#include "play/player_state.h"
#include "play/plot_marks.h"
#include "play/seat_token.h"
#include "play/town_service.h"

namespace varendali {

class MatchController : public engine::CanvasItem {
public:
    enum class Phase { PLOT = 0, TRAVEL = 1, RESOLVE = 2, FINISHED = 3 };

    static constexpr int MOVEMENT_POINTS = 4;
    static constexpr double PLOT_SECONDS = 20.0;
    static constexpr double WARNING_SECONDS = 5.0;
    static constexpr double CLICK_RADIUS = 30.0;
    static constexpr double RESOLVE_PAUSE = 1.0;
    static constexpr double AI_THINK_SECONDS = 0.55;
    static constexpr std::int64_t PEACE_TURNS = 5;
    static constexpr std::int64_t HAUNT_FIRST_TURN = 12;
    static constexpr std::int64_t HAUNT_STEP = 1;
    static constexpr std::int64_t MAX_TURNS = 40;
    // Seat colours by seat number, cycled.
    static constexpr std::array<const char*, 4> PLAYER_TINTS = {"ffd166", "e05263", "3fc1c9", "b085f5"};
    // Characters of a party drawn for a seat without one.
    static constexpr std::size_t DRAWN_PARTY = 2;
    static constexpr const char* LOG_TAG = "match";

    explicit MatchController(std::string name = "MatchController");

    // --- set by the board scene before `begin` ------------------------------
    engine::Weak<BoardGraph> graph;
    engine::Weak<PlotMarks> renderer;
    engine::Weak<MatchHud> hud;
    // Token i belongs to seat i.
    std::vector<engine::Weak<SeatToken>> tokens;
    engine::Weak<BattleService> battle_service;
    engine::Weak<TownService> town_service;
    engine::Weak<ExploreService> explore_service;
    // Seats the person plays; the first is the own seat.
    std::vector<int> human_seats{0};
    std::map<int, std::vector<std::string>> starting_parties;
    // Seats without a given party draw one.
    bool fill_missing_parties = false;
    // A seat without a name is "Player %d", counted from 1. Names are shown
    // as written, never used as formats.
    std::map<int, std::string> seat_names;

    // --- match state --------------------------------------------------------------
    // The seats, index = seat number; replaced at every `begin`.
    std::vector<std::unique_ptr<PlayerState>> players;
    Phase phase = Phase::PLOT;
    // The round number.
    std::int64_t turn = 1;
    int winner_id = -1;
    // The round number current when the match ended.
    std::int64_t finished_rounds = 0;
    // Movement points the active seat has left in this seat turn.
    int moves_left = MOVEMENT_POINTS;

    // --- operations -----------------------------------------------------------------
    // Starts a new match on the current fields.
    void begin();
    // The HUD's action button and the space key.
    void primary_action();
    // The travel dialog's yes: sets off toward the pending target.
    void confirm_selection();
    // The travel dialog's no.
    void clear_selection();
    void select_target(int node);
    // The seat stays where it is for the rest of its seat turn.
    void hold_position();

    bool is_peace() const { return turn <= PEACE_TURNS; }
    std::int64_t peace_turns_left() const;
    std::int64_t haunt_severity() const;
    PlayerState* active_player() const;
    bool is_human_turn() const;
    PlayerState* own_state() const;
    std::vector<PlayerState*> living_players() const;
    // Winner first, then the living by health (most first) and seat number,
    // then the eliminated, the last to fall first.
    std::vector<PlayerState*> standings() const;
    // 1-based place in the standings; the number of seats when absent.
    int placement_of(int seat) const;
    // While a human seat plots, else -1.
    int pending_target() const;
    int tutorial_suggestion() const;

    // --- movement rules, for the active seat's points ------------------------------
    NodeMap blockers_for(const PlayerState* seat) const;
    NodeMap reachable_for(const PlayerState& seat) const;
    std::vector<int> route_to(const PlayerState& seat, int target) const;
    std::string route_warning(const PlayerState& seat, int target, const std::vector<int>& route) const;
    NodeMap ai_options(const PlayerState& seat) const;
    std::vector<int> spawn_nodes(int count);

    // Created on the first `begin` and kept for later matches; nullptr before.
    EncounterResolver* resolver() const { return _resolver.get(); }
    // The source of spawns, drawn parties and the bots' jitter (tests seed it).
    engine::Rng& rng() { return _rng; }
    // Seconds left on the plot clock.
    double time_left() const { return _time_left; }
    // Shown after a landing and at the end.
    const std::string& summary() const { return _summary; }
    // Seat numbers, earliest elimination first.
    const std::vector<int>& elimination_order() const { return _elimination_order; }

    // Once when the match ends: the winner's seat, or -1.
    engine::Sink<int>& match_won() { return _match_won; }

protected:
    void _process(double delta) override;
    void _unhandled_input(const engine::InputEvent& event) override;

private:
    MovementRules rules(const BoardGraph& board) const;
    void create_resolver();
    void seat_players(const BoardGraph& board);
    void give_parties();
    void hand_over_to_resolver();

    void begin_round();
    void begin_seat_turn();
    void start_plotting();
    void pass_turn();
    void end_seat_turn();
    void apply_haunting();
    void lift_survivor(PlayerState& survivor);
    bool check_match_over();
    bool check_turn_cap();
    void finish(int winner, std::string summary, const char* log_format);
    PlayerState* strongest_living() const;

    engine::Task<void> bot_think(engine::Weak<PlayerState> seat);
    engine::Task<void> run_leg(std::uint64_t match);
    void start_leg();
    void press_at(engine::Vec2 screen_point);
    void preview_at(engine::Vec2 screen_point);
    engine::Vec2 to_board(engine::Vec2 screen_point) const;
    SeatToken* token_of(int seat) const;
    PlayerState* seat_number(int seat) const;
    bool is_human_seat(int seat) const;

    void publish();
    std::string plot_hint() const;
    void clear_marks();

    engine::Weak<EncounterResolver> _resolver;
    int _active = 0;
    int _round_starter = 0;
    std::vector<int> _round_order;
    std::size_t _order_position = 0;
    double _time_left = PLOT_SECONDS;
    int _pending = -1;
    std::string _summary;
    std::vector<int> _resolved_this_turn;
    bool _holding = false;
    std::vector<int> _elimination_order;
    // Counts matches, so that a flow of an earlier one stops when it resumes.
    std::uint64_t _match = 0;
    engine::Rng _rng;
    engine::Signal<int> _match_won;
};

}  // namespace varendali
