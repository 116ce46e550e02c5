// The battle arena's actions: casts and leaping strikes, the blow that
// flashes and flinches the target, clips and the fall of the defeated.

#include <algorithm>
#include <cmath>

#include "battle/battle_arena.h"
#include "core/character_models.h"
#include "engine/scene/awaitables.h"
#include "engine/three/animation_player.h"
#include "engine/three/material.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/model_query.h"

namespace varendali {

using engine::Node3D;
using engine::Vec3;

namespace {

constexpr float PI = 3.14159265f;
constexpr Vec3 CROUCH_SCALE{1.06f, 0.9f, 1.06f};
// Both drops are heights for the body's origin, not distances to move: it goes from 0.85 when
// standing to -0.15 while tipping over, then settles at -0.28.
constexpr float FALL_FIRST_DROP = -0.15f;
constexpr float FALL_LAST_DROP = -0.28f;
constexpr double FALL_TIP_TIME = 0.45;
constexpr double FALL_SETTLE_TIME = 0.2;

Vec3 ground(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

// Notes the strike, then starts the matching flow on the acting body. A strike number of -1 stands
// for no blow, which covers an action without a target, one aimed at the actor itself and a target
// without a body.
void BattleArena::play_action(std::int64_t actor, BattleMove::Kind kind, std::int64_t target) {
    const std::int64_t shot = ++_shot;
    std::int64_t strike = -1;
    if (target != actor && body(target)) {
        strike = shot;
        // Noted before any flow starts, so a mark_defeated() that follows this call finds the
        // strike and lets the fall wait for it.
        _strikes[strike] = {actor, target};
    }
    Node3D* mover = body(actor);
    if (!mover) {
        // Nobody to animate: the blow lands at once.
        impact(strike);
        return;
    }
    if (kind == BattleMove::Kind::SKILL)
        mover->start(cast(actor, strike, shot));
    else if (strike < 0)
        mover->start(swing_in_place(actor, strike));
    else
        mover->start(leap(actor, target, strike));
}

engine::Task<void> BattleArena::cast(std::int64_t actor, std::int64_t strike, std::int64_t shot) {
    // The arena may be gone when the wait ends, so this weak link is tested before any member is
    // touched again.
    engine::Weak<BattleArena> self(this);
    if (Node3D* caster = body(actor)) {
        const Vec3 feet = caster->global_position() - Vec3{0, FIGHTER_HEIGHT / 2, 0};
        set_shot(close_shot(feet, facing(*caster), standing_height(*caster)));
    }
    const double seconds = play_clip(actor, false, 0);
    // The camera hold follows the clip within limits: a clip of 1.2 s is held for 0.75, one of 0.2
    // s for 0.45, and no clip at all also for 0.45. The clip itself is not sped up, as limit 0
    // means none.
    const double hold = seconds > 0 ? std::clamp(seconds, CAST_HOLD_MIN, CAST_HOLD_MAX) : CAST_HOLD_MIN;
    co_await engine::delay(hold);
    if (!self) co_return;
    // A newer action has its own camera.
    if (_shot == shot) to_wide_shot();
    impact(strike);
}

engine::Task<void> BattleArena::swing_in_place(std::int64_t actor, std::int64_t strike) {
    engine::Weak<BattleArena> self(this);
    const double swing = play_clip(actor, true, SWING_MAX);
    if (swing <= 0) play_strike(actor);
    // A swing at the full 0.42 s waits 0.231 s. Without a clip swing is 0, and the wait is
    // LUNGE_TIME, the moment the lunge is farthest out.
    co_await engine::delay(std::max(swing * SWING_HIT, LUNGE_TIME));
    if (self) impact(strike);
}

// Moves the body along a straight line with a sine arc on top: no lift at either end, and
// LEAP_HEIGHT at halfway. The easing shapes t, so path and arc stay in step.
engine::Task<void> BattleArena::hop(Node3D& mover, Vec3 from, Vec3 to, double seconds, engine::Ease ease) {
    engine::Tween& tween = mover.create_tween();
    Node3D* moved = &mover;  // the tween dies with the body
    tween
        .tween_method<double>(
            [moved, from, to](const double& t) {
                const float lift = std::sin(static_cast<float>(t) * PI) * LEAP_HEIGHT;
                moved->set_position(from.lerp(to, static_cast<float>(t)) + Vec3{0, lift, 0});
            },
            0.0, 1.0, seconds)
        .set_trans(engine::Trans::QUAD)
        .set_ease(ease);
    co_await engine::finished(tween);
}

// Turns to the foe, crouches, hops over, swings, lands the blow partway through and hops home.
// play_action() picks this flow only when it has found both bodies. The foe is read only before
// the first wait, so losing it later does not upset the leap; the actor and the arena are tested
// after each wait.
engine::Task<void> BattleArena::leap(std::int64_t actor, std::int64_t target, std::int64_t strike) {
    engine::Weak<BattleArena> self(this);
    engine::Weak<Node3D> me(body(actor));
    const Node3D* foe = body(target);
    const Vec3 home = me->position(), facing_home = me->rotation();
    const Vec3 towards = ground(foe->position() - home);
    // Two bodies on the same ground spot give no direction, so the actor's present facing is used.
    const Vec3 dir = towards.length() > 1e-4f ? towards.normalized() : facing(*me);
    // A yaw of 0 faces +z, so atan2 takes x first: a foe straight towards -z gives half a turn.
    me->set_rotation({facing_home.x, std::atan2(dir.x, dir.z), facing_home.z});
    // Stops LEAP_STOP short of the foe at the actor's own height. From z = 1.3 towards a foe
    // straight ahead at -1.35, the landing is at z = -0.3.
    const Vec3 landing = Vec3{foe->position().x, home.y, foe->position().z} - dir * LEAP_STOP;

    engine::Tween& crouch = me->create_tween();
    crouch.tween_property(*me, &Node3D::scale, &Node3D::set_scale, CROUCH_SCALE, LEAP_CROUCH);
    // Runs after the squash, not beside it, so the body is back at full scale before it leaves the
    // ground.
    crouch.tween_property(*me, &Node3D::scale, &Node3D::set_scale, Vec3{1, 1, 1}, LEAP_CROUCH);
    co_await engine::finished(crouch);
    if (!me || !self) co_return;
    co_await hop(*me, home, landing, LEAP_OUT, engine::Ease::OUT);
    if (!me || !self) co_return;
    double swing = play_clip(actor, true, SWING_MAX);
    // Without a clip the pause lasts 0.32 s, split by SWING_HIT into 0.176 before the blow and
    // 0.144 after it.
    if (swing <= 0) swing = 2 * LUNGE_TIME;
    co_await engine::delay(swing * SWING_HIT);
    if (!me || !self) co_return;
    impact(strike);
    co_await engine::delay(swing * (1 - SWING_HIT));
    if (!me || !self) co_return;
    co_await hop(*me, me->position(), home, LEAP_BACK, engine::Ease::IN_OUT);
    if (me) me->set_rotation(facing_home);
}

void BattleArena::play_strike(std::int64_t fighter) {
    Node3D* mover = body(fighter);
    if (!mover) return;
    const Vec3 home = mover->position();
    // The sign of z tells the row: the near row lunges from 1.3 to 0.2, the far row from -1.35 to
    // -0.25.
    const Vec3 out = home + Vec3{0, 0, home.z > 0 ? -LUNGE_DISTANCE : LUNGE_DISTANCE};
    engine::Tween& tween = mover->create_tween();
    tween.tween_property(*mover, &Node3D::position, &Node3D::set_position, out, LUNGE_TIME);
    tween.tween_property(*mover, &Node3D::position, &Node3D::set_position, home, LUNGE_TIME);
}

// --- the blow -----------------------------------------------------------------------------

void BattleArena::impact(std::int64_t strike) {
    // Lands one noted strike: flash, flinch, and the fall if one was waiting for it. An unknown
    // number, -1 included, does nothing.
    auto noted = _strikes.find(strike);
    if (noted == _strikes.end()) return;
    // Copied because the erase ends the life of the map entry. Erasing before anything else means
    // a strike can land only once.
    const Strike s = noted->second;
    _strikes.erase(noted);
    Node3D* struck = body(s.target);
    if (!struck) return;
    flash(*struck);
    const Node3D* attacker = body(s.attacker);
    // A fallen body still flashes but does not flinch, as a flinch would move it while it falls or
    // lies.
    if (attacker && !has_fallen(s.target)) flinch(*struck, attacker->position());
    auto waiting = _waiting_falls.find(s.target);
    // An earlier strike on the same target leaves the fall waiting for the one that was noted.
    if (waiting != _waiting_falls.end() && waiting->second == strike) {
        _waiting_falls.erase(waiting);
        start_fall(s.target);
    }
}

void BattleArena::flash(Node3D& target) {
    // One overlay is shared by the target's meshes, so a single tween on its alpha fades them
    // together. The lambdas hold the shared pointer and keep it alive until the fade is over.
    auto overlay = std::make_shared<engine::Material>();
    overlay->shading = engine::Material::Shading::UNSHADED;
    overlay->transparency = engine::Material::Transparency::ALPHA;
    overlay->albedo = {1, 1, 1, FLASH_ALPHA};
    for (const engine::ModelQuery::Placed& placed : engine::ModelQuery::meshes(target))
        placed.mesh->set_material_overlay(overlay);
    engine::Tween& tween = target.create_tween();
    tween.tween_method<float>([overlay](const float& a) { overlay->albedo.a = a; }, FLASH_ALPHA, 0.0f, FLASH_TIME);
    Node3D* flashed = &target;  // the tween dies with the body
    tween.tween_callback([flashed, overlay] {
        // A newer flash keeps its own overlay.
        for (const engine::ModelQuery::Placed& placed : engine::ModelQuery::meshes(*flashed))
            if (placed.mesh->material_overlay() == overlay) placed.mesh->set_material_overlay(nullptr);
    });
}

void BattleArena::flinch(Node3D& target, Vec3 from) {
    const Vec3 away = ground(target.position() - from);
    // With both bodies on one spot there is no direction to be pushed in.
    if (away.length() < 1e-4f) return;
    const Vec3 home = target.position();
    engine::Tween& tween = target.create_tween();
    tween
        .tween_property(target, &Node3D::position, &Node3D::set_position, home + away.normalized() * FLINCH_DISTANCE,
                        FLINCH_TIME)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::OUT);
    // The way back takes twice as long, so a flinch lasts 0.09 + 0.18 = 0.27 s.
    tween.tween_property(target, &Node3D::position, &Node3D::set_position, home, 2 * FLINCH_TIME)
        .set_trans(engine::Trans::SINE)
        .set_ease(engine::Ease::IN_OUT);
}

// --- clips and falls --------------------------------------------------------------------------

double BattleArena::play_clip(std::int64_t fighter, bool attack, double limit) {
    // Returns how long the clip will run, or 0 when none was started; callers take 0 as the sign
    // to use a lunge or a fixed hold.
    auto found = _figures.find(fighter);
    Node3D* mover = body(fighter);
    if (found == _figures.end() || !mover || has_fallen(fighter)) return 0;
    engine::AnimationPlayer* player = found->second.player.get();
    if (!player) return 0;
    const std::string clip = attack ? CharacterModels::attack_clip(player) : CharacterModels::cast_clip(player);
    if (clip.empty()) return 0;
    double seconds = CharacterModels::play_once(player, clip);
    if (seconds <= 0) return 0;
    if (limit > 0 && seconds > limit) {
        // Speeds the clip up to fit the limit: 0.84 s against 0.42 doubles the speed.
        // return_to_stance() sets the idle speed again afterwards.
        player->set_speed_scale(player->speed_scale() * seconds / limit);
        seconds = limit;
    }
    // Each clip takes a new serial. When an older clip's timer runs out it finds a different
    // number and leaves the newer clip playing.
    const int serial = ++found->second.clip_serial;
    engine::Tween& tween = mover->create_tween();
    tween.tween_interval(seconds);
    tween.tween_callback([this, fighter, serial] { return_to_stance(fighter, serial); });
    return seconds;
}

void BattleArena::return_to_stance(std::int64_t fighter, int serial) {
    auto found = _figures.find(fighter);
    if (found == _figures.end() || found->second.clip_serial != serial || has_fallen(fighter)) return;
    engine::AnimationPlayer* player = found->second.player.get();
    if (!player) return;
    const std::string& model = found->second.model_id;
    player->set_speed_scale(CharacterModels::idle_speed_for(model, player));
    CharacterModels::play_looping(player, CharacterModels::battle_idle_clip_for(model, player));
}

void BattleArena::mark_defeated(std::int64_t fighter) {
    // The last strike noted on its way is the one that fells it.
    std::int64_t felling = -1;
    // With strikes 7 and 9 both flying at the fighter, the fall waits for 9. With none on its way,
    // the fall starts at once.
    for (const auto& [shot, strike] : _strikes)
        if (strike.target == fighter) felling = std::max(felling, shot);
    if (felling >= 0)
        _waiting_falls[fighter] = felling;
    else
        start_fall(fighter);
}

void BattleArena::start_fall(std::int64_t fighter) {
    Node3D* fallen = body(fighter);
    if (!fallen || has_fallen(fighter)) return;
    // Set before the motion begins and kept until the next build. It blocks a second fall, and
    // keeps new clips and the return to the idle stance from undoing the paused pose.
    _fallen[fighter] = true;
    if (auto found = _figures.find(fighter); found != _figures.end())
        if (engine::AnimationPlayer* player = found->second.player.get()) player->pause();
    const Vec3 turn = fallen->rotation();
    const Vec3 at = fallen->position();
    engine::Tween& tween = fallen->create_tween();
    tween
        .tween_property(*fallen, &Node3D::rotation, &Node3D::set_rotation,
                        Vec3{FALL_TILT_DEGREES * PI / 180, turn.y, turn.z}, FALL_TIP_TIME)
        .set_trans(engine::Trans::QUAD)
        .set_ease(engine::Ease::IN);
    // The drop runs together with the tipping; the settling step follows both, so the whole fall
    // takes 0.65 s.
    tween.parallel()
        .tween_property(*fallen, &Node3D::position, &Node3D::set_position, Vec3{at.x, FALL_FIRST_DROP, at.z},
                        FALL_TIP_TIME)
        .set_trans(engine::Trans::QUAD)
        .set_ease(engine::Ease::IN);
    tween.tween_property(*fallen, &Node3D::position, &Node3D::set_position, Vec3{at.x, FALL_LAST_DROP, at.z},
                         FALL_SETTLE_TIME);
    // settled() stays false until the callback at the end of the tween lowers this count again.
    ++_falls_moving;
    // Bound to the body: a rebuild that frees it also resets the count.
    tween.tween_callback([this] { --_falls_moving; });
}

}  // namespace varendali
