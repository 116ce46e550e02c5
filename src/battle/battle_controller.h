#pragma once
// BattleController is the rules engine of one battle: it holds both sides'
// fighters, fixes the turn order, plays the battle in rounds, resolves every
// move, decides when the battle is over and who won, and copies the outcome
// back into the players' states.
//
// It plays either automatically (the whole battle at once, every move chosen
// by the battle AI) or interactively, for the battle overlay: every round
// opens with a command phase in which each human fighter is asked for its
// command under a clock, and the round is then played out with a pause
// after every exchange.
//
// Lifetime: made by the landing resolver for one fight and placed in the
// scene tree (the command clock runs in _process and the pauses are timed
// waits of a flow this node owns), then `setup`; then `resolve_automatically`
// or the overlay's interactive run; then the outcome is read,
// `apply_results_to` is called and the node is freed. The fighters live
// here from `setup` on; everyone else refers to them through this node.
// Once finished the battle stays finished: commands are ignored and the
// clock stops.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "battle/battle_move.h"
#include "battle/combatant.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace varendali {

class PlayerState;

class BattleController : public engine::Node {
public:
    using MoveList = std::vector<std::shared_ptr<BattleMove>>;

    // Seconds of the command clock per human fighter.
    static constexpr double ACTION_SECONDS = 10.0;
    // Pause after every exchange in interactive play.
    static constexpr double EXCHANGE_SECONDS = 1.15;
    static constexpr std::int64_t MAX_ROUNDS = 30;
    // Max HP from which a GIANT_KILLER move gains its extra power.
    static constexpr std::int64_t GIANT_HP = 120;

    explicit BattleController(std::string name = "BattleController");

    // The initiating side, then the responding side; fighter ids must be
    // unique across both.
    void setup(std::vector<Combatant> party, std::vector<Combatant> foes, bool interactive);
    // Plays the battle to its end and returns `players_won`.
    bool resolve_automatically();
    // Opens the first command phase; once only, and never once finished.
    void begin_interactive_turn();
    // The command of the fighter being asked; ignored unless one is awaited.
    void submit_move(std::shared_ptr<BattleMove> move, Combatant* target = nullptr);

    double time_left() const { return _time_left; }
    bool is_awaiting_choice() const { return _awaiting; }
    Combatant* commanding() const { return _commanding; }

    // Every fighter of a side, whatever its state, in setup order.
    std::vector<Combatant*> party();
    std::vector<Combatant*> foes();
    // The active fighters of the fighter's own side (itself included) or of
    // the other side, in setup order.
    std::vector<Combatant*> allies_of(const Combatant& fighter);
    std::vector<Combatant*> enemies_of(const Combatant& fighter);

    // Writes the heroes' hp and mp and the members' remaining mp back.
    void apply_results_to(const std::vector<PlayerState*>& states) const;

    // Setup order: the initiating side followed by the responding side.
    std::vector<Combatant>& combatants() { return _combatants; }
    const std::vector<Combatant>& combatants() const { return _combatants; }
    // Fighters in the order they act; fixed at setup.
    std::vector<Combatant*> turn_order();
    bool interactive() const { return _interactive; }
    bool finished() const { return _finished; }
    bool players_won() const { return _players_won; }
    std::int64_t rounds() const { return _rounds; }
    bool escaped() const { return _escaped; }
    // The `is_player` value of the side that fled.
    bool escaped_player_side() const { return _escaped_player_side; }

    // A human fighter's command is about to be asked.
    engine::Sink<Combatant&>& turn_started() { return _turn_started; }
    // Right after turn_started: the fighter and its usable moves.
    engine::Sink<Combatant&, const MoveList&>& choice_required() { return _choice_required; }
    // After every move: actor, move, reported target (or nullptr) and the HP
    // taken (a strike, a sweep's total) or restored (a heal), else 0.
    engine::Sink<Combatant&, const BattleMove&, Combatant*, std::int64_t>& action_played() { return _action_played; }
    engine::Sink<bool>& battle_finished() { return _battle_finished; }

protected:
    void _process(double delta) override;

private:
    struct Order {
        std::shared_ptr<BattleMove> move;
        Combatant* target = nullptr;
    };

    void build_turn_order();
    Combatant* next_automatic();
    void open_command_phase();
    // Asks the next queued human; false when nobody is left to ask.
    bool ask_for_command();
    void ask_next();
    engine::Task<void> play_out_rounds();
    void play_for(Combatant& actor);
    void time_out();

    void play_move(Combatant& actor, std::shared_ptr<BattleMove> move, Combatant* target);
    std::pair<Combatant*, std::int64_t> offence(Combatant& actor, const BattleMove& move, Combatant* chosen);
    std::int64_t strike(Combatant& actor, const BattleMove& move, Combatant& target);
    void apply_support(Combatant& actor, const BattleMove& move);
    Combatant& heal_patient(Combatant& actor, Combatant* chosen);
    void flee(const Combatant& actor);
    void end_round();
    void check_end();
    void finish();

    bool side_standing(bool is_player) const;
    bool owns(const Combatant* fighter) const;
    std::vector<Combatant*> side(bool is_player, bool active_only);

    std::vector<Combatant> _combatants;
    std::vector<std::size_t> _turn_order;
    std::size_t _cursor = 0;
    double _time_left = 0;
    bool _awaiting = false;
    std::map<std::int64_t, Order> _orders;
    std::deque<Combatant*> _queue;
    Combatant* _commanding = nullptr;
    bool _interactive = false;
    bool _started = false;
    bool _finished = false;
    bool _players_won = false;
    std::int64_t _rounds = 0;
    bool _escaped = false;
    bool _escaped_player_side = false;

    engine::Signal<Combatant&> _turn_started;
    engine::Signal<Combatant&, const MoveList&> _choice_required;
    engine::Signal<Combatant&, const BattleMove&, Combatant*, std::int64_t> _action_played;
    engine::Signal<bool> _battle_finished;
};

}  // namespace varendali
