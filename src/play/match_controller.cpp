/*
 * Sets a match up and drives it between legs: seats, parties and resolver first, then rounds in
 * which the living seats take turns, until finish names a winner. Control comes back from a leg
 * through end_seat_turn, which passes the turn, lets the haunting strike when a round closes and
 * looks for an end. The order of steps matters throughout, because the haunting, the peace and the
 * turn cap all read turn, and the reachable nodes depend on moves_left. The queries at the end
 * read the same seats and hand out plain pointers into players, which the next begin replaces.
 */
#include "play/match_controller.h"

#include <algorithm>
#include <tuple>

#include "audio/audio.h"
#include "battle/folklore_roster.h"
#include "board/board_maps.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/awaitables.h"
#include "play/simple_ai.h"

namespace varendali {

namespace {

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

MatchController::MatchController(std::string name) : engine::CanvasItem(std::move(name)) {}

// --- match start -------------------------------------------------------------------

void MatchController::begin() {
    const BoardGraph* board = graph.get();
    if (!board) {
        engine::log::error(LOG_TAG, "A match cannot begin without a board graph.");
        return;
    }
    // A leg or pause still waiting from the last match compares this number when it resumes.
    // Raising it first makes that flow stop instead of moving one of the new seats.
    ++_match;
    create_resolver();
    phase = Phase::PLOT;
    finished_rounds = 0;
    _elimination_order.clear();
    for (const auto& token : tokens)
        if (SeatToken* shown = token.get()) shown->set_visible(true);
    players.clear();
    seat_players(*board);
    give_parties();
    turn = 1;
    _active = 0;
    _summary.clear();
    winner_id = -1;
    hand_over_to_resolver();
    _round_starter = 0;
    if (MatchHud* screen = hud.get()) {
        screen->clear_story();
        for (const auto& seat : players)
            screen->push_story(Text::fill("STORY_WAKES", {seat->display_name, seat->location_name}));
    }
    // moves_left must be full again before start_plotting, which works out the reachable nodes
    // from it. With one seat or none, start_plotting ends the match at once.
    begin_round();
    begin_seat_turn();
    start_plotting();
}

void MatchController::create_resolver() {
    // One resolver serves all matches, so its signals are connected once; connecting them at every
    // begin would push each story line several times.
    if (_resolver) return;
    EncounterResolver& created = add<EncounterResolver>("EncounterResolver");
    _resolver.reset(&created);
    created.player_eliminated().connect(*this, [this](int seat) {
        // A seat is recorded once, so its index in the list is its place in the order of falling,
        // which standings relies on.
        if (!contains(_elimination_order, seat)) _elimination_order.push_back(seat);
    });
    created.logged().connect(*this, [this](const std::string& line) {
        if (MatchHud* screen = hud.get()) screen->push_story(line);
    });
}

void MatchController::seat_players(const BoardGraph& board) {
    // The match gets one seat per node returned, whatever number was asked for; no nodes means no
    // seats.
    const std::vector<int> spawns = spawn_nodes(static_cast<int>(BoardMaps::START_NODE_IDS.size()));
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        const int number = static_cast<int>(i);
        auto name = seat_names.find(number);
        auto seat = std::make_unique<PlayerState>(
            number, name != seat_names.end() ? name->second : engine::str_format("Player %d", number + 1),
            engine::Color::hex(PLAYER_TINTS[i % PLAYER_TINTS.size()]), spawns[i]);
        seat->location_name = board.island_name(board.island_of(seat->node_id));
        if (SeatToken* token = token_of(number)) {
            token->set_tint(seat->tint);
            token->set_position(board.position_of(seat->node_id));
        }
        players.push_back(std::move(seat));
    }
}

void MatchController::give_parties() {
    if (fill_missing_parties) _rng.randomize();
    for (const auto& seat : players) {
        // A given party wins over a drawn one; with neither, the seat keeps what it was created
        // with.
        auto given = starting_parties.find(seat->id);
        if (given != starting_parties.end()) {
            seat->set_party(given->second);
        } else if (fill_missing_parties) {
            // Each seat shuffles on its own: bots may repeat another seat's characters.
            std::vector<std::string> ids = FolkloreRoster::launch_ids();
            _rng.shuffle(ids);
            if (ids.size() > DRAWN_PARTY) ids.resize(DRAWN_PARTY);
            seat->set_party(ids);
        }
    }
}

void MatchController::hand_over_to_resolver() {
    // Must follow seat_players, since the resolver outlives a match and would otherwise keep links
    // to the replaced seats. This class hands the fields over only here, so a service set in
    // mid-match waits for the next begin.
    EncounterResolver* landing = _resolver.get();
    if (!landing) return;
    landing->graph = graph;
    landing->players.clear();
    for (const auto& seat : players) landing->players.emplace_back(seat.get());
    landing->tokens = tokens;
    landing->battle_service = battle_service;
    landing->town_service = town_service;
    landing->explore_service = explore_service;
    landing->human_seats = human_seats;
}

// --- rounds and seat turns -------------------------------------------------------------

void MatchController::begin_round() {
    // With 4 seats and starter 2 the order becomes 2, 3, 0, 1. Eliminated seats stay in it;
    // pass_turn steps over them.
    _round_order.clear();
    const std::size_t seats = players.size();
    for (std::size_t k = 0; k < seats; ++k)
        _round_order.push_back(static_cast<int>((static_cast<std::size_t>(_round_starter) + k) % seats));
    _order_position = 0;
    if (!_round_order.empty()) _active = _round_order.front();
}

void MatchController::begin_seat_turn() {
    moves_left = MOVEMENT_POINTS;
    _resolved_this_turn.clear();
    _holding = false;
    if (PlayerState* seat = active_player()) seat->rested_this_turn = false;
    Audio::play("turn_start");
}

void MatchController::pass_turn() {
    const std::size_t seats = players.size();
    if (seats == 0) return;
    // One step more than the seats reaches every seat once, across a round's end.
    for (std::size_t step = 0; step <= seats; ++step) {
        ++_order_position;
        if (_order_position >= _round_order.size()) {
            // The round number rises before the haunting because haunt_severity reads it: entering
            // round 12 already costs 1 HP. The starter then moves on by one, so the order 0, 1, 2,
            // 3 is followed by 1, 2, 3, 0.
            ++turn;
            apply_haunting();
            _round_starter = static_cast<int>((static_cast<std::size_t>(_round_starter) + 1) % seats);
            begin_round();
        } else {
            _active = _round_order[_order_position];
        }
        // Looked up after the haunting, which may just have felled the seat whose turn it would
        // be.
        const PlayerState* seat = active_player();
        if (seat && seat->is_alive()) return;
    }
}

void MatchController::end_seat_turn() {
    // The landing may have left a single seat, so the end is checked before the turn passes; the
    // haunting may do the same, so it is checked again afterwards. The cap comes last, so a sole
    // survivor wins as such and not on health.
    if (check_match_over()) return;
    pass_turn();
    if (check_match_over() || check_turn_cap()) return;
    begin_seat_turn();
    start_plotting();
}

void MatchController::apply_haunting() {
    const std::int64_t severity = haunt_severity();
    if (severity <= 0) return;
    engine::log::info(LOG_TAG, engine::str_format("[Kuntilanak] round %lld - her cry takes %lld from everyone",
                                                  static_cast<long long>(turn), static_cast<long long>(severity)));
    Audio::play("haunt");
    // Must be picked before the damage: afterwards nobody may be left to pick from.
    PlayerState* strongest = strongest_living();
    EncounterResolver* landing = _resolver.get();
    for (const auto& seat : players) {
        if (!seat->is_alive()) continue;
        // Falls enter _elimination_order only through the resolver's signal, so the plain damage
        // below records none.
        if (landing)
            landing->damage(*seat, severity, "Kuntilanak");
        else
            seat->apply_damage(severity);
    }
    if (strongest && living_players().empty()) lift_survivor(*strongest);
}

// The hunt never takes the last of them at once: the strongest comes back.
void MatchController::lift_survivor(PlayerState& survivor) {
    survivor.hp = 1;
    std::erase(_elimination_order, survivor.id);
    // Its token was hidden with its fall; it stands on the board again.
    if (SeatToken* token = token_of(survivor.id)) token->set_visible(true);
    const std::string line =
        engine::str_format("[Kuntilanak] %s outlasts the hunt on 1 HP", survivor.display_name.c_str());
    // Also to the feed, whose last line would otherwise call the winner out.
    if (EncounterResolver* landing = _resolver.get())
        landing->log_story(line);
    else
        engine::log::info(LOG_TAG, line);
}

// Only a strictly higher health replaces the best so far, so a tie goes to the lower seat number.
// Null when nobody lives.
PlayerState* MatchController::strongest_living() const {
    PlayerState* best = nullptr;
    for (const auto& seat : players)
        if (seat->is_alive() && (!best || seat->hp > best->hp)) best = seat.get();
    return best;
}

// --- the end ---------------------------------------------------------------------------------

bool MatchController::check_match_over() {
    // More than a query: with one seat or none left it ends the match itself. The early return
    // keeps finish, and with it match_won, from running twice.
    if (phase == Phase::FINISHED) return true;
    const std::vector<PlayerState*> living = living_players();
    if (living.size() > 1) return false;
    if (living.empty())
        finish(-1, "no survivors", "[Match] over - ");
    else
        finish(living.front()->id, engine::str_format("%s wins", living.front()->display_name.c_str()),
               "[Match] over - ");
    return true;
}

bool MatchController::check_turn_cap() {
    if (phase == Phase::FINISHED) return true;
    // Round 40 is still played in full. The cap falls on entering round 41, after that round's
    // haunting has struck, so the health compared here already includes its damage.
    if (turn <= MAX_TURNS) return false;
    const PlayerState* best = strongest_living();
    finish(best ? best->id : -1,
           best ? engine::str_format("%s wins on health at the turn cap", best->display_name.c_str())
                : std::string("no survivors"),
           "[Match] turn cap reached - ");
    return true;
}

void MatchController::finish(int winner, std::string summary, const char* log_prefix) {
    // Phase, winner and summary are all set before match_won goes out, so a listener that asks for
    // the standings or the summary gets the final ones.
    phase = Phase::FINISHED;
    finished_rounds = turn;
    winner_id = winner;
    _summary = std::move(summary);
    engine::log::info(LOG_TAG, log_prefix + _summary);
    clear_marks();
    _match_won.emit(winner);
    publish();
}

// --- queries -----------------------------------------------------------------------------------

std::int64_t MatchController::peace_turns_left() const { return std::max<std::int64_t>(PEACE_TURNS - turn + 1, 0); }

// Round 11 gives 0, round 12 gives 1 and round 15 gives 4; the damage grows by HAUNT_STEP each
// round.
std::int64_t MatchController::haunt_severity() const {
    return std::max<std::int64_t>(turn - HAUNT_FIRST_TURN + 1, 0) * HAUNT_STEP;
}

// Null for a number outside the seats, including -1, which stands for no winner; callers have to
// check.
PlayerState* MatchController::seat_number(int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= players.size()) return nullptr;
    return players[static_cast<std::size_t>(seat)].get();
}

PlayerState* MatchController::active_player() const { return seat_number(_active); }

bool MatchController::is_human_seat(int seat) const { return contains(human_seats, seat); }

bool MatchController::is_human_turn() const { return active_player() && is_human_seat(_active); }

PlayerState* MatchController::own_state() const {
    return human_seats.empty() ? nullptr : seat_number(human_seats.front());
}

std::vector<PlayerState*> MatchController::living_players() const {
    std::vector<PlayerState*> living;
    for (const auto& seat : players)
        if (seat->is_alive()) living.push_back(seat.get());
    return living;
}

std::vector<PlayerState*> MatchController::standings() const {
    // Builds a sort key in which smaller ranks better; the seat number comes last, so no two seats
    // compare equal.
    auto key = [this](const PlayerState* seat) {
        auto fallen = std::find(_elimination_order.begin(), _elimination_order.end(), seat->id);
        // Seats out without a recorded fall rank after those with one.
        const auto order = fallen == _elimination_order.end()
                               ? std::int64_t{-1}
                               : static_cast<std::int64_t>(fallen - _elimination_order.begin());
        const bool alive = seat->is_alive();
        // Health and fall index are negated so that more health and a later fall sort first. Say
        // seat 3 won, seat 1 lives with 7 HP, and seat 2 fell before seat 0: the third parts are
        // -7 for seat 1, -1 for seat 0 and 0 for seat 2, so the ranking is 3, 1, 0, 2. An
        // unrecorded fall gives +1 and lands behind them.
        return std::make_tuple(seat->id == winner_id ? 0 : 1, alive ? 0 : 1, alive ? -seat->hp : -order, seat->id);
    };
    std::vector<PlayerState*> ranked;
    for (const auto& seat : players) ranked.push_back(seat.get());
    std::sort(ranked.begin(), ranked.end(),
              [&key](const PlayerState* a, const PlayerState* b) { return key(a) < key(b); });
    return ranked;
}

int MatchController::placement_of(int seat) const {
    const std::vector<PlayerState*> ranked = standings();
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i]->id == seat) return static_cast<int>(i) + 1;
    return static_cast<int>(players.size());
}

SeatToken* MatchController::token_of(int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= tokens.size()) return nullptr;
    return tokens[static_cast<std::size_t>(seat)].get();
}

}  // namespace varendali
