#pragma once
// Equipment is the gear catalog: 20 pieces, one for each of 4 slots and 5
// tiers, with their bonuses to attack, defence and health, plus the rule that
// decides, from the board graph alone (read as a SettlementMap), which town or shop sells which piece.
//
// Gear lives only for one match (bought with match gold, worn by the hero and
// the party); nothing here keeps state. Its ids are not item ids: the tier-2
// weapon "keris" and the battle item "keris" are different things.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "core/settlement_map.h"
#include "core/tile_kind.h"

namespace varendali {

// One piece of gear; the empty record (no id) stands for "no such piece".
struct GearPiece {
    std::string id;
    std::string slot;
    int tier = 0;
    std::int64_t price = 0;  // match gold
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    std::int64_t hp = 0;

    bool empty() const { return id.empty(); }
    bool operator==(const GearPiece&) const = default;
};

// What one member wears: slot name to piece id. Keys that are not slot names
// are ignored by every operation.
using WornPieces = std::map<std::string, std::string>;

// One slot of what a member wears, as the HUDs and the gear panel draw it.
struct WornRow {
    std::string slot;
    int grade = 0;  // the worn tier; 0 for an empty slot or an unknown id
    int icon = 0;   // the slot's glyph kind, also for an empty slot
    std::string piece;
    std::string name;
    std::string detail;
};

struct GearBonus {
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    std::int64_t hp = 0;
};

// Settlement node to the piece ids it sells, in the order they were assigned;
// settlements in seller order, those that sell nothing absent.
using GearStock = OrderedMap<int, std::vector<std::string>>;

struct GearGuideEntry {
    GearPiece piece;
    int island = 0;  // where the one settlement that sells it lies
};
// Slot name to tier to where that piece is sold.
using GearGuide = std::map<std::string, std::map<int, GearGuideEntry>>;

class Equipment {
public:
    Equipment() = delete;

    // Every list of slots, every worn row and every sum goes in this order.
    static constexpr std::array<const char*, 4> SLOTS = {"weapon", "armour", "shield", "helmet"};
    static constexpr std::array<const char*, 3> STATS = {"attack", "defense", "hp"};
    static constexpr int TIERS = 5;
    // Glyph kinds (GlyphIcon's stored order) of weapon, armour, shield and
    // helmet: SWORD 19, ARMOUR 21, SHIELD 20, HELMET 22.
    static constexpr int GLYPH_SWORD = 19;
    static constexpr int GLYPH_SHIELD = 20;
    static constexpr int GLYPH_ARMOUR = 21;
    static constexpr int GLYPH_HELMET = 22;
    static constexpr std::array<int, 4> SLOT_ICONS = {GLYPH_SWORD, GLYPH_ARMOUR, GLYPH_SHIELD, GLYPH_HELMET};
    // A settlement offer that buys a piece is this prefix and the piece id.
    static constexpr const char* OFFER_PREFIX = "gear:";

    static const std::array<GearPiece, 20> PIECES;

    // The empty record for an id that is not in the table.
    static GearPiece by_id(std::string_view id);
    // Tier 1 to 5; empty for a text that is not a slot.
    static std::vector<GearPiece> of_slot(std::string_view slot);
    // The translation of "GEAR_" and the upper-cased id; empty for the empty record.
    static std::string name_of(const GearPiece& piece);
    // The slot's glyph kind; SWORD for a missing or unknown slot.
    static int icon_of(const GearPiece& piece);
    // 0 for an id that is not in the table.
    static int tier_of(std::string_view id);
    // The bonuses the piece grants, as translated texts joined by ", ".
    static std::string detail_of(const GearPiece& piece);
    static std::vector<WornRow> worn(const WornPieces& pieces);
    static GearBonus bonus(const WornPieces& pieces);
    static std::int64_t attack_bonus(const WornPieces& pieces) { return bonus(pieces).attack; }
    static std::int64_t defense_bonus(const WornPieces& pieces) { return bonus(pieces).defense; }
    static std::int64_t hp_bonus(const WornPieces& pieces) { return bonus(pieces).hp; }
    // The piece's tier is above the tier worn in its slot.
    static bool is_upgrade(const WornPieces& pieces, const GearPiece& piece);

    // The graph's nodes of that kind, ascending.
    static std::vector<int> settlements_of(const SettlementMap& graph, TileKind kind);
    // Cheapest pieces on the lowest-numbered islands; the same graph always
    // gives the same stock.
    static GearStock stock_for(const SettlementMap& graph);
    static GearGuide guide_for(const SettlementMap& graph);

private:
    static int slot_index(std::string_view slot);
    static std::string worn_in(const WornPieces& pieces, const char* slot);
};

}  // namespace varendali
