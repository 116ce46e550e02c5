#include "core/player_profile.h"

#include <algorithm>

#include "core/item_catalog.h"

namespace varendali {

void PlayerProfile::add_item(std::string_view item_id, std::int64_t count) {
    items[std::string(item_id)] += count;
}

std::int64_t PlayerProfile::item_count(std::string_view item_id) const { return items.get(std::string(item_id), 0); }

bool PlayerProfile::consume_item(std::string_view item_id, std::int64_t count) {
    // A negative count would hand items out instead of taking them.
    if (count < 0 || item_count(item_id) < count) return false;
    items[std::string(item_id)] -= count;
    return true;
}

std::int64_t PlayerProfile::loadout_count(std::string_view item_id) const {
    std::int64_t cap = std::max<std::int64_t>(0, std::min(ItemCatalog::max_per_match(item_id), item_count(item_id)));
    std::int64_t chosen = loadout_choice.get(std::string(item_id), cap);
    return std::clamp<std::int64_t>(chosen, 0, cap);
}

void PlayerProfile::set_loadout_count(std::string_view item_id, std::int64_t count) {
    ItemRecord item = ItemCatalog::get_item(item_id);
    if (item.empty()) return;
    loadout_choice.set(item.id, std::clamp<std::int64_t>(count, 0, item.max_per_match));
}

OrderedMap<std::string, std::int64_t> PlayerProfile::loadout_for_match() const {
    OrderedMap<std::string, std::int64_t> out;
    for (const std::string& id : ItemCatalog::ids()) {
        std::int64_t count = loadout_count(id);
        if (count > 0) out.set(id, count);
    }
    return out;
}

}  // namespace varendali
