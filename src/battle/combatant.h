#pragma once
// Combatant is one fighter of a battle: a seat's hero, a folklore party
// member, a monster or the boss. It keeps the rules that concern a single
// fighter (the damage of a strike, taking damage, healing, paying for a move
// and counting its statuses down); who acts and what a move does to the
// field is the battle controller's.
//
// Fighters are made fresh for every battle by the rosters and live in the
// battle controller from its setup on; everyone else refers to them there.
// The operations keep 0 <= hp <= max_hp, mp >= 0 and the status counters at
// 0 or above.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_move.h"
#include "battle/speech_line.h"
#include "engine/core/math.h"

namespace varendali {

class Combatant {
public:
    static constexpr std::int64_t MIN_DAMAGE = 1;
    static constexpr double DEFEND_MULTIPLIER = 2.0;
    static constexpr double SHIELD_MULTIPLIER = 1.45;
    static constexpr std::int64_t RALLY_BONUS = 5;

    // Unique within one battle: orders, the arena's bodies and the last
    // tie-break of the turn order use it.
    std::int64_t id = 0;
    std::string display_name;
    engine::Color tint{1, 1, 1, 1};
    std::string model_id;
    bool is_boss = false;
    std::int64_t max_hp = 100;
    std::int64_t hp = 100;
    std::int64_t max_mp = 0;
    std::int64_t mp = 0;
    std::int64_t attack = 20;
    std::int64_t defense = 6;
    std::int64_t speed = 10;
    // True on the initiating side (the landing seat's party).
    bool is_player = false;
    bool is_human = false;
    std::int64_t player_id = -1;
    std::int64_t level = 0;
    // Slot name to piece id.
    std::map<std::string, std::string> gear;
    std::int64_t owner_id = -1;
    SpeechLine intro_line;
    SpeechLine defeat_line;
    std::string language;
    // Menu order.
    std::vector<std::shared_ptr<BattleMove>> moves;
    bool is_defending = false;
    bool has_fled = false;
    std::int64_t stunned_turns = 0;
    std::int64_t shield_turns = 0;
    std::int64_t rally_turns = 0;
    bool is_evading = false;

    bool is_stunned() const { return stunned_turns > 0; }
    // Counts the round-based statuses down; guarding and evading are not rounds.
    void tick_status();
    // Only active fighters act, are targeted and count for the end of a battle.
    bool is_active() const { return hp > 0 && !has_fled; }
    double health_fraction() const;
    double mp_fraction() const;

    // What this fighter's strike with `power` would take from `target`.
    std::int64_t damage_against(const Combatant& target, std::int64_t power) const;
    // Both return the HP actually lost or gained.
    std::int64_t take_damage(std::int64_t amount);
    std::int64_t restore(std::int64_t amount);

    bool can_use(const BattleMove* move) const;
    void pay_for(BattleMove& move);
    std::vector<std::shared_ptr<BattleMove>> available_moves() const;
};

}  // namespace varendali
