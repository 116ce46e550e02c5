#pragma once
// TileKind is what a landing on a board node does. It lives in core because
// the gear rule, below the board code, places gear by it; the board knows it
// as TileType::Kind.

namespace varendali {

enum class TileKind { NORMAL = 0, SHRINE = 1, TOWN = 2, SHOP = 3, MONSTER = 4, BOSS = 5 };

}  // namespace varendali
