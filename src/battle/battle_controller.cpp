/*
 * Resolves a battle between two sides kept in one vector, through two drivers that both end in
 * play_move. The automatic driver steps a cursor along the turn order until the battle finishes.
 * The interactive driver goes round through callbacks: open_command_phase queues the humans,
 * submit_move stores an order and asks the next, and an empty queue starts the play_out_rounds
 * flow, which opens the following phase. Orders, queue and turn order refer into the fighters'
 * vector by pointer or index, so setup must come first and the vector must keep its size
 * afterwards.
 */
#include "battle/battle_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/battle_ai.h"
#include "core/skin_catalog.h"
#include "engine/scene/awaitables.h"
#include "play/player_state.h"
#include "tutorial/tutorial.h"

namespace varendali {

namespace {

// Rounds to the nearest whole number, halves away from zero: 50 percent of 15 is 7.5 and gives 8.
std::int64_t percent_of(std::int64_t amount, std::int64_t percent) {
    return std::llround(static_cast<double>(amount) * static_cast<double>(percent) / 100.0);
}

}  // namespace

BattleController::BattleController(std::string name) : engine::Node(std::move(name)) {}

void BattleController::setup(std::vector<Combatant> party, std::vector<Combatant> foes, bool interactive) {
    // A flow still playing out an earlier battle must not touch the new fighters.
    cancel_tasks();
    _combatants = std::move(party);
    // Appending can move the party's fighters in memory, so pointers into the vector may only be
    // taken after this line.
    _combatants.insert(_combatants.end(), std::make_move_iterator(foes.begin()), std::make_move_iterator(foes.end()));
    _interactive = interactive;
    _started = false;
    _finished = false;
    _players_won = false;
    _escaped = false;
    _escaped_player_side = false;
    _rounds = 0;
    _cursor = 0;
    _time_left = 0;
    _awaiting = false;
    // Leftover orders and queue entries would point at fighters of the previous battle.
    _orders.clear();
    _queue.clear();
    _commanding = nullptr;
    // Comes last because it sorts indices into the completed vector.
    build_turn_order();
}

// Each side by speed (highest first, then lowest id), the two interleaved
// starting with the initiating side.
void BattleController::build_turn_order() {
    // Slot 0 holds the initiating side. Speeds 9 and 5 against 7, 6 and 4 give the order 9, 7, 5,
    // 6, 4: once the shorter side runs out, the rest of the longer one follows without gaps.
    std::vector<std::size_t> sides[2];
    for (std::size_t i = 0; i < _combatants.size(); ++i) sides[_combatants[i].is_player ? 0 : 1].push_back(i);
    for (auto& list : sides)
        std::stable_sort(list.begin(), list.end(), [this](std::size_t a, std::size_t b) {
            const Combatant& x = _combatants[a];
            const Combatant& y = _combatants[b];
            return x.speed != y.speed ? x.speed > y.speed : x.id < y.id;
        });
    _turn_order.clear();
    for (std::size_t i = 0; i < std::max(sides[0].size(), sides[1].size()); ++i)
        for (const auto& list : sides)
            if (i < list.size()) _turn_order.push_back(list[i]);
}

std::vector<Combatant*> BattleController::turn_order() {
    std::vector<Combatant*> order;
    for (std::size_t index : _turn_order) order.push_back(&_combatants[index]);
    return order;
}

// --- automatic play ---------------------------------------------------------

bool BattleController::resolve_automatically() {
    // Each pass looks for the next actor afresh, because the move just played may have felled or
    // stunned fighters later in the order.
    while (!_finished) {
        Combatant* actor = next_automatic();
        if (!actor) break;
        play_for(*actor);
    }
    return _players_won;
}

// Rounds keep ending while nobody can act (everyone stunned), so the round
// limit always finishes a battle that nobody can win.
Combatant* BattleController::next_automatic() {
    // The cursor is a member, so each call resumes behind the fighter returned last, and running
    // off the end of the order is what closes a round.
    while (!_finished) {
        if (_cursor >= _turn_order.size()) {
            _cursor = 0;
            end_round();
            if (_rounds > MAX_ROUNDS) {
                finish();
                return nullptr;
            }
            // Without fighters there is nothing to index below; the loop then counts empty rounds
            // until the limit finishes the battle.
            if (_turn_order.empty()) continue;
        }
        Combatant& fighter = _combatants[_turn_order[_cursor++]];
        if (fighter.is_active() && !fighter.is_stunned()) return &fighter;
    }
    return nullptr;
}

// The battle AI's move and patient, chosen from the field as it stands now.
void BattleController::play_for(Combatant& actor) {
    auto allies = allies_of(actor);
    auto move = BattleAi::choose(actor, allies, enemies_of(actor));
    // The target has to be picked before the move is handed on, since std::move leaves this
    // pointer empty.
    Combatant* target = BattleAi::target_for(actor, *move, allies);
    play_move(actor, std::move(move), target);
}

// --- interactive play -------------------------------------------------------

void BattleController::begin_interactive_turn() {
    // A second call would queue the humans again over the one being asked.
    if (_finished || _started) return;
    _started = true;
    open_command_phase();
    ask_next();
}

// Humans are queued in turn order, so they are asked in the order they will act. Fighters left out
// here get no order, and play_out_rounds lets the battle AI play for those still able to act.
void BattleController::open_command_phase() {
    _orders.clear();
    _queue.clear();
    for (std::size_t index : _turn_order) {
        Combatant& fighter = _combatants[index];
        if (fighter.is_human && fighter.is_active() && !fighter.is_stunned()) _queue.push_back(&fighter);
    }
}

bool BattleController::ask_for_command() {
    // Reporting true for a finished battle keeps ask_next from starting another round flow.
    if (_finished) return true;
    while (!_queue.empty()) {
        Combatant* fighter = _queue.front();
        _queue.pop_front();
        if (!fighter->is_active() || fighter->is_stunned()) continue;
        // The fighter, the flag and the clock are set before the signals go out, so that a
        // listener answering from inside the signal finds submit_move ready to accept it.
        _commanding = fighter;
        _awaiting = true;
        _time_left = ACTION_SECONDS;
        _turn_started.emit(*fighter);
        // A listener may answer at once; nothing of this call runs after it.
        _choice_required.emit(*fighter, fighter->available_moves());
        return true;
    }
    return false;
}

// An empty queue means every command is in, and the round can be played.
void BattleController::ask_next() {
    if (!ask_for_command()) start(play_out_rounds());
}

void BattleController::submit_move(std::shared_ptr<BattleMove> move, Combatant* target) {
    if (!_awaiting) return;
    // Cleared first, so a second answer for the same fighter is ignored.
    _awaiting = false;
    Combatant* actor = std::exchange(_commanding, nullptr);
    if (!actor) {
        ask_next();
        return;
    }
    // A flight is played at once instead of waiting for its turn, and the orders already given for
    // this round are dropped with it.
    if (move && move->kind == BattleMove::Kind::FLEE) {
        _queue.clear();
        _orders.clear();
        play_move(*actor, std::move(move), target);
        // A flight ends the battle; should it fall back to another move the
        // round still has to be played.
        if (!_finished) ask_next();
        return;
    }
    // An empty move is stored as it is; play_move swaps it for the fallback. The target may fall
    // before the order is played, which is why offence and heal_patient check it again.
    _orders[actor->id] = Order{std::move(move), target};
    ask_next();
}

void BattleController::_process(double delta) {
    // The coach's bubble holds the command clock while it shows.
    if (!_interactive || _finished || !_awaiting || Tutorial::holds_clock()) return;
    // Clamped so that time_left never reads below zero: 0.01 seconds left and a frame of 0.016
    // give 0 and the time-out.
    _time_left = std::max(0.0, _time_left - delta);
    if (_time_left <= 0.0) time_out();
}

// The battle AI answers for the fighter; it never chooses a flight.
void BattleController::time_out() {
    // With nobody to choose for, the empty answer makes submit_move clear the wait and go on to
    // the next fighter.
    if (!_commanding) {
        submit_move(nullptr);
        return;
    }
    Combatant& actor = *_commanding;
    auto allies = allies_of(actor);
    auto move = BattleAi::choose(actor, allies, enemies_of(actor));
    Combatant* target = BattleAi::target_for(actor, *move, allies);
    submit_move(std::move(move), target);
}

// Runs as a flow of this node and plays whole rounds until a human has to be asked or the battle
// ends. When no human can act it loops straight into the next round.
engine::Task<void> BattleController::play_out_rounds() {
    while (true) {
        for (std::size_t i = 0; i < _turn_order.size() && !_finished; ++i) {
            Combatant& actor = _combatants[_turn_order[i]];
            // Tested at the fighter's turn, as an earlier move of the same round may have felled
            // or stunned it after its order was given.
            if (!actor.is_active() || actor.is_stunned()) continue;
            auto order = _orders.find(actor.id);
            if (order != _orders.end())
                play_move(actor, order->second.move, order->second.target);
            else
                play_for(actor);
            if (_interactive && !_finished) co_await engine::delay(EXCHANGE_SECONDS);
        }
        // Orders count for one round only. One left behind would be played in place of the AI's
        // choice if its fighter were not asked next time.
        _orders.clear();
        if (_finished) co_return;
        end_round();
        if (_rounds > MAX_ROUNDS) {
            finish();
            co_return;
        }
        // The phase opens after end_round has ticked the statuses, so whoever is free of a stun by
        // then is asked again. An answer given inside ask_for_command may already have started a
        // new flow, so this one must return without touching the battle.
        open_command_phase();
        // Once a human is asked, that answer carries the battle on.
        if (ask_for_command()) co_return;
    }
}

// --- one move ---------------------------------------------------------------

void BattleController::play_move(Combatant& actor, std::shared_ptr<BattleMove> move, Combatant* target) {
    // The old target was meant for the refused move, so the fallback picks its own.
    if (!move || !actor.can_use(move.get())) {
        move = BattleAi::_fallback(actor);
        target = nullptr;
    }
    actor.pay_for(*move);
    // A guard ends when its owner acts again or when the round ends, whichever comes first.
    actor.is_defending = false;

    Combatant* reported = nullptr;
    std::int64_t amount = 0;
    if (move->kind == BattleMove::Kind::DEFEND) {
        actor.is_defending = true;
        reported = &actor;
    } else if (move->kind == BattleMove::Kind::FLEE) {
        flee(actor);
        reported = &actor;
    } else if (move->heals) {
        Combatant& patient = heal_patient(actor, target);
        amount = patient.restore(move->power);
        reported = &patient;
    } else {
        std::tie(reported, amount) = offence(actor, *move, target);
    }
    // Runs for every kind of move, so a heal or a strike can also carry a shield, rally or evade
    // effect.
    apply_support(actor, *move);
    // Emitted before the end is tested, so listeners hear of the deciding move before
    // battle_finished.
    _action_played.emit(actor, *move, reported, amount);
    check_end();
}

std::pair<Combatant*, std::int64_t> BattleController::offence(Combatant& actor, const BattleMove& move,
                                                              Combatant* chosen) {
    auto enemies = enemies_of(actor);
    if (enemies.empty()) return {nullptr, 0};
    // A sweep strikes everyone active on the other side and reports the first in setup order with
    // the sum: hits of 8, 0 and 5 report 13.
    if (move.effect == BattleMove::Effect::SWEEP) {
        std::int64_t total = 0;
        for (Combatant* enemy : enemies) total += strike(actor, move, *enemy);
        return {enemies.front(), total};
    }
    Combatant* target = nullptr;
    // The owns test must stand first, because it compares addresses without reading the fighter
    // behind the pointer. Any unsuitable choice falls through to the enemy with the least hp; with
    // 30, 12 and 12 the first of the two twelves is taken.
    if (owns(chosen) && chosen->is_active() && chosen->is_player != actor.is_player) {
        target = chosen;
    } else {
        for (Combatant* enemy : enemies)
            if (!target || enemy->hp < target->hp) target = enemy;
    }
    std::int64_t dealt = strike(actor, move, *target);
    switch (move.effect) {
        // A stun lasts at least one turn even when the move gives no power, and replaces the count
        // already there.
        case BattleMove::Effect::STUN: target->stunned_turns = std::max<std::int64_t>(move.effect_power, 1); break;
        case BattleMove::Effect::DRAIN: actor.restore(percent_of(dealt, move.effect_power)); break;
        case BattleMove::Effect::RECOIL: actor.take_damage(percent_of(dealt, move.effect_power)); break;
        default: break;
    }
    return {target, dealt};
}

// An evade swallows the whole strike, minimum damage included.
std::int64_t BattleController::strike(Combatant& actor, const BattleMove& move, Combatant& target) {
    if (target.is_evading) {
        target.is_evading = false;
        return 0;
    }
    std::int64_t power = move.power;
    // The bonus is added to the power before damage is worked out, and a max hp of exactly
    // GIANT_HP qualifies. Power 20 with an effect power of 10 strikes a fighter of 120 max hp with
    // 30, one of 119 with 20.
    if (move.effect == BattleMove::Effect::GIANT_KILLER && target.max_hp >= GIANT_HP) power += move.effect_power;
    return target.take_damage(actor.damage_against(target, power));
}

void BattleController::apply_support(Combatant& actor, const BattleMove& move) {
    const std::int64_t rounds = std::max<std::int64_t>(move.effect_power, 1);
    switch (move.effect) {
        case BattleMove::Effect::SHIELD: actor.shield_turns = rounds; break;
        case BattleMove::Effect::RALLY:
            // The actor is among its own allies, so it is rallied too.
            for (Combatant* ally : allies_of(actor)) ally->rally_turns = rounds;
            break;
        case BattleMove::Effect::EVADE: actor.is_evading = true; break;
        default: break;
    }
}

Combatant& BattleController::heal_patient(Combatant& actor, Combatant* chosen) {
    // A chosen patient must belong to this battle, be active and be on the actor's side; otherwise
    // the battle AI picks one, and the actor itself is the last resort.
    if (owns(chosen) && chosen->is_active() && chosen->is_player == actor.is_player) return *chosen;
    Combatant* patient = BattleAi::heal_target(actor, allies_of(actor));
    return patient ? *patient : actor;
}

void BattleController::flee(const Combatant& actor) {
    _escaped = true;
    _escaped_player_side = actor.is_player;
    // The whole active side leaves with the one who flees, while fighters already out are not
    // marked. The check_end call in play_move then settles the result.
    for (Combatant* fighter : allies_of(actor)) fighter->has_fled = true;
}

// --- rounds and the end -------------------------------------------------------

void BattleController::end_round() {
    ++_rounds;
    for (Combatant& fighter : _combatants) {
        fighter.is_defending = false;
        fighter.tick_status();
    }
}

// The responding side is tested first: when both fall to one move (a
// recoil), the initiators win.
void BattleController::check_end() {
    if (_finished) return;
    if (!side_standing(false)) {
        _players_won = true;
        finish();
    } else if (!side_standing(true)) {
        _players_won = false;
        finish();
    }
}

void BattleController::finish() {
    // Several paths lead here; this guard keeps the result and the battle_finished signal to one
    // per battle.
    if (_finished) return;
    _finished = true;
    _awaiting = false;
    _commanding = nullptr;
    _queue.clear();
    // Both sides still standing means the round limit was reached, and that counts as a win for
    // the responding side.
    if (side_standing(true) && side_standing(false)) _players_won = false;
    _battle_finished.emit(_players_won);
}

// A battle changes only the heroes' hp and mp and the members' mana; member
// health and the items spent are not kept.
void BattleController::apply_results_to(const std::vector<PlayerState*>& states) const {
    for (const Combatant& fighter : _combatants) {
        for (PlayerState* state : states) {
            if (!state) continue;
            // Negative ids match no state. Heroes are matched by player_id and members by
            // owner_id, so several members can write to the same state, each under its own
            // character.
            if (fighter.player_id >= 0 && fighter.player_id == state->id) {
                state->hp = fighter.hp;
                state->mp = fighter.mp;
            }
            if (fighter.owner_id >= 0 && fighter.owner_id == state->id)
                state->member_mp.set(SkinCatalog::character_of(fighter.model_id), fighter.mp);
        }
    }
}

// --- sides ---------------------------------------------------------------------

bool BattleController::side_standing(bool is_player) const {
    // A side without fighters is not standing, so it loses at the first check.
    return std::any_of(_combatants.begin(), _combatants.end(),
                       [is_player](const Combatant& f) { return f.is_player == is_player && f.is_active(); });
}

bool BattleController::owns(const Combatant* fighter) const {
    if (!fighter || _combatants.empty()) return false;
    // std::less orders any two pointers, where a plain < between unrelated objects has no
    // specified result. The end of the range is excluded.
    std::less<const Combatant*> before;
    return !before(fighter, _combatants.data()) && before(fighter, _combatants.data() + _combatants.size());
}

std::vector<Combatant*> BattleController::side(bool is_player, bool active_only) {
    std::vector<Combatant*> fighters;
    // Walking the vector itself gives setup order, on which the tie-breaks in offence and the
    // fighter reported for a sweep depend.
    for (Combatant& fighter : _combatants)
        if (fighter.is_player == is_player && (!active_only || fighter.is_active())) fighters.push_back(&fighter);
    return fighters;
}

std::vector<Combatant*> BattleController::party() { return side(true, false); }
std::vector<Combatant*> BattleController::foes() { return side(false, false); }
std::vector<Combatant*> BattleController::allies_of(const Combatant& fighter) { return side(fighter.is_player, true); }
std::vector<Combatant*> BattleController::enemies_of(const Combatant& fighter) {
    return side(!fighter.is_player, true);
}

}  // namespace varendali
