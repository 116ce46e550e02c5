/*
 * Holds the character tables and turns their rows into moves and fighters. Lookups by island or id
 * return a copy of a row, or the empty record when nothing matches, and the builders test for that
 * before using it. combatant finds the row, copies its stats and calls skill_move, which finds the
 * same row again by id. The tables are constant, so changes to a built fighter never reach them.
 */
#include "battle/folklore_roster.h"

#include "board/board_maps.h"
#include "core/text.h"

namespace varendali {

namespace {
using Effect = BattleMove::Effect;
using Kind = BattleMove::Kind;
}  // namespace

// Values are positional and must follow the field order of CharacterRow. The std::nullopt in each
// row leaves the skill's cost to SKILL_MP.
const std::array<CharacterRow, 4> FolkloreRoster::CHARACTERS = {{
    {"malin_kundang", "Malin Kundang", engine::Color::hex("9a8c7a"), 90, 12, 6, 9, "Stone Curse", 9, Effect::STUN, 1,
     std::nullopt, BoardMaps::SUMATRA},
    {"gatotkaca", "Gatotkaca", engine::Color::hex("d4a017"), 89, 12, 7, 8, "Otot Kawat", 10, Effect::SHIELD, 3,
     std::nullopt, BoardMaps::JAVA},
    {"timun_mas", "Timun Mas", engine::Color::hex("d8b34a"), 77, 15, 5, 12, "Biji Ajaib", 12, Effect::GIANT_KILLER, 14,
     std::nullopt, BoardMaps::KALIMANTAN},
    {"nyi_roro_kidul", "Nyi Roro Kidul", engine::Color::hex("2f8f7f"), 80, 14, 5, 14, "Southern Tide", 7, Effect::SWEEP,
     0, std::nullopt, BoardMaps::PAPUA},
}};

// With island -1 and a place outside CHARACTERS, this row is out of for_island's reach, so by_id
// and launch_ids name it explicitly.
const CharacterRow FolkloreRoster::KUNTILANAK = {"kuntilanak",
                                                 "Kuntilanak",
                                                 engine::Color::hex("e8e8f0"),
                                                 75,
                                                 16,
                                                 4,
                                                 17,
                                                 "Wail",
                                                 10,
                                                 Effect::DRAIN,
                                                 50,
                                                 std::nullopt,
                                                 -1};

const std::array<CharacterRow, 4> FolkloreRoster::UPCOMING = {{
    {"pocong", "Pocong", engine::Color::hex("e6e2d8"), 86, 13, 5, 15, "Grave Hop", 13, Effect::EVADE, 1, std::nullopt,
     -1},
    {"wira_santika", "Wira Santika", engine::Color::hex("b5651d"), 89, 13, 5, 11, "Ikrar Setia", 10, Effect::RALLY, 3,
     std::nullopt, -1},
    {"genderuwo", "Genderuwo", engine::Color::hex("6b4c3b"), 90, 13, 5, 7, "Brute Grip", 13, Effect::RECOIL, 12,
     std::nullopt, -1},
    {"biwar", "Biwar", engine::Color::hex("c0794a"), 77, 15, 5, 12, "Dragon Spear", 12, Effect::GIANT_KILLER, 14,
     std::nullopt, -1},
}};

// Only CHARACTERS is searched, so passing -1 does not return one of the rows that have no island.
CharacterRow FolkloreRoster::for_island(int island) {
    for (const CharacterRow& row : CHARACTERS)
        if (row.island == island) return row;
    return {};
}

CharacterRow FolkloreRoster::by_id(std::string_view id) {
    if (id.empty()) return {};
    if (KUNTILANAK.id == id) return KUNTILANAK;
    for (const CharacterRow& row : CHARACTERS)
        if (row.id == id) return row;
    for (const CharacterRow& row : UPCOMING)
        if (row.id == id) return row;
    return {};
}

// Walks island numbers rather than table rows, so the order holds even if CHARACTERS is
// rearranged. Islands without a character give the empty record and are skipped; UPCOMING is left
// out.
std::vector<std::string> FolkloreRoster::launch_ids() {
    std::vector<std::string> ids;
    for (int island = 0; island < BoardMaps::ISLAND_COUNT; ++island) {
        CharacterRow row = for_island(island);
        if (!row.empty()) ids.push_back(row.id);
    }
    ids.push_back(KUNTILANAK.id);
    return ids;
}

std::shared_ptr<BattleMove> FolkloreRoster::skill_move(std::string_view id) {
    CharacterRow row = by_id(id);
    if (row.empty()) return nullptr;
    // No row sets its own cost at present, so each skill is created with 12, and a member's full
    // 24 mana pays for two uses.
    return BattleMove::create(Kind::SKILL, row.skill, row.power, false, -1, row.effect, row.effect_power,
                              row.mp_cost.value_or(SKILL_MP));
}

std::optional<Combatant> FolkloreRoster::combatant(std::string_view id, std::int64_t fighter_id, bool is_player) {
    CharacterRow row = by_id(id);
    if (row.empty()) return std::nullopt;
    Combatant fighter;
    fighter.id = fighter_id;
    fighter.display_name = row.name;
    fighter.tint = row.tint;
    fighter.model_id = row.id;
    fighter.max_hp = fighter.hp = row.hp;
    fighter.max_mp = fighter.mp = MEMBER_MP;
    fighter.attack = row.attack;
    fighter.defense = row.defense;
    fighter.speed = row.speed;
    fighter.is_player = is_player;
    // is_human simply follows is_player here; player_id, owner_id, level and gear keep their
    // Combatant defaults.
    fighter.is_human = is_player;
    // This order is the menu order: strike, skill, guard. skill_move cannot return nullptr here,
    // because row.id was just found by by_id.
    fighter.moves = {
        BattleMove::create(Kind::ATTACK, Text::of("MOVE_STRIKE"), 0),
        skill_move(row.id),
        BattleMove::create(Kind::DEFEND, Text::of("MOVE_GUARD"), 0),
    };
    return fighter;
}

}  // namespace varendali
