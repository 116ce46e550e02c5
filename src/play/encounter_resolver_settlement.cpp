// The settlement services of EncounterResolver: the offers of a town or
// shop, the automatic choice, what each service does, the quests each node
// offers and the gear trade within a seat's party.

#include <algorithm>

#include "audio/audio.h"
#include "battle/folklore_roster.h"
#include "board/board_maps.h"
#include "core/dialogue.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "play/encounter_resolver.h"

namespace varendali {

namespace {

// A separate copy, because the helper of the same name in the other source file is local to it.
long long whole(std::int64_t value) { return static_cast<long long>(value); }

// substr cuts at the end of the text, so a text shorter than the prefix simply compares unequal.
bool has_prefix(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

// VISIT rows keep amount at 0 because own_offer picks the island itself and does not read it.
const std::array<EncounterResolver::TownQuest, 7> EncounterResolver::TOWN_QUESTS = {{
    {2, Quest::Kind::VISIT, 0},
    {5, Quest::Kind::SLAY, 2},
    {11, Quest::Kind::PROSPER, 120},
    {16, Quest::Kind::SLAY, 3},
    {20, Quest::Kind::VISIT, 0},
    {21, Quest::Kind::PROSPER, 200},
    {26, Quest::Kind::SLAY, 4},
}};

// --- offers ------------------------------------------------------------------------

std::vector<ServiceOffer> EncounterResolver::services_for(const PlayerState& state, TileType::Kind kind) {
    const bool town = kind == TileType::Kind::TOWN;
    const int node = state.node_id;
    std::vector<ServiceOffer> offers;
    if (town) {
        // Missing health or missing MP is reason enough to rest, but only once a turn. Otherwise
        // the offer stays on the menu, disabled.
        const bool wants_rest = state.hp < state.max_hp || state.needs_mp();
        offers.push_back({"rest", Text::of("TOWN_REST"), Text::fill("TOWN_REST_DETAIL", {TOWN_HEAL}), 0,
                          wants_rest && !state.rested_this_turn});
    }
    const std::vector<Quest> ready = state.ready_quests();
    if (!ready.empty()) {
        // Adds up the gold of all finished quests, which claim_quests pays in one sum. The
        // experience per quest is not part of this figure.
        std::int64_t total = 0;
        for (const Quest& quest : ready) total += quest.reward;
        offers.push_back(
            {"claim", Text::fill("TOWN_CLAIM", {ready.size()}), Text::fill("TOWN_CLAIM_DETAIL", {total}), 0, true});
    }
    const bool taken_here =
        std::find(state.quest_towns.begin(), state.quest_towns.end(), node) != state.quest_towns.end();
    // A town whose quest was already taken drops the entry, while a seat with too many active
    // quests still sees it, disabled and with the text for a full list.
    if (town && !taken_here) {
        const bool room = state.active_quests().size() < PlayerState::MAX_ACTIVE_QUESTS;
        offers.push_back({"quest", Text::of("TOWN_QUEST"),
                          Text::fill(room ? "TOWN_QUEST_BOARD" : "TOWN_QUEST_FULL", {QUESTS_OFFERED}), 0, room});
    }
    if (kind == TileType::Kind::SHOP)
        offers.push_back({"kopi", Text::of("TOWN_KOPI"), Text::of("TOWN_KOPI_DETAIL"), KOPI_PRICE,
                          state.gold >= KOPI_PRICE && state.needs_mp()});
    // A piece nobody would wear is left out; one that is merely too dear is listed but disabled.
    for (const GearPiece& piece : gear_here(node))
        if (auto offer = gear_offer(state, piece)) offers.push_back(std::move(*offer));
    // Always enabled when shown, yet apply_service has no branch for it, so the screen must handle
    // it.
    if (!state.bag.empty() || !state.equipped.empty())
        offers.push_back(
            {"equip", Text::of("TOWN_EQUIP"), Text::fill("TOWN_EQUIP_DETAIL", {state.bag.size()}), 0, true});
    offers.push_back({"supplies", Text::of("TOWN_SUPPLIES"), Text::of("TOWN_SUPPLIES_DETAIL"), RESTOCK_PRICE,
                      state.gold >= RESTOCK_PRICE});
    // Added without a condition, so the menu is never empty.
    offers.push_back({"leave", Text::of("TOWN_LEAVE"), "", 0, true});
    return offers;
}

std::optional<ServiceOffer> EncounterResolver::gear_offer(const PlayerState& state, const GearPiece& piece) const {
    if (state.best_wearer(piece).empty()) return std::nullopt;
    return ServiceOffer{Equipment::OFFER_PREFIX + piece.id, Equipment::name_of(piece), Equipment::detail_of(piece),
                        piece.price, state.gold >= piece.price};
}

std::string EncounterResolver::auto_choose_service(const PlayerState& state, TileType::Kind kind, bool buy_gear) {
    const std::vector<ServiceOffer> offers = services_for(state, kind);
    // The pointer leads into the local offers, so the id is copied into the result before the
    // function returns.
    auto first_enabled = [&offers](auto matches) -> const ServiceOffer* {
        for (const ServiceOffer& offer : offers)
            if (offer.enabled && matches(offer.id)) return &offer;
        return nullptr;
    };
    // This order is the priority of an automatic visit and differs from the menu's: claiming comes
    // first because its gold can pay for gear, kopi or supplies at the next choice.
    for (std::string_view wanted : {"claim", "rest", "quest", "gear", "kopi"}) {
        if (wanted == "gear" && !buy_gear) continue;
        const ServiceOffer* offer =
            wanted == "gear"
                ? first_enabled([](const std::string& id) { return has_prefix(id, Equipment::OFFER_PREFIX); })
                : first_enabled([wanted](const std::string& id) { return id == wanted; });
        if (offer) return offer->id;
    }
    // The limit binds only automatic choices: with a limit of 3, a seat with 2 restocks still buys
    // and one with 3 leaves. The menu itself sets no such limit.
    if (first_enabled([](const std::string& id) { return id == "supplies"; }) && state.restocks < AUTO_RESTOCKS)
        return "supplies";
    return "leave";
}

// --- services ----------------------------------------------------------------------

void EncounterResolver::apply_service(PlayerState& state, std::string_view service) {
    // A gear offer's id is the prefix followed by the piece's id, so the prefix is cut off before
    // the purchase. For a quest the front offer is taken, which is the node's own.
    if (has_prefix(service, Equipment::OFFER_PREFIX))
        buy_gear_for(state, service.substr(std::string_view(Equipment::OFFER_PREFIX).size()));
    else if (service == "quest")
        take_job(state, quest_offers(state).front());
    else if (service == "claim")
        claim_quests(state);
    else if (service == "rest")
        rest(state);
    else if (service == "kopi")
        drink_kopi(state);
    else if (service == "supplies")
        buy_supplies(state);
}

void EncounterResolver::claim_quests(PlayerState& state) {
    // Without this, an empty claim would still play the sound and log a payment of 0.
    if (state.ready_quests().empty()) return;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < state.quests.size(); ++i) {
        Quest& quest = state.quests[i];
        if (quest.claimed || !quest.is_complete()) continue;
        quest.claimed = true;
        total += quest.reward;
        const std::string task = describe(quest);
        log_story(engine::str_format("[Job] %s finishes a Quest: %s", state.display_name.c_str(), task.c_str()));
        award_experience(state, QUEST_EXP);
    }
    // Follows the loop so that the list is not changed while it is being walked.
    state.clear_claimed();
    Audio::play("quest_done");
    // One payment covers all quests: rewards of 40 and 60 give a single +100, while experience was
    // awarded 45 at a time, 90 in all.
    award_gold(state, total);
}

void EncounterResolver::rest(PlayerState& state) {
    if (state.rested_this_turn) return;
    // Set even if nothing needed healing, so the turn's rest is used up either way.
    state.rested_this_turn = true;
    Audio::play("heal");
    // Must be read before restore_mp, or the test below could no longer tell that MP was missing.
    const bool mana_missing = state.needs_mp();
    const std::int64_t healed = state.heal(TOWN_HEAL);
    state.restore_mp();
    // A rest that changed nothing writes no story line.
    if (healed > 0 || mana_missing)
        log_story(engine::str_format("[Heal] %s rests: +%lld HP, MP restored (now %lld HP)", state.display_name.c_str(),
                                     whole(healed), whole(state.hp)));
}

void EncounterResolver::drink_kopi(PlayerState& state) {
    // spend comes last because it takes the gold: a seat that needs no MP pays nothing, and one
    // that cannot pay gets nothing.
    if (!state.needs_mp() || !state.spend(KOPI_PRICE)) return;
    state.restore_mp();
    log_story(engine::str_format("[Shop] %s drinks kopi for %lld gold - MP restored", state.display_name.c_str(),
                                 whole(KOPI_PRICE)));
}

void EncounterResolver::buy_supplies(PlayerState& state) {
    if (!state.spend(RESTOCK_PRICE)) return;
    // This count is what ends automatic buying in auto_choose_service.
    state.restocks += 1;
    log_story(engine::str_format("[Shop] %s buys supplies for %lld (stock %lld)", state.display_name.c_str(),
                                 whole(RESTOCK_PRICE), whole(state.restocks)));
}

// --- gear ----------------------------------------------------------------------------

bool EncounterResolver::buy_gear_for(PlayerState& state, std::string_view piece_id, std::string_view member) {
    const GearPiece piece = Equipment::by_id(piece_id);
    const std::string wearer = member.empty() ? state.best_wearer(piece) : std::string(member);
    // buy_gear is tried last, so an unknown piece or a missing wearer is refused before any gold
    // can be taken.
    if (piece.empty() || wearer.empty() || !state.buy_gear(piece, wearer)) return false;
    Audio::play("gear_equip");
    log_story("[Gear] " + Text::fill("GEAR_FOUND", {wearer_name(state, wearer), Equipment::name_of(piece)}));
    // Only an automatic purchase rearranges the bag; when a member was named, the rest of the
    // party's gear is left as it is.
    if (member.empty()) hand_down(state);
    return true;
}

void EncounterResolver::hand_down(PlayerState& state) {
    // A copy, because equipping can change the bag during the loop.
    std::vector<std::string> pieces = state.bag;
    // Stable, so pieces of equal tier keep their order in the bag and the result is repeatable.
    std::stable_sort(pieces.begin(), pieces.end(), [](const std::string& a, const std::string& b) {
        return Equipment::tier_of(a) > Equipment::tier_of(b);
    });
    for (const std::string& id : pieces) {
        // Asked anew for each piece, so a weaker piece is compared with what the stronger ones
        // before it have already improved.
        const std::string wearer = state.best_wearer(Equipment::by_id(id));
        if (!wearer.empty()) state.equip(wearer, id);
    }
}

std::string EncounterResolver::wearer_name(const PlayerState& state, std::string_view member) {
    if (member == PlayerState::AVATAR_KEY) return state.display_name;
    const CharacterRow row = FolkloreRoster::by_id(member);
    return row.empty() ? std::string(member) : row.name;
}

std::vector<GearPiece> EncounterResolver::gear_here(int node) {
    // Computed once and then kept. Without a board nothing is stored, so a later call with a board
    // can still fill it.
    if (!_stock) {
        const BoardGraph* board = graph.get();
        if (!board) return {};
        _stock = Equipment::stock_for(*board);
    }
    std::vector<GearPiece> pieces;
    // A node that sells nothing has no entry and gives an empty list.
    if (const auto* ids = _stock->find(node))
        for (const std::string& id : *ids) pieces.push_back(Equipment::by_id(id));
    return pieces;
}

GearGuide EncounterResolver::gear_guide() const {
    const BoardGraph* board = graph.get();
    return board ? Equipment::guide_for(*board) : GearGuide{};
}

// --- quests ---------------------------------------------------------------------------

int EncounterResolver::first_other_island(int node) const {
    const BoardGraph* board = graph.get();
    std::vector<int> islands;
    if (board) {
        islands = board->island_ids();
    } else {
        for (int island = 0; island < BoardMaps::ISLAND_COUNT; ++island) islands.push_back(island);
    }
    // Without a board this is -1, which matches no island, so the first one, 0, is returned. On
    // islands 0, 1 and 2, a node on island 0 gives 1 and a node on any other gives 0. With no
    // other island the result is -1.
    const int here = board ? board->island_of(node) : -1;
    for (int island : islands)
        if (island != here) return island;
    return -1;
}

Quest EncounterResolver::own_offer(int node, std::int64_t gold) const {
    // Nodes without a row (the forest traveller's) offer by their number.
    TownQuest offer{node, Quest::Kind::VISIT, 0};
    // Node 7 leaves 1 and offers SLAY, node 8 leaves 2 and offers PROSPER, node 9 leaves 0 and
    // keeps VISIT.
    switch (node % 3) {
        case 1: offer = {node, Quest::Kind::SLAY, Quest::SLAY_GOAL}; break;
        case 2: offer = {node, Quest::Kind::PROSPER, Quest::PROSPER_GOAL}; break;
        default: break;
    }
    // A row in the table overrides the number rule: node 5 leaves 2 and would offer PROSPER, but
    // its row makes it SLAY with a goal of 2.
    for (const TownQuest& row : TOWN_QUESTS)
        if (row.node == node) offer = row;
    Quest quest;
    switch (offer.kind) {
        case Quest::Kind::VISIT: quest = Quest::visit(first_other_island(node)); break;
        case Quest::Kind::SLAY: quest = Quest::slay(offer.amount); break;
        case Quest::Kind::PROSPER: quest = Quest::prosper(gold, offer.amount); break;
    }
    // Ties the quest to the node that gave it; quest_offers sets the same field on the quests it
    // builds itself.
    quest.source_node = node;
    return quest;
}

std::vector<Quest> EncounterResolver::quest_offers(const PlayerState& state) const {
    const int node = state.node_id;
    // The node's own quest must stay in front, since apply_service takes the first offer.
    std::vector<Quest> offers{own_offer(node, state.gold)};
    for (Quest::Kind kind : {Quest::Kind::VISIT, Quest::Kind::SLAY, Quest::Kind::PROSPER}) {
        // Skipping the kind already offered leaves one quest of each kind, three in all, matching
        // QUESTS_OFFERED. These extra ones use the default goals, not the table's.
        if (kind == offers.front().kind) continue;
        Quest quest = kind == Quest::Kind::VISIT  ? Quest::visit(first_other_island(node))
                      : kind == Quest::Kind::SLAY ? Quest::slay()
                                                  : Quest::prosper(state.gold);
        quest.source_node = node;
        offers.push_back(quest);
    }
    return offers;
}

std::optional<Quest> EncounterResolver::forest_offer(const PlayerState& state) const {
    if (!state.can_take_quest_from(state.node_id)) return std::nullopt;
    return own_offer(state.node_id, state.gold);
}

bool EncounterResolver::take_job(PlayerState& state, const std::optional<Quest>& quest) {
    // Sound and story follow only when the seat accepted the quest; an empty offer or a refusal
    // changes nothing here.
    if (!quest || !state.take_quest(quest)) return false;
    Audio::play("quest_taken");
    const std::string island = island_of(state);
    const std::string task = describe(*quest);
    log_story(engine::str_format("[Job] %s takes a Quest on %s: %s", state.display_name.c_str(), island.c_str(),
                                 task.c_str()));
    return true;
}

std::string EncounterResolver::describe(const Quest& quest) const {
    // A negative island id means the quest names no island, so an empty name is passed.
    return quest.describe(quest.island_id >= 0 ? island_name(quest.island_id) : std::string());
}

std::string EncounterResolver::quest_story(const Quest& quest) const {
    switch (quest.kind) {
        case Quest::Kind::VISIT: return Dialogue::pick("NPC_QUEST_VISIT", {island_name(quest.island_id)});
        case Quest::Kind::SLAY: return Dialogue::pick("NPC_QUEST_SLAY", {quest.goal});
        case Quest::Kind::PROSPER: return Dialogue::pick("NPC_QUEST_PROSPER", {quest.goal});
    }
    // Reached only if kind holds none of the values handled above.
    return {};
}

}  // namespace varendali
