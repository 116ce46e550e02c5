#pragma once
// ServiceOffer is one line of a settlement's menu: what a seat standing in
// a town or shop may do there, its price and whether it may be chosen now.

#include <cstdint>
#include <string>

namespace varendali {

struct ServiceOffer {
    // "rest", "claim", "quest", "kopi", "gear:" + piece id, "equip",
    // "supplies" or "leave".
    std::string id;
    // Translated title and second line (the detail may be empty).
    std::string label;
    std::string detail;
    // Gold shown with the line; 0 for none.
    std::int64_t cost = 0;
    bool enabled = true;

    bool operator==(const ServiceOffer&) const = default;
};

}  // namespace varendali
