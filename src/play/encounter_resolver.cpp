/*
 * Turns the end of a move into its outcome: resolve_landing picks a player fight, a truce or the
 * tile's effect, and that path writes last_summary once its awaits are over. Battles of every kind
 * pass through fight, which adds the battle node, plays it on screen or at once, and lets
 * finish_fight write the results back to the seats. Only then does the caller pay gold and
 * experience, so rewards go to seats whose health is already up to date. Story lines go through
 * log_story, which feeds both the log and the signal for the feed.
 */
#include "play/encounter_resolver.h"

#include <algorithm>

#include "audio/audio.h"
#include "battle/battle_controller.h"
#include "battle/battle_roster.h"
#include "core/item_catalog.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace varendali {

namespace {

// The %lld format needs a long long, and std::int64_t is plain long on some platforms, so numbers
// are cast before they reach the variadic formatter.
long long whole(std::int64_t value) { return static_cast<long long>(value); }

}  // namespace

EncounterResolver::EncounterResolver(std::string name) : engine::Node(std::move(name)) {}

// --- landing -----------------------------------------------------------------

engine::Task<void> EncounterResolver::resolve_landing(PlayerState& state, bool peace) {
    std::vector<int> opponents = opponents_on(state.node_id, state.id);
    // A fight replaces the node's own effect for this landing; a truce still resolves it through
    // resolve_tile.
    if (opponents.empty())
        co_await resolve_tile(state);
    else if (peace)
        co_await truce(state, std::move(opponents));
    else
        co_await fight_players(state, std::move(opponents));
}

std::vector<int> EncounterResolver::opponents_on(int node, int mover) const {
    std::vector<int> found;
    // Fallen seats stay in the list with their last node_id, so both the link and is_alive are
    // tested. The result follows the order of players.
    for (const auto& weak : players) {
        const PlayerState* other = weak.get();
        if (other && other->id != mover && other->is_alive() && other->node_id == node) found.push_back(other->id);
    }
    return found;
}

engine::Task<void> EncounterResolver::fight_players(PlayerState& state, std::vector<int> opponents) {
    engine::Weak<PlayerState> mover(state);
    // Copied before the fight so that the summary names the island where it began.
    const std::string island = island_of(state);
    log_story(engine::str_format("[PvP] %s runs into %s on %s", state.display_name.c_str(), names_of(opponents).c_str(),
                                 island.c_str()));
    std::vector<Combatant> party = party_for_battle(state, true);
    std::vector<Combatant> foes;
    // Raw pointers are enough here because fight turns them into Weak links before its first
    // await.
    std::vector<PlayerState*> involved{&state};
    // Ids run on across both sides: the mover's fighters, then each defender's.
    auto next_id = static_cast<std::int64_t>(party.size());
    for (int number : opponents) {
        PlayerState* other = seat(number);
        if (!other) continue;
        involved.push_back(other);
        for (Combatant& fighter : party_for_battle(*other, false)) {
            // Overwrites the id party_for gave, so fighters of two defenders cannot share one.
            // With a mover's party of 3 and defenders bringing 2 and 1, the foes get 3, 4 and 5.
            fighter.id = next_id++;
            foes.push_back(std::move(fighter));
        }
    }
    const bool won = co_await fight(std::move(party), std::move(foes), std::move(involved));
    // The reference may dangle once the seat is gone, so nothing below may touch it without this
    // test.
    if (!mover) co_return;
    // A seat that fell in the fight is paid nothing for it, even when its party won.
    if (won && state.is_alive()) {
        state.note_victory();
        award_gold(state, PVP_REWARD);
    }
    // Written whether the fight was won or lost, with the health left after the results were
    // applied.
    last_summary =
        engine::str_format("PvP on %s - %s at %lld HP", island.c_str(), state.display_name.c_str(), whole(state.hp));
}

engine::Task<void> EncounterResolver::truce(PlayerState& state, std::vector<int> opponents) {
    engine::Weak<PlayerState> mover(state);
    const std::string island = island_of(state);
    log_story(engine::str_format("[Truce] %s meets %s on %s - no fight yet", state.display_name.c_str(),
                                 names_of(opponents).c_str(), island.c_str()));
    // Must finish first: resolve_tile writes last_summary, and the line below puts the truce in
    // front of that text. In the other order the tile's summary would replace the truce.
    co_await resolve_tile(state);
    if (!mover) co_return;
    last_summary = engine::str_format("truce on %s - %s", island.c_str(), last_summary.c_str());
}

engine::Task<void> EncounterResolver::resolve_tile(PlayerState& state) {
    engine::Weak<PlayerState> visitor(state);
    const BoardGraph* board = graph.get();
    const int node = state.node_id;
    // Without a board each node counts as plain, and the arrival is noted with island -1.
    const TileType::Kind kind = board ? board->kind_of(node) : TileType::Kind::NORMAL;
    // Noted before the effect runs, so whatever it changes on the seat is in place when a town or
    // shop builds its menu in the same landing.
    state.note_arrival(board ? board->island_of(node) : -1);
    const std::string island = island_of(state);
    const std::string kind_name = TileType::name_for(kind);
    // A plain node's arrival would only crowd the feed.
    log_story(engine::str_format("[Tile] %s arrives at the %s on %s (node %d)", state.display_name.c_str(),
                                 kind_name.c_str(), island.c_str(), node),
              kind != TileType::Kind::NORMAL);
    co_await apply_tile_effect(state, kind);
    if (!visitor) co_return;
    // The health is read after the effect, so a lost fight or a healing shows in the summary.
    last_summary = engine::str_format("%s on %s - %lld HP", kind_name.c_str(), island.c_str(), whole(state.hp));
}

engine::Task<void> EncounterResolver::apply_tile_effect(PlayerState& state, TileType::Kind kind) {
    // Only battles and settlement visits can suspend; a shrine or a plain node is done without an
    // await.
    switch (kind) {
        case TileType::Kind::MONSTER: co_await monster_fight(state); break;
        case TileType::Kind::BOSS: co_await boss_fight(state); break;
        case TileType::Kind::TOWN:
        case TileType::Kind::SHOP: co_await settlement_visit(state, kind); break;
        case TileType::Kind::SHRINE: bless(state); break;
        case TileType::Kind::NORMAL: break;
    }
}

engine::Task<void> EncounterResolver::monster_fight(PlayerState& state) {
    engine::Weak<PlayerState> hero(state);
    std::vector<Combatant> party = party_for_battle(state, true);
    const BoardGraph* board = graph.get();
    // The creature takes the first id after the party: 3 fighters give it id 3. It is chosen
    // before the forest walk and passed to it, so the walk and the battle are about the same
    // creature. The island is -1 when there is no board.
    Combatant creature =
        BattleRoster::monster(static_cast<std::int64_t>(party.size()), board ? board->island_of(state.node_id) : -1);
    // Bots skip the forest even when spectate is on.
    if (ExploreService* forest = explore_service.get(); forest && is_human(state)) {
        ExploreResult finds = co_await forest->run(state, *this, creature);
        if (!hero) co_return;
        log_finds(state, finds);
        // The forest may have added battle items.
        party = party_for_battle(state, true);
    }
    log_story(engine::str_format("[Battle] %s faces %s on %s", state.display_name.c_str(),
                                 creature.display_name.c_str(), island_of(state).c_str()));
    // Built outside the await: brace lists inside it trip a compiler fault.
    std::vector<Combatant> foes{creature};
    std::vector<PlayerState*> involved{&state};
    const bool won = co_await fight(std::move(party), std::move(foes), std::move(involved));
    // The link is tested first because is_alive reads the seat itself. A seat that fell gets no
    // victory, gold or experience, even if its companions won.
    if (!hero || !won || !state.is_alive()) co_return;
    state.note_victory();
    award_gold(state, MONSTER_REWARD);
    award_experience(state, MONSTER_EXP);
}

engine::Task<void> EncounterResolver::boss_fight(PlayerState& state) {
    engine::Weak<PlayerState> hero(state);
    std::vector<Combatant> party = party_for_battle(state, true);
    // As with a monster, the party's size is the boss's id. The rest follows monster_fight,
    // without a forest walk and with the larger rewards.
    Combatant boss = BattleRoster::boss(static_cast<std::int64_t>(party.size()));
    log_story(engine::str_format("[Battle] %s challenges %s", state.display_name.c_str(), boss.display_name.c_str()));
    std::vector<Combatant> foes{boss};
    std::vector<PlayerState*> involved{&state};
    const bool won = co_await fight(std::move(party), std::move(foes), std::move(involved));
    if (!hero || !won || !state.is_alive()) co_return;
    state.note_victory();
    award_gold(state, BOSS_REWARD);
    award_experience(state, BOSS_EXP);
}

engine::Task<void> EncounterResolver::settlement_visit(PlayerState& state, TileType::Kind kind) {
    // Bots use the town service only while spectate is on; the last argument of run is true for
    // them. A human seat without a town service falls through to the automatic choices.
    if (TownService* town = town_service.get(); town && (is_human(state) || spectate)) {
        co_await town->run(state, *this, kind, !is_human(state));
        co_return;
    }
    // The menu is built anew for each choice, so a later one sees the gold and quests the earlier
    // ones left. The limit ends a visit in which something can still be bought, such as several
    // pieces of gear.
    for (int choice = 0; choice < AUTO_VISIT_CHOICES; ++choice) {
        const std::string service = auto_choose_service(state, kind);
        if (service == "leave") break;
        apply_service(state, service);
    }
}

void EncounterResolver::log_finds(const PlayerState& state, const ExploreResult& finds) {
    // Only tells the story; no gold or item is credited here.
    if (finds.gold > 0) log_story("[Forest] " + Text::fill("EXPLORE_STORY_GOLD", {state.display_name, finds.gold}));
    for (const std::string& item : finds.items)
        log_story("[Forest] " +
                  Text::fill("EXPLORE_STORY_ITEM", {state.display_name, ItemCatalog::display_name(item)}));
}

// --- fights --------------------------------------------------------------------

std::vector<Combatant> EncounterResolver::party_for_battle(const PlayerState& state, bool is_player) const {
    std::vector<Combatant> party = BattleRoster::party_for(state, is_player);
    const bool human = is_human(state);
    // Set for both sides: is_player says which side a party fights on, is_human whether a person
    // controls its seat, so a human defender's fighters are marked too.
    for (Combatant& fighter : party) fighter.is_human = human;
    return party;
}

bool EncounterResolver::battle_shown(const std::vector<PlayerState*>& involved) const {
    // Without a service nothing can be shown, whatever spectate says. With one, a single human
    // among the seats is enough.
    if (!battle_service) return false;
    return spectate || std::any_of(involved.begin(), involved.end(),
                                   [this](const PlayerState* state) { return state && is_human(*state); });
}

engine::Task<bool> EncounterResolver::fight(std::vector<Combatant> party, std::vector<Combatant> foes,
                                            std::vector<PlayerState*> involved) {
    // Seats may go while the battle is on screen, so the raw pointers are swapped for Weak links
    // before the await.
    std::vector<engine::Weak<PlayerState>> seats(involved.begin(), involved.end());
    const bool shown = battle_shown(involved);
    BattleController& created = add<BattleController>();
    engine::Weak<BattleController> battle(created);
    if (shown) Audio::play("battle_start");
    // The fighters must be in place before the battle is run or resolved. The last argument
    // prepares it for interactive play.
    created.setup(std::move(party), std::move(foes), shown);
    if (shown) {
        // Needs no null test: battle_shown has just checked this link and nothing was awaited in
        // between.
        BattleService* service = battle_service.get();
        co_await service->run(created);
    } else {
        created.resolve_automatically();
    }
    // If the battle node itself has gone, there are no results to apply, and the caller sees a
    // fight that was not won.
    if (!battle) co_return false;
    // A screen that gave up early must not leave a half-fought battle.
    if (!battle->finished()) battle->resolve_automatically();
    finish_fight(*battle, seats);
    // Read before queue_free, which must be the last use of the battle.
    const bool won = battle->players_won();
    battle->queue_free();
    co_return won;
}

void EncounterResolver::finish_fight(BattleController& battle, const std::vector<engine::Weak<PlayerState>>& involved) {
    std::vector<PlayerState*> states;
    // Seats that have gone are left out, so the battle writes only to living objects.
    for (const auto& weak : involved)
        if (PlayerState* state = weak.get()) states.push_back(state);
    // Comes before the elimination check below, which reads the health written here.
    battle.apply_results_to(states);
    if (battle.escaped()) {
        std::vector<Combatant*> fled = battle.escaped_player_side() ? battle.party() : battle.foes();
        // The side that fled is named after its first fighter, with a question mark if the side is
        // empty.
        const std::string name = fled.empty() ? std::string("?") : fled.front()->display_name;
        log_story(engine::str_format("[Battle] %s escapes", name.c_str()));
    }
    // Unlike damage, this compares with no earlier state, so callers pass only seats that were
    // alive when the fight began; others would be announced again.
    for (PlayerState* state : states)
        if (!state->is_alive()) announce_elimination(*state);
}

// --- rewards and losses ------------------------------------------------------------

void EncounterResolver::bless(PlayerState& state) {
    Audio::play("heal");
    // Strictly below 60 % of the maximum, in whole numbers.
    if (state.hp * 5 < state.max_hp * 3) {
        // With a maximum of 50 HP, 29 gives 145 against 150 and is healed; 30 gives 150 and goes
        // on to the gold test.
        const std::int64_t healed = state.heal(SHRINE_HEAL);
        log_story("[Shrine] " + Text::fill("SHRINE_HEAL", {state.display_name, healed}));
    } else if (state.gold < 3 * SHRINE_GOLD) {
        // Reached by a healthy seat with less than 60 gold, three times the gift.
        award_gold(state, SHRINE_GOLD);
        log_story("[Shrine] " + Text::fill("SHRINE_GOLD", {state.display_name, SHRINE_GOLD}));
    } else {
        // Logged before the award so that the blessing precedes the experience or level line it
        // causes.
        log_story("[Shrine] " + Text::fill("SHRINE_WISDOM", {state.display_name, SHRINE_EXP}));
        award_experience(state, SHRINE_EXP);
    }
}

void EncounterResolver::award_gold(PlayerState& state, std::int64_t amount) {
    Audio::play("coin");
    state.gold += amount;
    // Called after the sum is added so that it sees the new purse.
    state.note_purse();
    log_story(engine::str_format("[Coins] %s +%lld (now %lld)", state.display_name.c_str(), whole(amount),
                                 whole(state.gold)));
}

void EncounterResolver::award_experience(PlayerState& state, std::int64_t amount) {
    if (amount <= 0) return;
    const int levels = state.gain_experience(amount);
    // No level gained gives a progress line without a sound. Several levels at once give one line,
    // naming the level reached.
    if (levels == 0) {
        log_story(engine::str_format("[Level] %s +%lld EXP (%lld/%lld)", state.display_name.c_str(), whole(amount),
                                     whole(state.experience), whole(PlayerState::EXP_PER_LEVEL)));
        return;
    }
    log_story(engine::str_format("[Level] %s reaches level %lld", state.display_name.c_str(), whole(state.level)));
    Audio::play("level_up");
}

void EncounterResolver::damage(PlayerState& state, std::int64_t amount, std::string_view source) {
    // Must be read before the damage; afterwards a seat that fell now looks like one that was
    // already out.
    const bool was_alive = state.is_alive();
    // The story tells what was really taken, which can be less than the amount asked for.
    const std::int64_t taken = state.apply_damage(amount);
    log_story(engine::str_format("[Damage] %s -%lld HP from %s (now %lld)", state.display_name.c_str(), whole(taken),
                                 std::string(source).c_str(), whole(state.hp)));
    // A seat that was already out is not announced a second time.
    if (was_alive && !state.is_alive()) announce_elimination(state);
}

void EncounterResolver::announce_elimination(PlayerState& state) {
    Audio::play("eliminate");
    log_story(engine::str_format("[Eliminated] %s is out", state.display_name.c_str()));
    // A seat without a token is still announced; only the hiding is skipped.
    if (state.id >= 0 && static_cast<std::size_t>(state.id) < tokens.size())
        if (SeatToken* token = tokens[static_cast<std::size_t>(state.id)].get()) token->set_visible(false);
    // Sent last, so listeners find the token already hidden.
    _player_eliminated.emit(state.id);
}

// --- helpers ---------------------------------------------------------------------------

std::string EncounterResolver::island_of(const PlayerState& state) const {
    const BoardGraph* board = graph.get();
    // Gives an empty name when there is no board, so log lines still work.
    return board ? board->island_name(board->island_of(state.node_id)) : std::string();
}

std::string EncounterResolver::island_name(int island) const {
    const BoardGraph* board = graph.get();
    return board ? board->island_name(island) : std::string();
}

bool EncounterResolver::is_human(const PlayerState& state) const {
    return std::find(human_seats.begin(), human_seats.end(), state.id) != human_seats.end();
}

PlayerState* EncounterResolver::seat(int number) const {
    // Searches by id instead of indexing, so a missing seat or an unknown number gives null.
    for (const auto& weak : players)
        if (PlayerState* state = weak.get(); state && state->id == number) return state;
    return nullptr;
}

std::string EncounterResolver::names_of(const std::vector<int>& seats) const {
    std::string names;
    for (int number : seats) {
        const PlayerState* other = seat(number);
        if (!other) continue;
        // The comma depends on the text so far, not on the position, so a skipped first seat
        // leaves no leading comma.
        if (!names.empty()) names += ", ";
        names += other->display_name;
    }
    return names;
}

void EncounterResolver::log_story(const std::string& line, bool feed) {
    engine::log::info(LOG_TAG, line);
    // The log gets each line; feed decides only whether listeners of logged() hear it too.
    if (feed) _logged.emit(line);
}

}  // namespace varendali
