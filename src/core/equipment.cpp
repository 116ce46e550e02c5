/*
 * Answers gear questions by scanning one constant table and deals its pieces out to the
 * settlements of a board. Lookups return copies, and an unknown id gives the empty record, whose
 * zero tier and bonuses let the sums and comparisons run without special cases. Worn pieces are
 * read slot by slot in SLOTS order. For the shops, stock_for sorts sellers and pieces and matches
 * them by position, and guide_for turns that stock round to answer where a piece is sold.
 */
#include "core/equipment.h"

#include <algorithm>
#include <cctype>

#include "core/text.h"

namespace varendali {

// Within each slot the rows must stay in rising tier, because of_slot returns them in table order
// without sorting. Each pair of slot and tier occurs once, which guide_for relies on.
const std::array<GearPiece, 20> Equipment::PIECES = {{
    {"golok", "weapon", 1, 45, 1, 0, 0},           {"keris", "weapon", 2, 100, 2, 0, 0},
    {"kujang", "weapon", 3, 180, 3, 0, 0},         {"mandau", "weapon", 4, 290, 4, 0, 0},
    {"keris_pusaka", "weapon", 5, 450, 6, 0, 0},   {"baju_jalan", "armour", 1, 40, 0, 0, 6},
    {"baju_lurik", "armour", 2, 90, 0, 0, 12},     {"rompi_kulit", "armour", 3, 160, 0, 0, 18},
    {"zirah_rotan", "armour", 4, 260, 0, 0, 26},   {"zirah_emas", "armour", 5, 420, 0, 0, 36},
    {"perisai_rotan", "shield", 1, 50, 0, 1, 0},   {"perisai_kayu", "shield", 2, 110, 0, 1, 6},
    {"perisai_taming", "shield", 3, 190, 0, 2, 0}, {"perisai_besi", "shield", 4, 300, 0, 2, 10},
    {"perisai_kliau", "shield", 5, 470, 0, 3, 8},  {"udeng", "helmet", 1, 35, 0, 0, 4},
    {"caping", "helmet", 2, 85, 0, 1, 0},          {"helm_kulit", "helmet", 3, 160, 0, 1, 6},
    {"helm_besi", "helmet", 4, 260, 0, 1, 12},     {"mahkota_wira", "helmet", 5, 420, 0, 2, 12},
}};

int Equipment::slot_index(std::string_view slot) {
    for (std::size_t i = 0; i < SLOTS.size(); ++i)
        if (slot == SLOTS[i]) return static_cast<int>(i);
    return -1;
}

// An absent slot gives an empty string, which by_id then turns into the empty record.
std::string Equipment::worn_in(const WornPieces& pieces, const char* slot) {
    auto it = pieces.find(slot);
    return it == pieces.end() ? std::string() : it->second;
}

GearPiece Equipment::by_id(std::string_view id) {
    for (const GearPiece& piece : PIECES)
        if (piece.id == id) return piece;
    return {};
}

std::vector<GearPiece> Equipment::of_slot(std::string_view slot) {
    std::vector<GearPiece> out;
    for (const GearPiece& piece : PIECES)
        if (piece.slot == slot) out.push_back(piece);
    return out;
}

std::string Equipment::name_of(const GearPiece& piece) {
    if (piece.empty()) return {};
    std::string key = "GEAR_";
    for (char c : piece.id) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Text::of(key);
}

int Equipment::icon_of(const GearPiece& piece) {
    int index = slot_index(piece.slot);
    // The index is shared by SLOTS and SLOT_ICONS, so the two arrays must keep the same order.
    return index < 0 ? GLYPH_SWORD : SLOT_ICONS[static_cast<std::size_t>(index)];
}

int Equipment::tier_of(std::string_view id) { return by_id(id).tier; }

std::string Equipment::detail_of(const GearPiece& piece) {
    std::string out;
    auto add = [&out](const char* key, std::int64_t value) {
        // Zero bonuses are left out, so perisai_kayu lists only its defence 1 and health 6, with
        // one comma between them.
        if (value == 0) return;
        if (!out.empty()) out += ", ";
        out += Text::fill(key, {value});
    };
    add("GEAR_BONUS_ATTACK", piece.attack);
    add("GEAR_BONUS_DEFENSE", piece.defense);
    add("GEAR_BONUS_HP", piece.hp);
    return out;
}

std::vector<WornRow> Equipment::worn(const WornPieces& pieces) {
    std::vector<WornRow> rows;
    for (std::size_t i = 0; i < SLOTS.size(); ++i) {
        WornRow row;
        row.slot = SLOTS[i];
        row.icon = SLOT_ICONS[i];
        // An unknown id still yields a row with slot and icon, so the result has one row for each
        // slot.
        GearPiece piece = by_id(worn_in(pieces, SLOTS[i]));
        if (!piece.empty()) {
            row.grade = piece.tier;
            row.piece = piece.id;
            row.name = name_of(piece);
            row.detail = detail_of(piece);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

GearBonus Equipment::bonus(const WornPieces& pieces) {
    GearBonus sum;
    for (const char* slot : SLOTS) {
        GearPiece piece = by_id(worn_in(pieces, slot));
        sum.attack += piece.attack;
        sum.defense += piece.defense;
        sum.hp += piece.hp;
    }
    return sum;
}

bool Equipment::is_upgrade(const WornPieces& pieces, const GearPiece& piece) {
    if (piece.empty()) return false;
    auto it = pieces.find(piece.slot);
    // An empty slot counts as tier 0, so a tier 1 piece is an upgrade there. An equal tier is not.
    int worn_tier = it == pieces.end() ? 0 : tier_of(it->second);
    return piece.tier > worn_tier;
}

std::vector<int> Equipment::settlements_of(const SettlementMap& graph, TileKind kind) {
    std::vector<int> ids;
    for (int id : graph.node_ids())
        if (graph.kind_of(id) == kind) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

GearStock Equipment::stock_for(const SettlementMap& graph) {
    std::vector<int> sellers = settlements_of(graph, TileKind::TOWN);
    for (int shop : settlements_of(graph, TileKind::SHOP)) sellers.push_back(shop);
    // Towns and shops were gathered separately, so they are sorted together by island. The id
    // breaks ties, which keeps the order the same for the same graph.
    std::sort(sellers.begin(), sellers.end(), [&graph](int a, int b) {
        int island_a = graph.island_of(a), island_b = graph.island_of(b);
        return island_a != island_b ? island_a < island_b : a < b;
    });
    GearStock stock;
    // The dealing below indexes sellers, so it needs at least one.
    if (sellers.empty()) return stock;

    std::vector<GearPiece> pieces(PIECES.begin(), PIECES.end());
    // Tier comes first, then slot order, so the list starts golok, baju_jalan, perisai_rotan,
    // udeng before tier 2 begins.
    std::stable_sort(pieces.begin(), pieces.end(), [](const GearPiece& a, const GearPiece& b) {
        return a.tier != b.tier ? a.tier < b.tier : slot_index(a.slot) < slot_index(b.slot);
    });
    const std::size_t count = pieces.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Integer division splits the pieces into consecutive, nearly equal runs. With 3 sellers
        // and 20 pieces, indexes 0 to 6 go to the first, 7 to 13 to the second and 14 to 19 to the
        // third. With more than 20 sellers, some are skipped and get no entry.
        int seller = sellers[i * sellers.size() / count];
        stock[seller].push_back(pieces[i].id);
    }
    return stock;
}

GearGuide Equipment::guide_for(const SettlementMap& graph) {
    GearGuide guide;
    for (const auto& [seller, ids] : stock_for(graph)) {
        for (const std::string& id : ids) {
            GearPiece piece = by_id(id);
            // Each piece is sold by one settlement, so no entry is overwritten.
            guide[piece.slot][piece.tier] = GearGuideEntry{piece, graph.island_of(seller)};
        }
    }
    return guide;
}

}  // namespace varendali
