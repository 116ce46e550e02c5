#pragma once
// SeatToken is a seat's piece on the board as the match moves it: coloured
// with the seat's tint, placed on a node, hidden when the seat falls, and
// walked or sailed along each leg's route. The player token implements it;
// a match without tokens skips the travel animation.
//
// No Object itself: the match holds engine::Weak<SeatToken> made from a Weak
// of the implementing node, and checks it before every use.

#include <vector>

#include "board/board_graph.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace varendali {

class SeatToken {
public:
    virtual ~SeatToken() = default;

    virtual void set_tint(engine::Color tint) = 0;
    // A point in board space.
    virtual void set_position(engine::Vec2 position) = 0;
    virtual void set_visible(bool visible) = 0;
    // Moves the token along the route (the first node is where it stands)
    // and completes on the last; a route of fewer than two nodes completes
    // at once. The graph is the board's, which outlives every travel.
    [[nodiscard]] virtual engine::Task<void> travel_along(std::vector<int> route, const BoardGraph& graph) = 0;

protected:
    SeatToken() = default;
    SeatToken(const SeatToken&) = default;
    SeatToken& operator=(const SeatToken&) = default;
};

}  // namespace varendali
