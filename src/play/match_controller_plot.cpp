// MatchController's legs: plotting, the bots' choice, the person's taps and
// keys, travel and landing, the plot clock, the movement rules it applies
// and what it publishes to the HUD.

#include <algorithm>

#include "audio/audio.h"
#include "core/game_input.h"
#include "core/text.h"
#include "engine/scene/awaitables.h"
#include "play/match_controller.h"
#include "play/simple_ai.h"
#include "tutorial/tutorial.h"

namespace varendali {

namespace {

// A route includes the node it starts from, so 3 nodes cost 2 points; an empty route costs 0.
int hops(const std::vector<int>& route) { return std::max(static_cast<int>(route.size()) - 1, 0); }

}  // namespace

// --- plotting -------------------------------------------------------------------------

void MatchController::start_plotting() {
    // Runs at the start of every leg, not just of every seat turn. run_leg comes straight here
    // while the mover has points left, so this check is what ends the match when a landing felled
    // the last opponent.
    if (check_match_over()) return;
    phase = Phase::PLOT;
    // Each leg gets the full clock, however much of it the leg before used up.
    _time_left = PLOT_SECONDS;
    _pending = -1;
    PlayerState* seat = active_player();
    if (!seat) return;
    seat->clear_plot();
    PlotMarks* marks = renderer.get();
    if (marks) {
        marks->set_preview_path({});
        NodeMap reach = reachable_for(*seat);
        // The seat's own node is no destination: staying is done by holding, and a tap on it
        // clears the selection.
        reach.erase(seat->node_id);
        marks->set_reachable(reach);
        marks->set_current_node(seat->node_id);
        marks->set_blocked(blockers_for(seat).keys());
    }
    // The pips would still show the last seat's preview.
    if (MatchHud* screen = hud.get()) screen->set_movement(moves_left, MOVEMENT_POINTS);
    publish();
    // A human seat gets no flow here; its leg begins from input or from the clock running out in
    // _process.
    if (!is_human_turn()) start(bot_think(engine::Weak<PlayerState>(seat)));
}

engine::Task<void> MatchController::bot_think(engine::Weak<PlayerState> seat) {
    co_await engine::delay(AI_THINK_SECONDS);
    PlayerState* bot = seat.get();
    // A new match, or a leg that moved on without this wait.
    if (!bot || phase != Phase::PLOT || active_player() != bot) co_return;
    const BoardGraph* board = graph.get();
    if (!board) co_return;
    std::vector<const PlayerState*> others;
    for (const auto& other : players)
        if (other.get() != bot) others.push_back(other.get());
    // The choice is drawn from ai_options, and getting the bot's own node back means it stays.
    const int target = SimpleAi::choose_target(*board, *bot, others, ai_options(*bot), is_peace(), _rng);
    if (target == bot->node_id) {
        hold_position();
        co_return;
    }
    // Bots take the same two steps as a person, so marks, sounds and costs are handled in one
    // place. The travel question is asked for human seats only, so nothing waits for an answer
    // here.
    select_target(target);
    confirm_selection();
}

void MatchController::select_target(int node) {
    PlayerState* seat = active_player();
    if (!seat || phase != Phase::PLOT) return;
    // An unreachable node also drops an earlier choice, so a stale target cannot be confirmed
    // afterwards.
    if (!reachable_for(*seat).contains(node)) {
        clear_selection();
        return;
    }
    _pending = node;
    const bool human = is_human_turn();
    if (human) Tutorial::complete("board_pick");
    Audio::play("ui_select");
    const std::vector<int> route = route_to(*seat, node);
    if (PlotMarks* marks = renderer.get()) marks->set_preview_path(route);
    if (MatchHud* screen = hud.get()) {
        // Only a preview: with 4 points and a route of 3 nodes the pips show 2, while moves_left
        // stays 4 until confirm_selection.
        screen->set_movement(moves_left - hops(route), MOVEMENT_POINTS);
        if (human)
            if (const BoardGraph* board = graph.get())
                screen->ask_travel(rules(*board).node_description(node), route_warning(*seat, node, route));
    }
    publish();
}

void MatchController::clear_selection() {
    if (!active_player() || phase != Phase::PLOT) return;
    _pending = -1;
    if (PlotMarks* marks = renderer.get()) marks->set_preview_path({});
    if (MatchHud* screen = hud.get()) {
        screen->hide_travel();
        screen->set_movement(moves_left, MOVEMENT_POINTS);
    }
    publish();
}

void MatchController::confirm_selection() {
    PlayerState* seat = active_player();
    if (!seat || phase != Phase::PLOT || _pending < 0) return;
    std::vector<int> route = route_to(*seat, _pending);
    // A route of fewer than two nodes goes nowhere, so no points are spent and the seat keeps
    // plotting.
    if (route.size() < 2) return;
    if (MatchHud* screen = hud.get()) screen->hide_travel();
    if (is_human_turn()) Tutorial::complete("board_go");
    // The route stops early on a blocker, so it may cost less than the target's distance.
    moves_left = std::max(moves_left - hops(route), 0);
    // run_leg reads the path from the seat, so it has to be stored before the flow starts.
    seat->plotted_path = std::move(route);
    _pending = -1;
    _holding = false;
    Audio::play("ui_confirm");
    start(run_leg(_match));
}

void MatchController::hold_position() {
    PlayerState* seat = active_player();
    if (!seat || phase != Phase::PLOT) return;
    // Giving up the remaining points is what makes run_leg end the seat turn after this leg.
    // Holding still runs a leg, so a node not yet resolved this turn gets its landing.
    moves_left = 0;
    _holding = true;
    seat->hold_position();
    start(run_leg(_match));
}

void MatchController::primary_action() {
    if (phase != Phase::PLOT || !is_human_turn()) return;
    if (_pending >= 0)
        confirm_selection();
    else
        hold_position();
}

// --- travel and landing -------------------------------------------------------------------

engine::Task<void> MatchController::run_leg(std::uint64_t match) {
    // Held weakly because begin may destroy the seat during any of the waits below. After the
    // travel and the landing both the match number and this link are tested before the seat is
    // touched again.
    engine::Weak<PlayerState> mover(active_player());
    if (!mover) co_return;
    phase = Phase::TRAVEL;
    clear_marks();
    publish();
    // The copy lives in this flow for the whole journey, independent of the seat's own plot.
    // Holding leaves just the node the seat stands on, so route.back() below has a value in either
    // case.
    std::vector<int> route = mover->plotted_path;
    if (route.empty()) route.push_back(mover->node_id);
    if (PlotMarks* marks = renderer.get()) marks->set_preview_path(route);
    SeatToken* token = token_of(mover->id);
    // Without a token or a board there is nothing to wait for and the seat lands immediately.
    if (const BoardGraph* board = graph.get(); token && board) {
        co_await token->travel_along(route, *board);
        if (match != _match || !mover) co_return;
    }
    if (PlotMarks* marks = renderer.get()) marks->set_preview_path({});

    phase = Phase::RESOLVE;
    // The seat changes node only on arrival; until then the rules and the other seats find it at
    // its starting point.
    mover->node_id = route.back();
    if (const BoardGraph* board = graph.get())
        mover->location_name = board->island_name(board->island_of(route.back()));
    publish();
    const int node = mover->node_id;
    // Holding after a leg that landed here resolves nothing more.
    if (_holding &&
        std::find(_resolved_this_turn.begin(), _resolved_this_turn.end(), node) != _resolved_this_turn.end()) {
        _summary.clear();
    } else if (EncounterResolver* landing = _resolver.get()) {
        co_await landing->resolve_landing(*mover, is_peace());
        if (match != _match || !mover) co_return;
        // Noted only after the landing has finished, and kept until the next seat turn begins.
        _resolved_this_turn.push_back(node);
        // The resolver is looked up afresh, as it may have gone during the wait.
        _summary = _resolver ? _resolver->last_summary : std::string();
    }
    _holding = false;
    publish();

    co_await engine::delay(RESOLVE_PAUSE);
    // Only the match number is tested here; a seat that is gone is caught below and ends the turn
    // like a fallen one.
    if (match != _match) co_return;
    const PlayerState* seat = mover.get();
    if (!seat || !seat->is_alive() || moves_left <= 0)
        end_seat_turn();
    else
        start_plotting();
}

// --- the plot clock and the person's input ------------------------------------------------

void MatchController::_process(double delta) {
    if (phase != Phase::PLOT || !is_human_turn()) return;
    // The clock stands still while the travel question is open, so reading it costs no time.
    if (const MatchHud* screen = hud.get(); screen && screen->is_asking_travel()) return;
    if (Tutorial::holds_clock()) return;
    const double before = _time_left;
    _time_left = std::max(_time_left - delta, 0.0);
    // Compares the time before and after the step so that the sound plays once, on the frame that
    // crosses 5 seconds. A step that goes straight to 0 plays none.
    if (before > WARNING_SECONDS && _time_left <= WARNING_SECONDS && _time_left > 0) Audio::play("timer_warn");
    publish();
    // Running out of time holds the seat; a pending target is not travelled to.
    if (_time_left <= 0) hold_position();
}

void MatchController::_unhandled_input(const engine::InputEvent& event) {
    if (phase != Phase::PLOT || !is_human_turn()) return;
    const std::int64_t intent = GameInput::intent_from(event);
    if (intent == GameInput::SELECT)
        press_at(GameInput::pointer_position(event));
    else if (intent == GameInput::END_TURN)
        primary_action();
    else if (event.type == engine::InputEvent::Type::MOUSE_MOTION && _pending < 0)
        preview_at(event.position);
}

void MatchController::press_at(engine::Vec2 screen_point) {
    const BoardGraph* board = graph.get();
    const PlayerState* seat = active_player();
    if (!board || !seat) return;
    // The point is converted first, so CLICK_RADIUS counts in board units and not in screen
    // pixels.
    const int node = board->node_at(to_board(screen_point), CLICK_RADIUS);
    if (node < 0 || node == seat->node_id)
        clear_selection();
    else if (node == _pending)
        confirm_selection();
    else
        select_target(node);
}

void MatchController::preview_at(engine::Vec2 screen_point) {
    const BoardGraph* board = graph.get();
    const PlayerState* seat = active_player();
    if (!board || !seat) return;
    // Leaves _pending and moves_left alone; only the drawn route and the pips change.
    const PointerPreview preview = rules(*board).pointer_preview(*seat, to_board(screen_point), CLICK_RADIUS);
    if (PlotMarks* marks = renderer.get()) marks->set_preview_path(preview.route);
    if (MatchHud* screen = hud.get()) screen->set_movement(preview.pips, MOVEMENT_POINTS);
}

engine::Vec2 MatchController::to_board(engine::Vec2 screen_point) const {
    return transform_in_layer().inverse().xform(screen_point);
}

// --- movement rules --------------------------------------------------------------------------

MovementRules MatchController::rules(const BoardGraph& board) const { return {board, players, is_peace(), moves_left}; }

// Like the wrappers after it, builds the rules from the current seats, peace and moves_left, so a
// result is stale once one of these changes. Without a board the answer is empty, which spares
// callers a check of their own.
NodeMap MatchController::blockers_for(const PlayerState* seat) const {
    const BoardGraph* board = graph.get();
    return board ? rules(*board).blockers_for(seat) : NodeMap{};
}

NodeMap MatchController::reachable_for(const PlayerState& seat) const {
    const BoardGraph* board = graph.get();
    return board ? rules(*board).reachable_for(seat) : NodeMap{};
}

std::vector<int> MatchController::route_to(const PlayerState& seat, int target) const {
    const BoardGraph* board = graph.get();
    return board ? rules(*board).route_to(seat, target) : std::vector<int>{};
}

std::string MatchController::route_warning(const PlayerState& seat, int target, const std::vector<int>& route) const {
    const BoardGraph* board = graph.get();
    return board ? rules(*board).route_warning(seat, target, route) : std::string();
}

NodeMap MatchController::ai_options(const PlayerState& seat) const {
    const BoardGraph* board = graph.get();
    return board ? rules(*board).ai_options(seat) : NodeMap{};
}

// Not const, unlike its neighbours, because drawing the nodes advances _rng.
std::vector<int> MatchController::spawn_nodes(int count) {
    const BoardGraph* board = graph.get();
    return board ? MovementRules::spawn_nodes(*board, count, _rng) : std::vector<int>{};
}

int MatchController::pending_target() const { return phase == Phase::PLOT && is_human_turn() ? _pending : -1; }

int MatchController::tutorial_suggestion() const {
    const BoardGraph* board = graph.get();
    if (!board) return -1;
    // Outside a human seat's plotting the rules are asked with a null seat.
    return rules(*board).tutorial_suggestion(phase == Phase::PLOT && is_human_turn() ? active_player() : nullptr);
}

// --- publishing ---------------------------------------------------------------------------------

void MatchController::publish() {
    // Sends the whole state for the current phase each time, so callers set their fields first and
    // publish last. _process calls it on every frame of a running human clock.
    MatchHud* screen = hud.get();
    if (!screen) return;
    screen->set_turn(turn);
    screen->set_players(players, _active);
    screen->set_own_status(own_state());
    const PlayerState* active = active_player();
    const std::string name = active ? active->display_name : std::string();
    switch (phase) {
        case Phase::PLOT:
            screen->set_phase(Text::of("PHASE_PLOTTING"));
            screen->set_location(name);
            // The clock counts down for human seats only, so during a bot's turn this stays at the
            // full 20 seconds.
            screen->set_timer(_time_left, PLOT_SECONDS, _time_left <= WARNING_SECONDS);
            screen->set_action_label(Text::of("ACTION_HOLD"));
            screen->set_hint(plot_hint());
            screen->set_busy(!is_human_turn());
            break;
        case Phase::TRAVEL:
            screen->set_phase(Text::of("PHASE_TRAVELLING"));
            screen->set_location(name);
            screen->set_timer(0, PLOT_SECONDS, false);
            screen->set_hint({});
            screen->set_busy(true);
            break;
        case Phase::RESOLVE:
            screen->set_phase(Text::of("PHASE_RESOLVING"));
            screen->set_location(name);
            screen->set_timer(0, PLOT_SECONDS, false);
            screen->set_hint(_summary);
            screen->set_busy(true);
            break;
        case Phase::FINISHED:
            screen->set_phase(Text::of("PHASE_MATCH_OVER"));
            // The closing summary takes the place that holds the active seat's name in the other
            // phases.
            screen->set_location(_summary);
            screen->set_timer(0, PLOT_SECONDS, false);
            screen->set_hint({});
            screen->set_busy(true);
            break;
    }
}

std::string MatchController::plot_hint() const {
    // Rounds 1 to 5 count the peace down from 5 to 1, round 6 announces the hunt in 6 rounds and
    // round 11 in 1; from round 12 the hint shows the damage instead.
    if (is_peace()) return Text::fill("HINT_PEACE", {peace_turns_left()});
    const std::int64_t severity = haunt_severity();
    if (severity > 0) return Text::fill("HINT_HUNT_ACTIVE", {severity});
    return Text::fill("HINT_HUNT_SOON", {std::max<std::int64_t>(HAUNT_FIRST_TURN - turn, 0)});
}

void MatchController::clear_marks() {
    // run_leg calls this before it draws the route being travelled, as the reverse order would
    // erase that route. The node -1 marks none as current.
    PlotMarks* marks = renderer.get();
    if (!marks) return;
    marks->set_reachable({});
    marks->set_preview_path({});
    marks->set_current_node(-1);
    marks->set_blocked({});
}

}  // namespace varendali
