#pragma once
// FolkloreRoster is the table of folklore characters a seat can recruit into
// its party: their stats, their signature skill and the island each belongs
// to. The battle roster builds party members from it; the lobby, shop, skin
// panel, profile, seats, HUD and gear panel look characters up by id.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_move.h"
#include "battle/combatant.h"
#include "engine/core/math.h"

namespace varendali {

// One character; the empty record (no id) stands for "no such character".
// Its id is also the model id of its figure; names are shown as written.
struct CharacterRow {
    std::string id;
    std::string name;
    engine::Color tint;
    std::int64_t hp = 0;
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    std::int64_t speed = 0;
    std::string skill;
    std::int64_t power = 0;
    BattleMove::Effect effect = BattleMove::Effect::NONE;
    std::int64_t effect_power = 0;
    // Replaces SKILL_MP for this character's skill when set.
    std::optional<std::int64_t> mp_cost;
    // The island the character belongs to (BoardMaps::Island); -1 for none.
    int island = -1;

    bool empty() const { return id.empty(); }
};

class FolkloreRoster {
public:
    FolkloreRoster() = delete;

    // Full mana of every party member.
    static constexpr std::int64_t MEMBER_MP = 24;
    // Mana cost of every character skill.
    static constexpr std::int64_t SKILL_MP = 12;

    // The island characters, in island order.
    static const std::array<CharacterRow, 4> CHARACTERS;
    // The one character without an island.
    static const CharacterRow KUNTILANAK;
    // Known by id but offered nowhere yet.
    static const std::array<CharacterRow, 4> UPCOMING;

    // The island's character, or the empty record.
    static CharacterRow for_island(int island);
    // Searched in KUNTILANAK, the island characters, then the upcoming ones.
    static CharacterRow by_id(std::string_view id);
    // The island characters in island order, then "kuntilanak".
    static std::vector<std::string> launch_ids();
    // A new skill move of the character; nullptr for an unknown id.
    static std::shared_ptr<BattleMove> skill_move(std::string_view id);
    // A new fighter of the character with its bare stats and full mana;
    // nothing for an unknown id. The battle roster adds gear, mana and model.
    static std::optional<Combatant> combatant(std::string_view id, std::int64_t fighter_id, bool is_player);
};

}  // namespace varendali
