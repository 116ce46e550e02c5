#pragma once
// BoardMaps holds the tables of the one archipelago the game is played on
// (seven islands, 28 nodes, land paths and sea lanes, start nodes and the
// boss node) and builds the match's BoardGraph from them.
//
// The island numbers also key the folklore characters, the regional monsters
// and the shop's island captions.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "board/board_graph.h"
#include "board/tile_type.h"

namespace varendali {

class BoardMaps {
public:
    BoardMaps() = delete;

    enum Island : int { SUMATRA = 0, JAVA = 1, KALIMANTAN = 2, SULAWESI = 3, NUSA_TENGGARA = 4, MALUKU = 5, PAPUA = 6 };
    static constexpr int ISLAND_COUNT = 7;

    // Shown as written, untranslated, in story lines, quest texts and the HUD.
    static constexpr std::array<const char*, ISLAND_COUNT> ISLAND_NAMES = {
        "Sumatra", "Jawa", "Kalimantan", "Sulawesi", "Nusa Tenggara", "Maluku", "Papua",
    };

    struct NodeRow {
        int id;
        float x;
        float y;
        TileType::Kind kind;
        int island;
    };
    static const std::array<NodeRow, 28> NODES;
    // In the order they are linked, each in the direction written.
    static const std::array<std::pair<int, int>, 22> LAND_EDGES;
    static const std::array<std::pair<int, int>, 11> SEA_LANES;
    // One shrine each on Sumatra, Jawa, Kalimantan and Papua; their count is
    // the number of seats of a match.
    static constexpr std::array<int, 4> START_NODE_IDS = {0, 7, 8, 24};
    static constexpr int BOSS_NODE_ID = 15;

    // A new graph: islands named, nodes added, land paths then sea lanes
    // linked, all in table order (which fixes every neighbour order).
    static std::unique_ptr<BoardGraph> create_archipelago();
    static std::vector<int> start_node_ids();
    static int boss_node_id() { return BOSS_NODE_ID; }
};

}  // namespace varendali
