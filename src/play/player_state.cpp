/*
 * Changes a seat's health, mana, gold, gear and quests so that figures depending on each other
 * move together. Gear travels by piece id between the bag and the wearers, and a purchase passes
 * through the bag as well. When the hero's own gear changes, its health limits follow. An hp of 0
 * closes the operations that would raise health, so none of them brings an eliminated hero back.
 * An operation that refuses returns false or 0 and leaves the seat as it was.
 */
#include "play/player_state.h"

#include <algorithm>

#include "battle/folklore_roster.h"
#include "core/player_profile.h"

namespace varendali {

static_assert(PlayerState::MAX_PARTY == PlayerProfile::MAX_PARTY, "a match takes the whole party the profile keeps");

PlayerState::PlayerState(int seat, std::string name, engine::Color colour, int node)
    : id(seat), display_name(std::move(name)), tint(colour), node_id(node) {}

void PlayerState::take_loadout_from(PlayerProfile& profile) {
    loadout.clear();
    // An item is recorded only once the profile has given it up, so the seat never carries
    // something still counted in the stock.
    for (const auto& [item, count] : profile.loadout_for_match())
        if (count > 0 && profile.consume_item(item, count)) loadout.set(item, count);
}

void PlayerState::set_party(const std::vector<std::string>& ids) {
    party.clear();
    for (const std::string& member : ids) {
        // The limit counts accepted members, so repeated and unknown ids use up no place: a, a, b
        // still yields a and b.
        if (party.size() >= MAX_PARTY) break;
        if (std::find(party.begin(), party.end(), member) != party.end()) continue;
        if (FolkloreRoster::by_id(member).empty()) continue;
        party.push_back(member);
    }
}

// Returns copies; a change made to them does not reach the seat's own quests.
std::vector<Quest> PlayerState::active_quests() const {
    std::vector<Quest> out;
    for (const Quest& quest : quests)
        if (!quest.claimed) out.push_back(quest);
    return out;
}

std::vector<Quest> PlayerState::ready_quests() const {
    std::vector<Quest> out;
    for (const Quest& quest : quests)
        if (!quest.claimed && quest.is_complete()) out.push_back(quest);
    return out;
}

// The two limits differ in duration. Claiming a quest frees one of the active places, but its town
// stays in quest_towns even after clear_claimed, so each town gives a seat one quest per match.
bool PlayerState::can_take_quest_from(int node) const {
    bool taken_here = std::find(quest_towns.begin(), quest_towns.end(), node) != quest_towns.end();
    return !taken_here && active_quests().size() < MAX_ACTIVE_QUESTS;
}

bool PlayerState::take_quest(const std::optional<Quest>& quest) {
    if (!quest || !can_take_quest_from(quest->source_node)) return false;
    quests.push_back(*quest);
    quest_towns.push_back(quest->source_node);
    // Only the new quest looks at the purse now; the others keep what the
    // last award showed them.
    quests.back().note_purse(gold);
    return true;
}

void PlayerState::clear_claimed() {
    std::erase_if(quests, [](const Quest& quest) { return quest.claimed; });
}

void PlayerState::note_arrival(int island) {
    for (Quest& quest : quests)
        if (!quest.claimed) quest.note_arrival(island);
}

void PlayerState::note_victory() {
    for (Quest& quest : quests)
        if (!quest.claimed) quest.note_victory();
}

// Quests see the gold only at the moment of this call. Spending and buying do not call it, so
// progress follows the purse when a caller asks for it.
void PlayerState::note_purse() {
    for (Quest& quest : quests)
        if (!quest.claimed) quest.note_purse(gold);
}

int PlayerState::gain_experience(std::int64_t amount) {
    // A level's health would stand an eliminated hero up again.
    if (amount <= 0 || level >= MAX_LEVEL || !is_alive()) return 0;
    experience += amount;
    int gained = 0;
    // One award may bring several levels: at level 1 with 70 points, a gain of 250 makes 320,
    // which leaves level 4 with 20 points over. Current and maximum health rise by the same
    // amount, so a wound keeps its size: 60 of 100 becomes 68 of 108 after one level.
    while (level < MAX_LEVEL && experience >= EXP_PER_LEVEL) {
        experience -= EXP_PER_LEVEL;
        level += 1;
        max_hp += HP_PER_LEVEL;
        hp += HP_PER_LEVEL;
        max_mp += MP_PER_LEVEL;
        mp += MP_PER_LEVEL;
        ++gained;
    }
    // Points left over at the top level are dropped, so the experience there reads 0.
    if (level >= MAX_LEVEL) experience = 0;
    return gained;
}

std::vector<std::string> PlayerState::members() const {
    std::vector<std::string> out{AVATAR_KEY};
    out.insert(out.end(), party.begin(), party.end());
    return out;
}

bool PlayerState::is_member(std::string_view member) const {
    return member == AVATAR_KEY || std::find(party.begin(), party.end(), member) != party.end();
}

// Looks the member up without inserting, so asking about someone who wears nothing adds no entry
// to equipped.
WornPieces PlayerState::worn_by(std::string_view member) const {
    auto it = equipped.find(std::string(member));
    return it == equipped.end() ? WornPieces{} : it->second;
}

bool PlayerState::buy_gear(const GearPiece& piece, std::string_view member) {
    // Only pieces of the catalog can be worn; anything else would take the
    // gold and leave a piece in the bag that nobody can put on.
    if (piece.empty() || Equipment::by_id(piece.id).empty() || !is_member(member) || gold < piece.price) return false;
    gold -= piece.price;
    // The piece must enter the bag first, because equip takes pieces only from there. The checks
    // above cover what equip would refuse, so the gold is not paid for a refused piece.
    bag.push_back(piece.id);
    equip(member, piece.id);
    return true;
}

bool PlayerState::equip(std::string_view member, std::string_view piece_id) {
    GearPiece piece = Equipment::by_id(piece_id);
    auto in_bag = std::find(bag.begin(), bag.end(), piece_id);
    if (piece.empty() || in_bag == bag.end() || !is_member(member)) return false;
    // The old bonus has to be read before any gear moves, since follow_hero_gear works from the
    // difference.
    std::int64_t hp_bonus_before = Equipment::hp_bonus(gear());
    // Removes a single copy, leaving duplicates in the bag. The caller's piece_id may view the
    // very string erased here, so the lines below use piece.id.
    bag.erase(in_bag);
    WornPieces& worn = equipped[std::string(member)];
    auto old = worn.find(piece.slot);
    if (old != worn.end()) bag.push_back(old->second);
    worn[piece.slot] = piece.id;
    if (member == AVATAR_KEY) follow_hero_gear(hp_bonus_before);
    return true;
}

bool PlayerState::unequip(std::string_view member, std::string_view slot) {
    auto wearer = equipped.find(std::string(member));
    if (wearer == equipped.end()) return false;
    auto worn = wearer->second.find(std::string(slot));
    if (worn == wearer->second.end()) return false;
    std::int64_t hp_bonus_before = Equipment::hp_bonus(gear());
    // The id is copied to the bag before the erase, which invalidates the iterator to it.
    bag.push_back(worn->second);
    // The member keeps its (possibly empty) entry: the seat has worn gear.
    wearer->second.erase(worn);
    if (member == AVATAR_KEY) follow_hero_gear(hp_bonus_before);
    return true;
}

void PlayerState::follow_hero_gear(std::int64_t hp_bonus_before) {
    std::int64_t change = Equipment::hp_bonus(gear()) - hp_bonus_before;
    max_hp += change;
    // Taking armour off never kills, and putting it on never revives: an
    // eliminated hero stays at 0.
    if (hp <= 0) return;
    // Health moves with the bonus but stays between 1 and the new maximum. Putting on 20 turns 40
    // of 100 into 60 of 120; taking 20 off at 10 of 120 leaves 1 of 100.
    hp = std::min(std::max<std::int64_t>(hp + change, 1), std::max<std::int64_t>(max_hp, 1));
}

std::string PlayerState::best_wearer(const GearPiece& piece) const {
    std::string best;
    int bar = piece.tier;
    for (const std::string& member : members()) {
        WornPieces worn = worn_by(member);
        auto it = worn.find(piece.slot);
        int tier = it == worn.end() ? 0 : Equipment::tier_of(it->second);
        // The bar drops with each better find, and the strict comparison keeps the earlier member
        // on ties. For a tier 3 piece and worn tiers 2, 1, 1, the second member wins. An empty
        // slot counts as tier 0.
        if (tier < bar) {
            best = member;
            bar = tier;
        }
    }
    return best;
}

std::string PlayerState::model_for(std::string_view character_id) const {
    auto it = models.find(std::string(character_id));
    return it == models.end() ? std::string(character_id) : it->second;
}

std::int64_t PlayerState::member_mp_of(std::string_view character_id, std::int64_t full) const {
    return member_mp.get(std::string(character_id), full);
}

bool PlayerState::needs_mp() const {
    if (mp < max_mp) return true;
    for (const auto& [member, left] : member_mp)
        if (left < FolkloreRoster::MEMBER_MP) return true;
    return false;
}

std::int64_t PlayerState::restore_mp() {
    std::int64_t gained = max_mp - mp;
    mp = max_mp;
    // Clearing the map is what refills the party, because member_mp_of returns the full value for
    // an absent member.
    member_mp.clear();
    return gained;
}

bool PlayerState::spend(std::int64_t amount) {
    if (amount > gold) return false;
    gold -= amount;
    return true;
}

double PlayerState::health_fraction() const {
    // The divisor is at least 1, so a maximum of 0 cannot cause a division by zero.
    return static_cast<double>(hp) / static_cast<double>(std::max<std::int64_t>(max_hp, 1));
}

std::int64_t PlayerState::apply_damage(std::int64_t amount) {
    // A negative amount takes nothing, and a hit of 50 on 30 health takes and returns 30. The
    // inner maximum keeps the upper bound from falling below 0, as std::clamp requires ordered
    // bounds.
    std::int64_t taken = std::clamp<std::int64_t>(amount, 0, std::max<std::int64_t>(hp, 0));
    hp -= taken;
    return taken;
}

std::int64_t PlayerState::heal(std::int64_t amount) {
    if (!is_alive()) return 0;  // an eliminated hero stays out for the rest of the match
    std::int64_t added = std::clamp<std::int64_t>(amount, 0, std::max<std::int64_t>(max_hp - hp, 0));
    hp += added;
    return added;
}

}  // namespace varendali
