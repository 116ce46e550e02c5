/*
 * Holds the archipelago board as constant tables and builds a new graph from them on each call,
 * owned by the caller. The order of the rows and of the build steps carries into the graph, where
 * it settles which of several equally short routes is returned.
 */
#include "board/board_maps.h"

namespace varendali {

namespace {
using K = TileType::Kind;
using B = BoardMaps;
}  // namespace

// Row order becomes the graph's node order, which node_ids reports and node_at uses to settle
// ties.
const std::array<BoardMaps::NodeRow, 28> BoardMaps::NODES = {{
    {0, 95, 135, K::SHRINE, B::SUMATRA},       {1, 160, 240, K::MONSTER, B::SUMATRA},
    {2, 240, 345, K::TOWN, B::SUMATRA},        {3, 310, 440, K::SHOP, B::SUMATRA},
    {4, 355, 512, K::NORMAL, B::JAVA},         {5, 440, 520, K::TOWN, B::JAVA},
    {6, 525, 520, K::MONSTER, B::JAVA},        {7, 612, 516, K::SHRINE, B::JAVA},
    {8, 696, 228, K::SHRINE, B::KALIMANTAN},   {9, 640, 245, K::MONSTER, B::KALIMANTAN},
    {10, 500, 300, K::NORMAL, B::KALIMANTAN},  {11, 620, 330, K::TOWN, B::KALIMANTAN},
    {12, 600, 400, K::SHOP, B::KALIMANTAN},    {13, 755, 285, K::NORMAL, B::SULAWESI},
    {14, 775, 375, K::NORMAL, B::SULAWESI},    {15, 740, 440, K::BOSS, B::SULAWESI},
    {16, 862, 258, K::TOWN, B::SULAWESI},      {17, 830, 430, K::NORMAL, B::SULAWESI},
    {18, 640, 565, K::SHOP, B::NUSA_TENGGARA}, {19, 760, 570, K::MONSTER, B::NUSA_TENGGARA},
    {20, 934, 580, K::TOWN, B::NUSA_TENGGARA}, {21, 990, 260, K::TOWN, B::MALUKU},
    {22, 980, 308, K::MONSTER, B::MALUKU},     {23, 1010, 400, K::SHOP, B::MALUKU},
    {24, 1320, 390, K::SHRINE, B::PAPUA},      {25, 1250, 420, K::MONSTER, B::PAPUA},
    {26, 1150, 350, K::TOWN, B::PAPUA},        {27, 1290, 478, K::SHOP, B::PAPUA},
}};

// Each pair joins two nodes of the same island.
const std::array<std::pair<int, int>, 22> BoardMaps::LAND_EDGES = {{
    {0, 1},   {1, 2},   {2, 3},              // Sumatra
    {4, 5},   {5, 6},   {6, 7},              // Jawa
    {8, 9},   {9, 11},  {10, 11}, {11, 12},  // Kalimantan
    {13, 14}, {13, 16}, {14, 15}, {14, 17},  // Sulawesi
    {18, 19}, {19, 20},                      // Nusa Tenggara
    {21, 22}, {22, 23},                      // Maluku
    {24, 25}, {25, 26}, {26, 27}, {25, 27},  // Papua
}};

// Each pair joins two different islands. Order matters: from 20 to 26, going by 23 or by 27 takes
// two hops, and 23 wins because its lane to 20 is linked first.
const std::array<std::pair<int, int>, 11> BoardMaps::SEA_LANES = {{
    {2, 10},
    {3, 12},
    {3, 4},
    {4, 12},
    {7, 18},
    {12, 13},
    {20, 17},
    {16, 21},
    {20, 23},
    {23, 26},
    {27, 20},
}};

std::unique_ptr<BoardGraph> BoardMaps::create_archipelago() {
    auto graph = std::make_unique<BoardGraph>();
    for (int island = 0; island < ISLAND_COUNT; ++island)
        graph->set_island_name(island, ISLAND_NAMES[static_cast<std::size_t>(island)]);
    for (const NodeRow& row : NODES) graph->add_node(row.id, {row.x, row.y}, row.kind, row.island);
    // Linking land first puts land neighbours ahead of sea ones: from 27 to 23 the route goes by
    // 26 rather than 20, though both take two hops.
    for (const auto& [a, b] : LAND_EDGES) graph->link(a, b, RouteType::Kind::LAND);
    for (const auto& [a, b] : SEA_LANES) graph->link(a, b, RouteType::Kind::SEA);
    return graph;
}

std::vector<int> BoardMaps::start_node_ids() { return {START_NODE_IDS.begin(), START_NODE_IDS.end()}; }

}  // namespace varendali
