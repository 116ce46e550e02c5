/*
 * Builds fighters in two ways: from a seat's saved state, or from a creature row with fixed
 * numbers. For a seat, the hero is made first, because its item moves are then handed on to each
 * party member, and both draw attack and defense from the same stats function. Monsters and the
 * boss share one builder, where the row gives the looks and words and a flag picks the set of
 * numbers.
 */
#include "battle/battle_roster.h"

#include <algorithm>

#include "battle/folklore_roster.h"
#include "core/character_models.h"
#include "core/equipment.h"
#include "core/item_catalog.h"
#include "core/text.h"
#include "play/player_state.h"

namespace varendali {

namespace {
using Kind = BattleMove::Kind;
}  // namespace

BattleRoster::Stats BattleRoster::stats_of(const PlayerState& state, std::string_view member) {
    const GearBonus gear = Equipment::bonus(state.worn_by(member));
    // Level 1 adds no attack; a level 3 hero has 13 plus two level steps plus its gear. The
    // maximum HP is taken just as the state holds it, while a party member's gear HP is added to
    // its row below.
    if (member == PlayerState::AVATAR_KEY)
        return {PLAYER_ATTACK + (state.level - 1) * PlayerState::ATTACK_PER_LEVEL + gear.attack,
                PLAYER_DEFENSE + gear.defense, state.max_hp};
    // A character without a row counts nothing of its own.
    const CharacterRow row = FolkloreRoster::by_id(member);
    return {row.attack + gear.attack, row.defense + gear.defense, row.hp + gear.hp};
}

Combatant BattleRoster::from_player(const PlayerState& state, std::int64_t id, bool is_player) {
    Combatant hero;
    hero.id = id;
    hero.player_id = state.id;
    hero.display_name = state.display_name;
    hero.tint = state.tint;
    hero.model_id = state.model_for(CharacterModels::AVATAR);
    hero.max_hp = state.max_hp;
    // The hero enters with the HP and MP it has now, so earlier wounds carry over into the battle.
    hero.hp = state.hp;
    hero.max_mp = state.max_mp;
    hero.mp = state.mp;
    const Stats stats = stats_of(state, PlayerState::AVATAR_KEY);
    hero.attack = stats.attack;
    hero.defense = stats.defense;
    hero.level = state.level;
    hero.gear = state.gear();
    hero.speed = PLAYER_SPEED;
    hero.is_player = is_player;
    // The overlay goes into watch mode when no fighter in the battle carries this flag.
    hero.is_human = true;

    // A power of 0 leaves the strike at the hero's plain attack. The skill below adds 8 for 10 MP,
    // so a level 1 hero without gear strikes with 13 + 8 = 21.
    hero.moves.push_back(BattleMove::create(Kind::ATTACK, Text::of("MOVE_ATTACK"), 0));
    hero.moves.push_back(BattleMove::create(Kind::SKILL, Text::of("MOVE_KERIS"), KERIS_POWER, false, -1,
                                            BattleMove::Effect::NONE, 0, KERIS_MP));
    // Each restock adds one use: 2 + 3 restocks gives 5. Being an ITEM, this move also goes into
    // the party's common stock.
    hero.moves.push_back(
        BattleMove::create(Kind::ITEM, Text::of("MOVE_JAMU"), JAMU_POWER, true, JAMU_USES + state.restocks));
    // An entry that yields no move is skipped, so it leaves no empty pointer in the list.
    for (const auto& [item, count] : state.loadout)
        if (auto move = ItemCatalog::to_move(item, count)) hero.moves.push_back(std::move(move));
    hero.moves.push_back(BattleMove::create(Kind::DEFEND, Text::of("MOVE_DEFEND"), 0));
    hero.moves.push_back(BattleMove::create(Kind::FLEE, Text::of("MOVE_FLEE"), 0));
    return hero;
}

std::vector<Combatant> BattleRoster::party_for(const PlayerState& state, bool is_player) {
    std::vector<Combatant> party{from_player(state, 0, is_player)};
    // Holding the shared pointers here also keeps the items at hand when the party vector grows
    // and moves its fighters.
    std::vector<std::shared_ptr<BattleMove>> items;
    for (const auto& move : party.front().moves)
        if (move->kind == Kind::ITEM) items.push_back(move);

    for (const std::string& character : state.party) {
        // The id is the fighter's index in the vector. An unknown character is skipped without
        // using one up: if the first is unknown, the second gets id 1.
        auto member = FolkloreRoster::combatant(character, static_cast<std::int64_t>(party.size()), is_player);
        if (!member) continue;
        member->owner_id = state.id;
        member->model_id = state.model_for(character);
        // The stored MP is kept within the member's own range: below 0 becomes 0, and 25 with a
        // maximum of 20 becomes 20.
        member->mp =
            std::clamp<std::int64_t>(state.member_mp_of(character, FolkloreRoster::MEMBER_MP), 0, member->max_mp);
        const Stats stats = stats_of(state, character);
        member->attack = stats.attack;
        member->defense = stats.defense;
        // Unlike the hero, a member starts each battle with full HP, its gear's share included.
        member->max_hp = member->hp = stats.max_hp;
        member->gear = state.worn_by(character);
        // The side's one stock of items goes just before the member's guard.
        auto guard = member->moves.empty() ? member->moves.end() : std::prev(member->moves.end());
        // Strike, skill, guard with two items becomes strike, skill, item, item, guard. This
        // relies on the guard being the last move. An empty list uses end(), since stepping back
        // from it would be undefined, and the insert makes the iterator invalid.
        member->moves.insert(guard, items.begin(), items.end());
        party.push_back(std::move(*member));
    }
    return party;
}

// The two overloads differ only in how the row is found, by number or by name.
Combatant BattleRoster::monster(std::int64_t id, int region, engine::Rng& rng) {
    return creature(RegionalMonsters::for_region(region), id, false, rng);
}

Combatant BattleRoster::monster(std::int64_t id, std::string_view region, engine::Rng& rng) {
    return creature(RegionalMonsters::for_region(region), id, false, rng);
}

Combatant BattleRoster::boss(std::int64_t id, engine::Rng& rng) {
    return creature(RegionalMonsters::BOSS, id, true, rng);
}

Combatant BattleRoster::creature(const CreatureRow& row, std::int64_t id, bool is_boss, engine::Rng& rng) {
    Combatant fighter;
    fighter.id = id;
    fighter.display_name = row.name;
    fighter.tint = row.tint;
    fighter.model_id = "monster_" + row.id;
    // Every creature of a kind has the same numbers whatever its row: a monster's skill strikes
    // with 11 + 4 = 15, the boss's with 16 + 8 = 24.
    fighter.max_hp = fighter.hp = is_boss ? BOSS_HP : MONSTER_HP;
    fighter.attack = is_boss ? BOSS_ATTACK : MONSTER_ATTACK;
    fighter.defense = is_boss ? BOSS_DEFENSE : MONSTER_DEFENSE;
    fighter.speed = is_boss ? BOSS_SPEED : MONSTER_SPEED;
    // 20 MP pays for two skills at 10 each, unless some is regained.
    fighter.max_mp = fighter.mp = CREATURE_MP;
    fighter.language = row.language;
    // The opening line is the one thing drawn at random here, so the generator passed in decides
    // it.
    fighter.intro_line = RegionalMonsters::pick_intro(row, rng);
    fighter.defeat_line = row.defeat;
    fighter.is_boss = is_boss;
    // The row's own skill name is shown as it is; only the fallback goes through translation.
    const std::string skill = row.skill.empty() ? Text::of("MOVE_SAVAGE") : row.skill;
    fighter.moves = {
        BattleMove::create(Kind::ATTACK, Text::of("MOVE_STRIKE"), 0),
        BattleMove::create(Kind::SKILL, skill, is_boss ? BOSS_SKILL_POWER : MONSTER_SKILL_POWER, false, -1,
                           BattleMove::Effect::NONE, 0, CREATURE_SKILL_MP),
        BattleMove::create(Kind::DEFEND, Text::of("MOVE_BRACE"), 0),
    };
    return fighter;
}

}  // namespace varendali
