#pragma once
// BattleArena is the 3D stage of a battle: a camera, a key light and a
// backdrop, a floor model (the plain one or the boss's) fitted to a fixed
// diameter with its ring fitted round it, and two facing rows of fighters
// shown as catalog figures or plain capsules. It plays what the battle
// overlay tells it, without being awaited: a leaping strike or a cast with
// a close camera shot, the hit flash and flinch of the target, and the
// fall of a defeated fighter.
//
// How it fits in: it lives inside the overlay's off-screen View3D (its
// parent, whose backdrop and glow it sets) and is rebuilt for every battle
// with `build`. Missing content never stops a battle: no floor model gives
// a plain cylinder, no ring model no ring, no figure a capsule, no clip a
// lunge or a short hold.
//
// Lifetime: every body is a child of the arena; each action runs as a flow
// owned by the acting body and every tween is bound to the body it moves,
// so a rebuild (which frees the bodies) or the arena's own end stops all
// of them. A flow reaches other bodies only through Weak links and skips
// them once gone. Strikes on their way are noted by shot number, so two
// strikes flying at one target each land, flash and flinch it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_move.h"
#include "battle/combatant.h"
#include "engine/core/task.h"
#include "engine/scene/tween.h"
#include "engine/three/node_3d.h"

namespace engine {
class AnimationPlayer;
class Camera3D;
struct ImportedScene;
struct Material;
}  // namespace engine

namespace varendali {

class BattleArena : public engine::Node3D {
public:
    using Vec3 = engine::Vec3;

    static constexpr Vec3 CAMERA_POSITION{1.6f, 3.85f, 8.2f};
    static constexpr Vec3 CAMERA_LOOK_AT{0.0f, 1.05f, -0.3f};
    static constexpr float CAMERA_FOV = 32.0f;
    static constexpr float PARTY_ROW_Z = 1.3f;
    static constexpr float FOE_ROW_Z = -1.35f;
    static constexpr float ROW_SPACING = 1.5f;
    static constexpr float FIGHTER_HEIGHT = 1.7f;
    static constexpr float FIGHTER_RADIUS = 0.42f;
    static constexpr float LUNGE_DISTANCE = 1.1f;
    static constexpr double LUNGE_TIME = 0.16;
    static constexpr double LEAP_CROUCH = 0.06;
    static constexpr double LEAP_OUT = 0.26;
    static constexpr double LEAP_BACK = 0.3;
    static constexpr float LEAP_HEIGHT = 0.55f;
    static constexpr float LEAP_STOP = 1.05f;
    static constexpr double SWING_MAX = 0.42;
    static constexpr double SWING_HIT = 0.55;
    static constexpr float FRONT_DISTANCE = 1.9f;
    static constexpr float FRONT_SIDE = 0.5f;
    static constexpr float FRONT_FACE_AT = 0.72f;
    static constexpr float FRONT_EYE_RISE = 0.2f;
    static constexpr float FRONT_FOV = 42.0f;
    static constexpr double CAST_HOLD_MIN = 0.45;
    static constexpr double CAST_HOLD_MAX = 0.75;
    static constexpr double FLASH_TIME = 0.18;
    static constexpr float FLASH_ALPHA = 0.85f;
    static constexpr float FLINCH_DISTANCE = 0.16f;
    static constexpr double FLINCH_TIME = 0.09;
    static constexpr const char* ARENA_MAIN = "assets/models/arena_main.glb";
    static constexpr const char* ARENA_BOSS = "assets/models/arena_boss.glb";
    static constexpr const char* RING_MAIN = "assets/models/arena_main_ring.glb";
    static constexpr const char* RING_BOSS = "assets/models/arena_boss_ring.glb";
    static constexpr float RING_CLEARANCE = 1.07f;
    static constexpr float RING_DROP = 0.07f;
    static constexpr float ARENA_DIAMETER = 6.8f;
    static constexpr float STAND_RADIUS = 2.2f;
    static constexpr float LAVA_GLOW = 0.22f;
    static constexpr double INNER_QUANTILE = 0.01;
    static constexpr float STONE_ROUGHNESS = 0.95f;
    // The room's backdrop and light.
    static constexpr engine::Color BACKDROP = engine::Color::rgb8(0x10, 0x18, 0x20);
    static constexpr engine::Color AMBIENT = engine::Color::rgb8(0x3d, 0x4a, 0x57);
    static constexpr float AMBIENT_ENERGY = 0.75f;
    static constexpr float GLOW_INTENSITY = 0.28f;
    static constexpr float GLOW_BLOOM = 0.0f;
    static constexpr float GLOW_THRESHOLD = 1.0f;
    static constexpr float FALL_TILT_DEGREES = -88.0f;

    // Where a fitted model goes: a uniform scale and the offset after it.
    struct Fit {
        bool fitted = false;
        float scale = 1;
        Vec3 offset;
        float inner_radius = 0;  // rings only, in model units
    };

    explicit BattleArena(std::string name = "BattleArena");
    ~BattleArena() override;

    // Clears the stage and builds the room and both rows; the viewer's side
    // (initiating or not) stands in the near row.
    void build(const std::vector<Combatant>& fighters, bool viewer_initiating = true);
    // A cast for SKILL, a leaping strike for every other kind; runs on by itself.
    void play_action(std::int64_t actor, BattleMove::Kind kind, std::int64_t target = -1);
    // Makes the fighter fall, after the blow of a strike still on its way to it.
    void mark_defeated(std::int64_t fighter);
    // The simple lunge towards the other row and back.
    void play_strike(std::int64_t fighter);

    // --- fitting (model space is the model root's own) ---------------------------------------
    static Fit fit_floor(engine::Node3D& model);
    static Fit fit_ring(engine::Node3D& model);
    static void apply_fit(engine::Node3D& model, const Fit& fit);
    // Every lit material gets its own copy, rough and not metallic; glowing ones
    // shine white through their own picture.
    static void dress_materials(engine::Node3D& model, bool glowing);

    // --- shots ----------------------------------------------------------------------------
    // The row position of the i-th of n fighters.
    static float row_offset(int index, int count);
    struct Shot {
        Vec3 position, look_at;
        float fov;
    };
    static Shot wide_shot();
    // The close shot of a body standing with its feet at `feet`, facing
    // `forward` (on the ground), as tall as `height`.
    static Shot close_shot(Vec3 feet, Vec3 forward, float height);

    // --- what tests and tools look at ---------------------------------------------------------
    engine::Node3D* body(std::int64_t fighter) const;
    bool is_figure(std::int64_t fighter) const;
    bool boss_battle() const { return _boss; }
    engine::Camera3D* camera() const { return _camera.get(); }
    engine::Node3D* floor_model() const { return _floor.get(); }
    engine::Node3D* ring_model() const { return _ring.get(); }
    bool plain_floor() const { return _plain_floor; }
    std::int64_t shot() const { return _shot; }
    // Strikes noted but not yet landed, and falls waiting for one.
    std::size_t strikes_on_way() const { return _strikes.size(); }
    bool fall_waiting(std::int64_t fighter) const { return _waiting_falls.count(fighter) > 0; }
    bool has_fallen(std::int64_t fighter) const { return _fallen.count(fighter) > 0; }
    // No blow on its way, no fall waiting for one and none still moving.
    bool settled() const { return _strikes.empty() && _waiting_falls.empty() && _falls_moving == 0; }

private:
    struct Figure {
        engine::Weak<engine::AnimationPlayer> player;
        std::string model_id;
        int clip_serial = 0;
    };
    struct Strike {
        std::int64_t attacker;
        std::int64_t target;
    };

    // battle_arena.cpp
    void clear_stage();
    void build_room();
    void build_floor();
    void build_ring();
    std::unique_ptr<engine::Node3D> load_model(const char* path);
    void place_row(const std::vector<const Combatant*>& row, float depth, bool turned);
    engine::Node3D& make_body(const Combatant& fighter);
    void set_shot(const Shot& shot);
    void to_wide_shot();
    float standing_height(engine::Node3D& body) const;
    Vec3 facing(const engine::Node3D& body) const;

    // battle_arena_actions.cpp
    engine::Task<void> cast(std::int64_t actor, std::int64_t strike, std::int64_t shot);
    engine::Task<void> leap(std::int64_t actor, std::int64_t target, std::int64_t strike);
    engine::Task<void> swing_in_place(std::int64_t actor, std::int64_t strike);
    engine::Task<void> hop(engine::Node3D& body, Vec3 from, Vec3 to, double seconds, engine::Ease ease);
    void impact(std::int64_t strike);
    void flash(engine::Node3D& target);
    void flinch(engine::Node3D& target, Vec3 from);
    double play_clip(std::int64_t fighter, bool attack, double limit);
    void return_to_stance(std::int64_t fighter, int serial);
    void start_fall(std::int64_t fighter);

    std::map<std::int64_t, engine::Weak<engine::Node3D>> _bodies;
    std::map<std::int64_t, Figure> _figures;
    std::map<std::int64_t, Strike> _strikes;              // by shot number
    std::map<std::int64_t, std::int64_t> _waiting_falls;  // fighter -> the strike that fells it
    std::map<std::int64_t, bool> _fallen;
    std::map<std::string, std::shared_ptr<engine::ImportedScene>> _models;  // loaded once per arena
    engine::Weak<engine::Camera3D> _camera;
    engine::Weak<engine::Node3D> _floor;
    engine::Weak<engine::Node3D> _ring;
    int _falls_moving = 0;
    bool _plain_floor = false;
    bool _boss = false;
    std::int64_t _shot = 0;
};

}  // namespace varendali
