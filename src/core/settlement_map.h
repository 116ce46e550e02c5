#pragma once
// SettlementMap is what the gear rule reads of a board: its nodes, the kind
// of each and the island it lies on. BoardGraph implements it, so the
// equipment catalog in core places gear without knowing the board code.

#include <vector>

#include "core/tile_kind.h"

namespace varendali {

class SettlementMap {
public:
    virtual ~SettlementMap() = default;

    // In the order the nodes were added.
    virtual std::vector<int> node_ids() const = 0;
    // NORMAL for an id that is not a node.
    virtual TileKind kind_of(int id) const = 0;
    // 0 for an id that is not a node.
    virtual int island_of(int id) const = 0;
};

}  // namespace varendali
