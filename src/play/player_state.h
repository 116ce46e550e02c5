#pragma once
// PlayerState is everything one seat owns during one match: where it stands
// and where it is going, its hero's health and mana, level and experience,
// gold, its party of folklore characters, the gear each member wears and the
// gear in its bag, the battle items it brought, and its quests.
//
// The match controller owns one per seat from the start of a match to the
// next start; everyone else (resolver, battles, screens, bots) observes a
// seat through a Weak or a reference and changes it through these fields
// and operations. Nothing of it is saved.
//
// Members: the hero is the member "avatar"; each party character is a member
// under its character id. A seat is eliminated when hp reaches 0.
//
// Note: the seat number `id` hides Object::id(), which seats never need.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment.h"
#include "core/ordered_map.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "play/quest.h"

namespace varendali {

class PlayerProfile;

class PlayerState : public engine::Object {
public:
    static constexpr std::int64_t BASE_MP = 30;
    static constexpr std::int64_t MP_PER_LEVEL = 3;
    static constexpr std::int64_t EXP_PER_LEVEL = 100;
    static constexpr std::int64_t MAX_LEVEL = 10;
    static constexpr std::int64_t HP_PER_LEVEL = 8;
    // The hero's attack per level above 1, applied by the battle roster.
    static constexpr std::int64_t ATTACK_PER_LEVEL = 1;
    static constexpr const char* AVATAR_KEY = "avatar";
    static constexpr std::size_t MAX_PARTY = 2;
    static constexpr std::size_t MAX_ACTIVE_QUESTS = 3;

    PlayerState(int id, std::string display_name, engine::Color tint, int node_id);

    // Seat number 0-3, the seat's index in the match's list of seats.
    int id;
    // A value from the player or the server: never used as a format.
    std::string display_name;
    engine::Color tint;
    int node_id;
    // The leg being travelled, current node to destination, both included.
    std::vector<int> plotted_path;
    std::string location_name;
    std::int64_t max_hp = 100;
    std::int64_t hp = 100;
    std::int64_t max_mp = BASE_MP;
    std::int64_t mp = BASE_MP;
    // Character id to the mana left after its last battle; absent is full.
    OrderedMap<std::string, std::int64_t> member_mp;
    std::int64_t level = 1;
    std::int64_t experience = 0;
    // Member key to what it wears.
    std::map<std::string, WornPieces> equipped;
    // Gear owned but not worn; a piece may occur more than once.
    std::vector<std::string> bag;
    // Character id to the model (skin) its figure wears.
    std::map<std::string, std::string> models;
    std::int64_t gold = 0;
    std::vector<std::string> party;
    // Supplies bought this match: extra jamu uses in every battle.
    std::int64_t restocks = 0;
    // Item id to count carried; battles start from these, in this order.
    OrderedMap<std::string, std::int64_t> loadout;
    std::vector<Quest> quests;
    // Where every quest of this match was taken; never shrinks.
    std::vector<int> quest_towns;
    bool rested_this_turn = false;

    // What the hero wears (a copy).
    WornPieces gear() const { return worn_by(AVATAR_KEY); }

    // Replaces the loadout with the profile's match loadout, consuming
    // the items from the profile's stock.
    void take_loadout_from(PlayerProfile& profile);
    // Keeps the first two distinct characters the folklore roster knows.
    void set_party(const std::vector<std::string>& ids);

    std::vector<Quest> active_quests() const;
    std::vector<Quest> ready_quests() const;
    bool can_take_quest_from(int node) const;
    // False when there is no quest or its source node may not give one.
    bool take_quest(const std::optional<Quest>& quest);
    void clear_claimed();
    void note_arrival(int island);
    void note_victory();
    void note_purse();
    // The number of levels gained; an eliminated hero gains nothing.
    int gain_experience(std::int64_t amount);

    // "avatar" followed by the party.
    std::vector<std::string> members() const;
    WornPieces worn_by(std::string_view member) const;
    // Pays, puts the piece in the bag and equips it on the member.
    bool buy_gear(const GearPiece& piece, std::string_view member = AVATAR_KEY);
    // Moves a piece from the bag onto the member; the piece worn there before
    // goes back to the bag.
    bool equip(std::string_view member, std::string_view piece_id);
    bool unequip(std::string_view member, std::string_view slot);
    // The member who wears the lowest tier below the piece's in its slot
    // (the earliest on ties); empty when nobody would gain.
    std::string best_wearer(const GearPiece& piece) const;
    std::string model_for(std::string_view character_id) const;
    std::int64_t member_mp_of(std::string_view character_id, std::int64_t full) const;
    bool needs_mp() const;
    // The hero's mana gained; every member is full again.
    std::int64_t restore_mp();
    bool spend(std::int64_t amount);

    bool is_alive() const { return hp > 0; }
    double health_fraction() const;
    // What was taken (0 up to hp).
    std::int64_t apply_damage(std::int64_t amount);
    // What was added (0 up to max_hp - hp; 0 for an eliminated hero).
    std::int64_t heal(std::int64_t amount);

    bool has_plotted() const { return !plotted_path.empty(); }
    int destination() const { return plotted_path.empty() ? node_id : plotted_path.back(); }
    void clear_plot() { plotted_path.clear(); }
    void hold_position() { plotted_path = {node_id}; }

private:
    bool is_member(std::string_view member) const;
    void follow_hero_gear(std::int64_t hp_bonus_before);
};

}  // namespace varendali
