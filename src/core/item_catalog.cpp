/*
 * Looks up battle items in a small constant table and turns them into moves for a fight. The other
 * lookups go through get_item, which returns a copy, or an empty record for an unknown id. Callers
 * that need another answer for that case test empty() and choose their own fallback.
 */
#include "core/item_catalog.h"

#include "core/battle_kit.h"
#include "core/text.h"

namespace varendali {

namespace {
using Effect = MoveEffect;
}  // namespace

const std::array<ItemRecord, 5> ItemCatalog::ITEMS = {{
    {"jamu", "ITEM_JAMU", 60, 3, 34, true, Effect::NONE, 0},
    {"keris", "ITEM_KERIS", 90, 2, 16, false, Effect::NONE, 0},
    {"bedil", "ITEM_BEDIL", 140, 2, 10, false, Effect::SWEEP, 0},
    {"azimat", "ITEM_AZIMAT", 110, 2, 0, false, Effect::SHIELD, 3},
    {"kemenyan", "ITEM_KEMENYAN", 120, 2, 6, false, Effect::STUN, 1},
}};

std::vector<std::string> ItemCatalog::ids() {
    std::vector<std::string> out;
    for (const ItemRecord& item : ITEMS) out.push_back(item.id);
    return out;
}

ItemRecord ItemCatalog::get_item(std::string_view id) {
    for (const ItemRecord& item : ITEMS)
        if (item.id == id) return item;
    return {};
}

std::string ItemCatalog::display_name(std::string_view id) {
    ItemRecord item = get_item(id);
    // An unknown id is shown as it stands.
    return item.empty() ? std::string(id) : Text::of(item.name_key);
}

std::int64_t ItemCatalog::price(std::string_view id) { return get_item(id).price; }

std::int64_t ItemCatalog::max_per_match(std::string_view id) {
    ItemRecord item = get_item(id);
    return item.empty() ? 1 : item.max_per_match;
}

std::shared_ptr<BattleMove> ItemCatalog::to_move(std::string_view id, std::int64_t count) {
    ItemRecord item = get_item(id);
    // An item with none left gives no move, so callers must expect a null result.
    if (item.empty() || count <= 0) return nullptr;
    return BattleKit::item_move(display_name(id), item.power, item.heals, count, item.effect, item.effect_power);
}

}  // namespace varendali
