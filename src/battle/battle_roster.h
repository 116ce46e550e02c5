#pragma once
// BattleRoster turns the board's state into fighters: a seat's hero and its
// folklore party from its PlayerState, with stats raised by level and worn
// gear and moves from the seat's supplies and item loadout; and the monster
// of an island, or the boss, from the creature tables.
//
// Every battle gets fresh fighters and moves, so every battle starts again
// from the seat's loadout counts and supplies; the hero's item moves are the
// very objects its party members use, one common stock per side.

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/combatant.h"
#include "battle/regional_monsters.h"
#include "engine/core/rng.h"

namespace varendali {

class PlayerState;

class BattleRoster {
public:
    BattleRoster() = delete;

    static constexpr std::int64_t PLAYER_ATTACK = 13;
    static constexpr std::int64_t PLAYER_DEFENSE = 4;
    static constexpr std::int64_t PLAYER_SPEED = 12;
    static constexpr std::int64_t KERIS_POWER = 8;
    static constexpr std::int64_t KERIS_MP = 10;
    static constexpr std::int64_t JAMU_POWER = 34;
    static constexpr std::int64_t JAMU_USES = 2;
    static constexpr std::int64_t MONSTER_HP = 70;
    static constexpr std::int64_t MONSTER_ATTACK = 11;
    static constexpr std::int64_t MONSTER_DEFENSE = 3;
    static constexpr std::int64_t MONSTER_SPEED = 9;
    static constexpr std::int64_t BOSS_HP = 150;
    static constexpr std::int64_t BOSS_ATTACK = 16;
    static constexpr std::int64_t BOSS_DEFENSE = 6;
    static constexpr std::int64_t BOSS_SPEED = 11;
    static constexpr std::int64_t CREATURE_MP = 20;
    static constexpr std::int64_t CREATURE_SKILL_MP = 10;
    static constexpr std::int64_t MONSTER_SKILL_POWER = 4;
    static constexpr std::int64_t BOSS_SKILL_POWER = 8;

    // A member's battle stats: base values plus what it wears.
    struct Stats {
        std::int64_t attack = 0;
        std::int64_t defense = 0;
        std::int64_t max_hp = 0;
        bool operator==(const Stats&) const = default;
    };

    // The hero (id 0), then one fighter per known party member (ids 1, 2).
    static std::vector<Combatant> party_for(const PlayerState& state, bool is_player = true);
    static Combatant from_player(const PlayerState& state, std::int64_t id, bool is_player = true);
    // The monster of an island given by number or by name; WILD otherwise.
    static Combatant monster(std::int64_t id, int region = -1, engine::Rng& rng = engine::Rng::shared());
    static Combatant monster(std::int64_t id, std::string_view region, engine::Rng& rng = engine::Rng::shared());
    static Combatant boss(std::int64_t id, engine::Rng& rng = engine::Rng::shared());
    // `member` is "avatar" for the hero, else a character id.
    static Stats stats_of(const PlayerState& state, std::string_view member);

private:
    static Combatant creature(const CreatureRow& row, std::int64_t id, bool is_boss, engine::Rng& rng);
};

}  // namespace varendali
