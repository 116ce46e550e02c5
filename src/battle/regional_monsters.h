#pragma once
// RegionalMonsters is the table of creatures: the one that haunts each
// island's monster nodes, the boss, and a wild creature for wherever no
// island row applies, each with its colour, skill name and speech lines.
//
// The lines are written in the creature's own regional language and shown
// as written in every interface language.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/speech_line.h"
#include "engine/core/math.h"
#include "engine/core/rng.h"

namespace varendali {

// One creature; its figure's model id is "monster_" followed by its id.
struct CreatureRow {
    std::string id;
    std::string name;
    // The language its lines are written in; empty for none.
    std::string language;
    engine::Color tint;
    // Empty when the creature has no named skill.
    std::string skill;
    // Opening lines, one of which is said when a battle opens.
    std::vector<SpeechLine> lines;
    SpeechLine defeat;
    // The island it haunts (BoardMaps::Island); -1 for the boss and the wild one.
    int island = -1;

    bool empty() const { return id.empty(); }
};

class RegionalMonsters {
public:
    RegionalMonsters() = delete;

    // The island creatures in island order; Sulawesi has none, the boss's
    // node lies there.
    static const std::array<CreatureRow, 6> BY_ISLAND;
    static const CreatureRow BOSS;
    static const CreatureRow WILD;

    // The island's creature, or WILD.
    static CreatureRow for_island(int island);
    // By island number, or by island name as BoardMaps::ISLAND_NAMES writes
    // it (matched exactly); WILD for anything else.
    static CreatureRow for_region(int island);
    static CreatureRow for_region(std::string_view island_name);
    // One opening line drawn uniformly, or the empty line when it has none.
    static SpeechLine pick_intro(const CreatureRow& row, engine::Rng& rng = engine::Rng::shared());
};

}  // namespace varendali
