#pragma once
// EncounterResolver decides what happens when a seat's leg ends on a node:
// a fight with the players standing there, a truce with them in the peace
// rounds, or the node's own effect (a monster or boss battle, a town or shop
// visit, a shrine's blessing, nothing on a plain node). It runs the battles,
// pays gold and experience, raises levels, announces eliminations and
// writes the match's story. The settlement services (rest, quests, kopi,
// gear, supplies) are its operations too, for the town screen and for the
// automatic visits of seats that do not choose for themselves.
//
// Lifetime: the match controller creates one as its child on the first
// match and keeps it for every later one; it fills the fields at each match
// start (the gear stock, computed from the graph on first use, stays). A
// battle controller is its child for the length of one fight. Its landing
// flows are awaited by the controller's flows: after each await they reach
// the seats only through Weak links and stop when a seat has gone.
//
// Encounter services are optional: a fight without a battle service is
// resolved at once, a visit without a town service is made by automatic
// choices, and without a forest service the forest is skipped.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combatant.h"
#include "board/board_graph.h"
#include "board/tile_type.h"
#include "core/equipment.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "play/battle_service.h"
#include "play/explore_service.h"
#include "play/player_state.h"
#include "play/quest.h"
#include "play/seat_token.h"
#include "play/service_offer.h"
#include "play/town_service.h"

namespace varendali {

class EncounterResolver : public engine::Node {
public:
    static constexpr std::int64_t PVP_REWARD = 45;
    static constexpr std::int64_t MONSTER_REWARD = 30;
    static constexpr std::int64_t MONSTER_EXP = 30;
    static constexpr std::int64_t BOSS_REWARD = 90;
    static constexpr std::int64_t BOSS_EXP = 90;
    static constexpr std::int64_t SHRINE_HEAL = 15;
    static constexpr std::int64_t SHRINE_GOLD = 20;
    static constexpr std::int64_t SHRINE_EXP = 25;
    static constexpr std::int64_t QUEST_EXP = 45;
    static constexpr std::int64_t TOWN_HEAL = 12;
    static constexpr std::int64_t KOPI_PRICE = 15;
    static constexpr std::int64_t RESTOCK_PRICE = 25;
    // Supplies a seat that does not choose itself buys at most in a match.
    static constexpr std::int64_t AUTO_RESTOCKS = 3;
    // Choices an automatic visit makes at most.
    static constexpr int AUTO_VISIT_CHOICES = 4;
    static constexpr std::int64_t QUESTS_OFFERED = 3;
    // Written to the log with every story line.
    static constexpr const char* LOG_TAG = "story";

    // The quest a town offers: VISIT (to the first other island), SLAY with
    // `amount` as the goal, or PROSPER with `amount` to earn.
    struct TownQuest {
        int node;
        Quest::Kind kind;
        std::int64_t amount;
    };
    static const std::array<TownQuest, 7> TOWN_QUESTS;

    explicit EncounterResolver(std::string name = "EncounterResolver");

    // --- fields, set by the match controller at every match start ---------
    engine::Weak<BoardGraph> graph;
    // The seats, index = seat number.
    std::vector<engine::Weak<PlayerState>> players;
    // Token i belongs to seat i; hidden on elimination.
    std::vector<engine::Weak<SeatToken>> tokens;
    engine::Weak<BattleService> battle_service;
    engine::Weak<TownService> town_service;
    engine::Weak<ExploreService> explore_service;
    std::vector<int> human_seats{0};
    // Encounters of bots are shown as well.
    bool spectate = true;
    // The last resolved landing, for the HUD's hint.
    std::string last_summary;

    // --- landing ------------------------------------------------------------
    // Resolves the seat's landing on its node and sets last_summary.
    engine::Task<void> resolve_landing(PlayerState& state, bool peace);
    // The other living seats on the node, in seat order.
    std::vector<int> opponents_on(int node, int mover) const;
    engine::Task<void> resolve_tile(PlayerState& state);
    engine::Task<void> apply_tile_effect(PlayerState& state, TileType::Kind kind);
    // True when the party's side won. The involved seats get the results.
    engine::Task<bool> fight(std::vector<Combatant> party, std::vector<Combatant> foes,
                             std::vector<PlayerState*> involved);
    // Takes health (at most what is left) and announces an elimination.
    void damage(PlayerState& state, std::int64_t amount, std::string_view source);
    void announce_elimination(PlayerState& state);
    std::string island_of(const PlayerState& state) const;
    bool is_human(const PlayerState& state) const;
    // Writes a story line to the log and, with `feed`, to the story feed.
    void log_story(const std::string& line, bool feed = true);

    // --- settlement services --------------------------------------------------
    // The menu for the seat on its node; kind is TOWN or SHOP.
    std::vector<ServiceOffer> services_for(const PlayerState& state, TileType::Kind kind);
    // The service a seat picks that does not choose for itself.
    std::string auto_choose_service(const PlayerState& state, TileType::Kind kind, bool buy_gear = true);
    // "leave", "equip" and unknown ids do nothing.
    void apply_service(PlayerState& state, std::string_view service);
    // The wearer is the member named, else the best wearer; false when
    // nobody would wear it or the gold is short.
    bool buy_gear_for(PlayerState& state, std::string_view piece_id, std::string_view member = {});
    // Re-equips the bag's pieces, highest tier first, on the members they upgrade.
    void hand_down(PlayerState& state);
    // The seat's name for "avatar", else the character's name (its id when unknown).
    static std::string wearer_name(const PlayerState& state, std::string_view member);
    std::vector<GearPiece> gear_here(int node);
    GearGuide gear_guide() const;
    // The node's own quest first, then one of each other kind.
    std::vector<Quest> quest_offers(const PlayerState& state) const;
    // The node's own quest, unless the seat is full or took one here already.
    std::optional<Quest> forest_offer(const PlayerState& state) const;
    bool take_job(PlayerState& state, const std::optional<Quest>& quest);
    // The quest-giver's spoken line.
    std::string quest_story(const Quest& quest) const;

    // A seat fell (once per elimination).
    engine::Sink<int>& player_eliminated() { return _player_eliminated; }
    // A story line meant for the feed.
    engine::Sink<const std::string&>& logged() { return _logged; }

private:
    engine::Task<void> fight_players(PlayerState& state, std::vector<int> opponents);
    engine::Task<void> truce(PlayerState& state, std::vector<int> opponents);
    engine::Task<void> monster_fight(PlayerState& state);
    engine::Task<void> boss_fight(PlayerState& state);
    engine::Task<void> settlement_visit(PlayerState& state, TileType::Kind kind);
    void bless(PlayerState& state);
    void award_gold(PlayerState& state, std::int64_t amount);
    void award_experience(PlayerState& state, std::int64_t amount);
    void log_finds(const PlayerState& state, const ExploreResult& finds);
    std::vector<Combatant> party_for_battle(const PlayerState& state, bool is_player) const;
    bool battle_shown(const std::vector<PlayerState*>& involved) const;
    void finish_fight(BattleController& battle, const std::vector<engine::Weak<PlayerState>>& involved);
    PlayerState* seat(int number) const;
    std::string names_of(const std::vector<int>& seats) const;
    std::string island_name(int island) const;

    void claim_quests(PlayerState& state);
    void rest(PlayerState& state);
    void drink_kopi(PlayerState& state);
    void buy_supplies(PlayerState& state);
    std::optional<ServiceOffer> gear_offer(const PlayerState& state, const GearPiece& piece) const;
    Quest own_offer(int node, std::int64_t gold) const;
    int first_other_island(int node) const;
    std::string describe(const Quest& quest) const;

    std::optional<GearStock> _stock;
    engine::Signal<int> _player_eliminated;
    engine::Signal<const std::string&> _logged;
};

}  // namespace varendali
