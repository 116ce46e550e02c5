#pragma once
// PlotMarks are the marks a seat's plot leaves on the board drawing: the
// nodes it can reach with their costs, the route being previewed, the nodes
// other players block and the node where the seat stands. The board
// renderer implements it; the match controller sets every mark.
//
// Like MatchHud it is no Object itself: hold it as engine::Weak<PlotMarks>
// made from a Weak of the implementing node, and check it before use.

#include <vector>

#include "board/board_graph.h"

namespace varendali {

class PlotMarks {
public:
    virtual ~PlotMarks() = default;

    // Node to cost in movement points; empty clears the rings.
    virtual void set_reachable(const NodeMap& reachable) = 0;
    // From the seat's node to the target; fewer than two nodes draw no line.
    virtual void set_preview_path(const std::vector<int>& route) = 0;
    // -1 for none.
    virtual void set_current_node(int node) = 0;
    virtual void set_blocked(const std::vector<int>& nodes) = 0;

protected:
    PlotMarks() = default;
    PlotMarks(const PlotMarks&) = default;
    PlotMarks& operator=(const PlotMarks&) = default;
};

}  // namespace varendali
