#pragma once
// ExploreResult is what a forest exploration reports when it ends. The
// exploration has already given the gold and items to the seat and taken
// any quest; the landing only tells the story of the finds from it.

#include <cstdint>
#include <string>
#include <vector>

namespace varendali {

struct ExploreResult {
    // Chests opened, 0 to 2.
    std::int64_t chests = 0;
    // Gold found in them, already in the seat's purse.
    std::int64_t gold = 0;
    // Item ids found, one per find in the order found, already carried.
    std::vector<std::string> items;
    // A quest was taken from the traveller.
    bool quest = false;
    // The player went for the creature; false when the clock ran out.
    bool engaged = false;
};

}  // namespace varendali
