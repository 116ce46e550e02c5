/*
 * Carries a spin from the eligibility check to the payout: it charges the source, draws a weighted
 * slot, pays the prize into the profile, saves, and then reports the event through ServerLink. The
 * slot and any item or skin within it come from the same generator, in that order, so changing the
 * order of draws changes what a given generator state yields.
 */
#include "core/spin_wheel.h"

#include "core/item_catalog.h"
#include "core/player_profile.h"
#include "core/server_link.h"
#include "core/skin_catalog.h"

namespace varendali {

namespace {

// An index from the generator's next unsigned 32-bit number.
std::size_t pick(engine::Rng& rng, std::size_t count) { return static_cast<std::uint32_t>(rng.next_u64()) % count; }

// Describes the prize actually paid, so a replaced item or skin is reported as coins.
engine::Json spin_event(SpinWheel::Source source, const SpinWheel::SpinReward& result) {
    engine::Json data = engine::Json::object();
    data["source"] = static_cast<std::int64_t>(source);
    data["reward"] = static_cast<std::int64_t>(result.reward);
    data["amount"] = result.amount;
    data["id"] = result.id;
    return data;
}

}  // namespace

std::vector<std::string> SpinWheel::SKINS() { return SkinCatalog::ids(); }

std::string SpinWheel::skin_name(const std::string& skin_id) { return SkinCatalog::display_name(skin_id); }

// An unlisted id gives an empty string, taken from the empty record.
std::string SpinWheel::skin_character(const std::string& skin_id) { return SkinCatalog::by_id(skin_id).character; }

std::int64_t SpinWheel::total_weight() {
    std::int64_t total = 0;
    for (const Slot& slot : TABLE) total += slot.weight;
    return total;
}

std::vector<SpinWheel::RateRow> SpinWheel::rate_table() {
    std::vector<RateRow> rows;
    for (const Slot& slot : TABLE)
        rows.push_back(
            {slot.reward, slot.amount, 100.0 * static_cast<double>(slot.weight) / static_cast<double>(total_weight())});
    return rows;
}

bool SpinWheel::can_spin(const PlayerProfile& profile, Source source) {
    switch (source) {
        case Source::FREE: return !profile.free_spin_used;
        case Source::AD: return profile.ad_spins_used < AD_SPINS_PER_DAY;
        case Source::DIAMONDS: return profile.diamonds >= DIAMOND_SPIN_PRICE;
    }
    return false;
}

// Expects a draw from 1 to the total weight. With weights 50, 30 and 20, draw 50 picks slot 0 and
// 51 picks slot 1. A slot of weight 0 is never reached by such a draw, and a draw above the total
// lands on the last slot.
std::int64_t SpinWheel::slot_for_draw(std::int64_t draw) {
    std::int64_t running = 0;
    for (std::size_t index = 0; index < TABLE.size(); ++index) {
        running += TABLE[index].weight;
        if (running >= draw) return static_cast<std::int64_t>(index);
    }
    return static_cast<std::int64_t>(TABLE.size()) - 1;
}

std::optional<SpinWheel::SpinReward> SpinWheel::spin(PlayerProfile& profile, Source source, engine::Rng& rng) {
    if (!can_spin(profile, source)) return std::nullopt;
    // The charge comes before the draw, so a refused diamond payment returns without using the
    // generator or paying a prize.
    switch (source) {
        case Source::FREE: profile.free_spin_used = true; break;
        case Source::AD: profile.ad_spins_used += 1; break;
        case Source::DIAMONDS:
            if (!profile.spend_diamonds(DIAMOND_SPIN_PRICE)) return std::nullopt;
            break;
    }
    // Starting at 0 would give the first slot one extra value, since slot_for_draw maps 0 there
    // too.
    std::int64_t index = slot_for_draw(rng.randi_range(1, total_weight()));
    const Slot& slot = TABLE[static_cast<std::size_t>(index)];
    // The index stays as drawn even if the reward is later replaced by coins; the id is filled in
    // only for items and skins.
    SpinReward result{slot.reward, slot.amount, "", index};
    switch (slot.reward) {
        case Reward::COINS: profile.add_coins(slot.amount); break;
        case Reward::DIAMONDS: profile.add_diamonds(slot.amount); break;
        case Reward::ITEM: pay_item(profile, ItemCatalog::ids(), rng, result); break;
        case Reward::SKIN: {
            // Only skins the profile lacks enter the pick, so the prize is never a duplicate.
            std::vector<std::string> missing;
            for (const std::string& id : SKINS())
                if (!profile.owns_skin(id)) missing.push_back(id);
            if (missing.empty()) {
                // The wheel still stops on the skin segment; the prize becomes coins.
                result.reward = Reward::COINS;
                result.amount = ALL_SKINS_OWNED_COINS;
                profile.add_coins(ALL_SKINS_OWNED_COINS);
                break;
            }
            // pick takes a remainder by the count, so the empty list has to be handled before
            // this.
            result.id = missing[pick(rng, missing.size())];
            profile.unlock_skin(result.id);
            break;
        }
    }
    // Saving waits until both the charge and the prize are in the profile.
    profile.save(true);
    ServerLink::track("spin", spin_event(source, result));
    return result;
}

// Changes result in place, so the caller reports and returns what was really paid. The amount of
// an item prize is the slot's own.
void SpinWheel::pay_item(PlayerProfile& profile, const std::vector<std::string>& ids, engine::Rng& rng,
                         SpinReward& result) {
    if (ids.empty()) {
        // Nothing to give: the wheel still stops on the item segment and pays coins.
        result.reward = Reward::COINS;
        result.amount = NO_ITEM_COINS;
        result.id.clear();
        profile.add_coins(NO_ITEM_COINS);
        return;
    }
    result.id = ids[pick(rng, ids.size())];
    profile.add_item(result.id, result.amount);
}

// Unlike spin_event, this includes the index, which still names the segment drawn when the prize
// was replaced.
engine::Json SpinWheel::to_dict(const SpinReward& reward) {
    engine::Json out = engine::Json::object();
    out["reward"] = static_cast<std::int64_t>(reward.reward);
    out["amount"] = reward.amount;
    out["id"] = reward.id;
    out["index"] = reward.index;
    return out;
}

}  // namespace varendali
