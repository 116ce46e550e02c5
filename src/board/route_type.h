#pragma once
// RouteType names the two kinds of link on the board. Every link costs one
// movement point either way; the kind only decides whether a token walks or
// sails along it and how the board draws it.

namespace varendali {

class RouteType {
public:
    RouteType() = delete;

    enum class Kind { LAND = 0, SEA = 1 };
};

}  // namespace varendali
