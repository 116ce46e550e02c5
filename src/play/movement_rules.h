#pragma once
// MovementRules are the rules a seat's leg is plotted by: which other players
// block the way, which nodes the seat may choose and at what cost, which route
// it then takes (round the blockers when the detour fits, else straight on up
// to the first blocker), what the travel dialog warns about, the pointer
// preview, a bot's candidate targets, the tutorial's suggested node and where
// the seats start.
//
// The match controller makes one on the spot for each question, from the
// board, the seats, whether it is peace and the active seat's points left;
// it reads them and changes nothing. Routes are node lists from the seat's
// node to the end of the leg, both included; their hops are their cost.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "board/board_graph.h"
#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "play/player_state.h"

namespace varendali {

// What the pointer shows while a human seat plots: the route to preview
// (empty to clear the preview) and the movement pips left after it.
struct PointerPreview {
    std::vector<int> route;
    int pips = 0;
};

class MovementRules {
public:
    // The seats of the match, index = seat number.
    using Seats = std::span<const std::unique_ptr<PlayerState>>;

    // The board and the seats must outlive the rules (they are made per question).
    MovementRules(const BoardGraph& graph, Seats players, bool peace, int moves_left);

    // Node to the seat standing there, for every other living seat (the later
    // seat when two share a node); none in peace or without a seat.
    NodeMap blockers_for(const PlayerState* seat) const;
    // Nodes the seat may choose this leg with their cost, its own node at 0:
    // first those reached without passing a blocker, then those behind one at
    // their plain distance.
    NodeMap reachable_for(const PlayerState& seat) const;
    std::vector<int> route_to(const PlayerState& seat, int target) const;
    // The travel dialog's warning when the route ends on a blocker, else empty.
    std::string route_warning(const PlayerState& seat, int target, const std::vector<int>& route) const;
    // The tile's name, the "on" word and the island's name.
    std::string node_description(int node) const;
    // reachable_for without the own node and without targets a blocker would cut short.
    NodeMap ai_options(const PlayerState& seat) const;
    // The node the tutorial points at for the seat plotting now when it is a
    // human seat (pass none otherwise): monster before town before the rest,
    // then the lowest cost, then the first found; -1 for none.
    int tutorial_suggestion(const PlayerState* plotting_human) const;
    // The preview for a pointer at a point in board space.
    PointerPreview pointer_preview(const PlayerState& seat, engine::Vec2 point, double radius) const;

    // One start node per seat, on plain nodes and shrines, as far apart as a
    // greedy walk over a shuffle of them manages.
    static std::vector<int> spawn_nodes(const BoardGraph& graph, int count, engine::Rng& rng);
    // The greedy walk: the first spacing of 3, 2, 1, 0 hops at which count
    // nodes can be taken in the candidates' order; empty when none does.
    static std::vector<int> spread_out(const BoardGraph& graph, const std::vector<int>& candidates, int count);

private:
    const PlayerState* seat_number(int seat) const;

    const BoardGraph& _graph;
    Seats _players;
    bool _peace;
    int _moves_left;
};

}  // namespace varendali
