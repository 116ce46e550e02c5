/*
 * Applies the rules of play to the profile's fields: paying and granting, unlocking, choosing the
 * party and loadout, counting the day and moving the rank. The catalogs decide which ids count,
 * and the purchase checks run before anything is taken. Of the methods here only roll_over_day
 * saves, so a caller that wants another change kept has to save afterwards. The daily counters
 * hold the old day's values until roll_over_day runs, while record_ranked settles the season by
 * itself.
 */
#include "core/player_profile.h"

#include <algorithm>
#include <limits>

#include "core/battle_kit.h"
#include "core/item_catalog.h"
#include "core/local_day.h"
#include "core/skin_catalog.h"

namespace varendali {

namespace {

// Sums that saturate instead of overflowing.
std::int64_t plus(std::int64_t a, std::int64_t b) {
    // A sum can only overflow when both numbers have the same sign, so the sign of b alone tells
    // which limit was crossed: the maximum plus 1 stays the maximum.
    std::int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// --- economy and ownership ------------------------------------------------------

bool PlayerProfile::spend_coins(std::int64_t amount) {
    // A negative price would pay the player instead.
    if (amount < 0 || amount > coins) return false;
    coins -= amount;
    return true;
}

bool PlayerProfile::spend_diamonds(std::int64_t amount) {
    if (amount < 0 || amount > diamonds) return false;
    diamonds -= amount;
    return true;
}

void PlayerProfile::add_coins(std::int64_t amount) { coins = plus(coins, amount); }

void PlayerProfile::add_diamonds(std::int64_t amount) { diamonds = plus(diamonds, amount); }

void PlayerProfile::add_item(std::string_view item_id, std::int64_t count) {
    // The reference comes from operator[], which appends a missing item with 0, so a first grant
    // is 0 + count. It aims into the map's vector and must not be kept across another insertion.
    std::int64_t& owned = items[std::string(item_id)];
    owned = plus(owned, count);
}

std::int64_t PlayerProfile::item_count(std::string_view item_id) const { return items.get(std::string(item_id), 0); }

bool PlayerProfile::consume_item(std::string_view item_id, std::int64_t count) {
    // A negative count would hand items out instead of taking them.
    if (count < 0 || item_count(item_id) < count) return false;
    // The check above keeps the result at 0 or more. A used-up item stays in the map with a count
    // of 0 and keeps its place in the order.
    items[std::string(item_id)] -= count;
    return true;
}

std::int64_t PlayerProfile::award_match(bool won) {
    std::int64_t amount = won ? WIN_COINS : LOSS_COINS;
    add_coins(amount);
    return amount;
}

void PlayerProfile::unlock_member(std::string_view character_id) {
    if (!has_member(character_id)) unlocked_members.emplace_back(character_id);
}

bool PlayerProfile::has_member(std::string_view character_id) const { return contains(unlocked_members, character_id); }

void PlayerProfile::ensure_starters() {
    // Repeating this adds nothing, so it can run on a new profile and again after each read of
    // stored fields.
    for (const char* starter : STARTER_MEMBERS) unlock_member(starter);
}

void PlayerProfile::unlock_skin(std::string_view skin_id) {
    if (!owns_skin(skin_id)) unlocked_skins.emplace_back(skin_id);
}

bool PlayerProfile::owns_skin(std::string_view skin_id) const { return contains(unlocked_skins, skin_id); }

bool PlayerProfile::buy_skin(std::string_view skin_id) {
    SkinRecord skin = SkinCatalog::by_id(skin_id);
    // spend_diamonds has to stand last, because it takes the diamonds as soon as it succeeds; an
    // unknown or already owned skin must have stopped the purchase before that.
    if (skin.empty() || owns_skin(skin_id) || !spend_diamonds(skin.price)) return false;
    unlock_skin(skin_id);
    return true;
}

bool PlayerProfile::equip_skin(std::string_view character_id, std::string_view skin_id) {
    if (skin_id.empty()) {
        equipped_skins.erase(std::string(character_id));
        return true;
    }
    SkinRecord skin = SkinCatalog::by_id(skin_id);
    if (skin.empty() || skin.character != character_id || !owns_skin(skin_id)) return false;
    equipped_skins.set(std::string(character_id), skin.id);
    return true;
}

std::string PlayerProfile::model_for(std::string_view character_id) const {
    return SkinCatalog::model_for(character_id, equipped_skins);
}

// --- party and loadout ----------------------------------------------------------

void PlayerProfile::set_party(const std::vector<std::string>& ids) {
    // Since the old party is cleared first, `ids` must not refer to the party field itself.
    party.clear();
    for (const std::string& id : ids) {
        if (party.size() >= MAX_PARTY) break;
        // A rejected id takes no slot: with room for 2, the list a, a, b gives a and b when both
        // are unlocked characters.
        if (contains(party, id) || !has_member(id) || !BattleKit::is_character(id)) continue;
        party.push_back(id);
    }
}

bool PlayerProfile::toggle_party(std::string_view character_id) {
    // The result tells whether the character is in the party afterwards, so false can mean removed
    // as well as refused.
    auto it = std::find(party.begin(), party.end(), character_id);
    if (it != party.end()) {
        party.erase(it);
        return false;
    }
    if (!has_member(character_id) || party.size() >= MAX_PARTY) return false;
    party.emplace_back(character_id);
    return true;
}

bool PlayerProfile::in_party(std::string_view character_id) const { return contains(party, character_id); }

std::vector<std::string> PlayerProfile::match_party() const {
    std::vector<std::string> out;
    for (const std::string& id : party) {
        // party is a public field that can be set without set_party, so size and ownership are
        // checked again here.
        if (out.size() >= MAX_PARTY) break;
        if (has_member(id)) out.push_back(id);
    }
    return out;
}

std::int64_t PlayerProfile::loadout_count(std::string_view item_id) const {
    // The cap is worked out on each call and the stored choice is left alone, so a choice outlasts
    // a shortage: with a limit and a choice of 3, owning 1 gives 1, and owning 3 again gives 3.
    std::int64_t cap = std::max<std::int64_t>(0, std::min(ItemCatalog::max_per_match(item_id), item_count(item_id)));
    std::int64_t chosen = loadout_choice.get(std::string(item_id), cap);
    return std::clamp<std::int64_t>(chosen, 0, cap);
}

void PlayerProfile::set_loadout_count(std::string_view item_id, std::int64_t count) {
    ItemRecord item = ItemCatalog::get_item(item_id);
    if (item.empty()) return;
    // std::clamp needs its low bound not to exceed its high one, so a catalog limit must not be
    // negative.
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

// --- daily counters -------------------------------------------------------------

void PlayerProfile::roll_over_day(bool sync) {
    std::string today = LocalDay::iso(LocalDay::today());
    // The dates are compared only for equality, so an earlier day also restarts the counters.
    if (today == last_daily_reset) return;
    last_daily_reset = today;
    free_spin_used = false;
    ad_spins_used = 0;
    ad_rewards_used = 0;
    daily_matches = 0;
    ad_items_used = 0;
    daily_quest_claimed = false;
    // load_or_create passes false, so a day change found while loading is written without an
    // upload.
    save(sync);
}

void PlayerProfile::record_match_played() { daily_matches = plus(daily_matches, 1); }

std::int64_t PlayerProfile::daily_quest_progress() const { return std::min(daily_matches, DAILY_QUEST_MATCHES); }

bool PlayerProfile::daily_quest_ready() const { return daily_matches >= DAILY_QUEST_MATCHES && !daily_quest_claimed; }

bool PlayerProfile::claim_daily_quest() {
    if (!daily_quest_ready()) return false;
    // The flag closes the quest, not the match count: after a fourth match daily_matches is still
    // past the goal, but daily_quest_ready stays false until roll_over_day clears the flag.
    daily_quest_claimed = true;
    add_coins(DAILY_QUEST_COINS);
    add_diamonds(DAILY_QUEST_DIAMONDS);
    return true;
}

std::int64_t PlayerProfile::ad_items_left() const {
    // A stored count can exceed the daily limit; 5 used would give -2 without the floor, and
    // grant_ad_item tests for exactly 0.
    return std::max<std::int64_t>(0, AD_ITEMS_PER_DAY - ad_items_used);
}

std::string PlayerProfile::grant_ad_item(engine::Rng* rng) {
    std::vector<std::string> ids = ItemCatalog::ids();
    if (ids.empty() || ad_items_left() == 0) return "";
    engine::Rng& source = rng ? *rng : engine::Rng::shared();
    // Only the low 32 bits of the draw are kept, and the remainder picks the index: with five ids,
    // a draw of 12 takes index 2.
    auto draw = static_cast<std::uint32_t>(source.next_u64());
    const std::string& id = ids[draw % ids.size()];
    add_item(id);
    ad_items_used = plus(ad_items_used, 1);
    return id;
}

// --- rank -----------------------------------------------------------------------

RankLadder::Standing PlayerProfile::rank() const { return RankLadder::standing(rank_stars); }

bool PlayerProfile::roll_over_season(std::int64_t season) {
    std::int64_t current = season > 0 ? season : RankLadder::current_season();
    // Equal: nothing to do. Lower: the clock went back into a season this
    // profile has left already; resetting again would take stars twice.
    if (rank_season >= current) return false;
    // A rank_season of 0 skips the reset, so stars and streak carry over into the first season the
    // profile holds.
    if (rank_season > 0) {
        rank_stars = RankLadder::soft_reset(rank_stars);
        rank_streak = 0;
    }
    rank_season = current;
    // The best is counted per season, so it starts again from the stars left after the reset.
    rank_best = rank_stars;
    return true;
}

PlayerProfile::RankedResult PlayerProfile::record_ranked(std::int64_t placement, std::int64_t players) {
    // Runs before `before` is taken; otherwise the stars lost to a season change would look like
    // part of this match's result.
    roll_over_season();
    RankedResult result;
    result.before = rank();
    RankLadder::Step step = RankLadder::apply(rank_stars, rank_streak, RankLadder::outcome_for(placement, players));
    rank_stars = step.total;
    rank_streak = step.streak;
    rank_best = std::max(rank_best, rank_stars);
    result.delta = step.delta;
    result.after = rank();
    return result;
}

}  // namespace varendali
