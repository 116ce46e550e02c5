// The exploration overlay: the forest, the figures and the chests of a run.

#include <cmath>
#include <numbers>

#include "core/character_models.h"
#include "engine/three/animation_player.h"
#include "engine/three/camera_3d.h"
#include "engine/three/label_3d.h"
#include "engine/three/material.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/primitive_meshes.h"
#include "engine/three/view_3d.h"
#include "engine/ui/gui.h"
#include "engine/ui/texture_rect.h"
#include "explore/explore_overlay.h"
#include "explore/forest_chest.h"
#include "explore/forest_scene.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr engine::Color EYES = engine::Color::rgb8(0xff, 0x5a, 0x3a);

// Each call advances the generator, so the order of calls is part of what a seed produces.
float uniform(engine::Rng& rng, double low, double high) { return static_cast<float>(rng.randf_range(low, high)); }

}  // namespace

// Picks among the villager models that are available. If there are none, two other characters take
// their place without a check, and make_figure's null result covers one that can't be made.
std::string ExploreOverlay::npc_model(engine::Rng& rng) {
    std::vector<std::string> candidates;
    for (const char* id : {"npc_villager_1", "npc_villager_2", "npc_villager_3"})
        if (CharacterModels::has(id)) candidates.emplace_back(id);
    if (candidates.empty()) candidates = {"malin_kundang", "timun_mas"};
    return candidates[rng.next_u64() % candidates.size()];
}

// Replaces the old world with a new one, in a fixed order. remove_world must come first because it
// clears the handles filled below, and the forest must be built before anything is placed, since
// free_spot_near searches its layout. The forest seed, the traveller and the chests draw from _rng
// in turn, so reordering them changes the world a seed gives.
void ExploreOverlay::build_world(const std::string& hero_model) {
    remove_world();
    _hero_model = hero_model;
    auto view = std::make_unique<engine::View3D>(64, 64, "ForestView");
    view->set_msaa(VIEW_MSAA);
    ForestScene::dress_view(*view);
    // The handle is taken while the local pointer still owns the view; ownership moves to the
    // overlay in add_child below.
    _view = engine::Weak<engine::View3D>(view.get());
    auto& forest = view->add<ForestScene>();
    _forest = engine::Weak<ForestScene>(forest);
    forest.build(_rng.next_u64());
    auto& camera = forest.add<engine::Camera3D>("Camera");
    camera.set_fov(CAMERA_FOV);
    camera.set_clip(0.1f, 120);
    camera.set_current(true);
    _camera = engine::Weak<engine::Camera3D>(camera);
    add_child(std::move(view));
    // Outside a tree there is no viewport to measure, and the view keeps its initial 64 by 64.
    if (tree()) fit_to(engine::Gui::of(*tree()).viewport_size());

    // Three units inside the rim on the positive z side, opposite the creature's end.
    const Vec2 start{0, ForestScene::RADIUS - 3};
    // If the model can't be made, _hero stays empty and the walking code does nothing.
    if (auto hero = make_figure(hero_model, start, PI))
        _hero = engine::Weak<engine::Node3D>(&forest.add_child(std::move(hero)));
    place_creature();
    place_traveller();
    for (int i = 0; i < CHESTS; ++i) place_chest(i);
    _target = start;
    const Vec3 at{start.x, 0, start.y};
    // Set outright, so a run doesn't open with the camera gliding in.
    camera.look_at_from_position(at + CAMERA_OFFSET, at + LOOK_AHEAD);
}

// Null means an empty id or a model that couldn't be made. The hero and the traveller are then
// left out, while the creature is built from plain shapes.
std::unique_ptr<engine::Node3D> ExploreOverlay::make_figure(const std::string& model_id, Vec2 at, float turn) {
    if (model_id.empty()) return nullptr;
    std::unique_ptr<engine::Node3D> figure = CharacterModels::instantiate(model_id);
    if (!figure) return nullptr;
    figure->set_position({at.x, 0, at.y});
    figure->set_rotation({0, turn, 0});
    set_figure_clip(*figure, model_id, false);
    return figure;
}

void ExploreOverlay::set_figure_clip(engine::Node3D& figure, const std::string& model_id, bool walking) {
    engine::AnimationPlayer* player = CharacterModels::animation_player(&figure);
    if (!player) return;
    // Comes before the clip lookups below, which search this player for a walking or idle clip.
    CharacterModels::borrow_clips(model_id, player);
    if (walking) {
        // Idling may have left another speed on the player, so walking sets it back to 1.
        player->set_speed_scale(1);
        CharacterModels::play_looping(player, CharacterModels::walk_clip(player));
    } else {
        player->set_speed_scale(CharacterModels::idle_speed_for(model_id, player));
        CharacterModels::play_looping(player, CharacterModels::idle_clip_for(model_id, player));
    }
}

void ExploreOverlay::place_creature() {
    ForestScene& forest = *_forest;
    // The wanted place is 2.5 units inside the far rim; free_spot_near shifts it if an obstacle is
    // in the way. The result is kept in _creature_at, which the range checks use instead of the
    // figure's position.
    _creature_at = forest.free_spot_near({0, -ForestScene::RADIUS + 2.5f}, 0.8f);
    if (auto figure = make_figure(_creature_model, _creature_at, 0)) {
        _creature = engine::Weak<engine::Node3D>(&forest.add_child(std::move(figure)));
        return;
    }
    // A shadow creature with glowing eyes.
    auto& shadow = forest.add<engine::Node3D>("ShadowCreature");
    shadow.set_position({_creature_at.x, 0, _creature_at.y});
    auto body = std::make_shared<engine::Material>();
    body->albedo = _creature_tint.darkened(0.55f);
    shadow.add<engine::MeshInstance3D>(engine::PrimitiveMeshes::capsule(0.6f, 2.4f, 16, 6, body), "Body")
        .set_position({0, 1.2f, 0});
    // One mesh serves both eyes.
    auto eye = engine::PrimitiveMeshes::sphere(0.08f, 8, 4, ForestScene::_glow(EYES, 3));
    for (float side : {-0.2f, 0.2f}) {
        auto& e = shadow.add<engine::MeshInstance3D>(eye, side < 0 ? "EyeLeft" : "EyeRight");
        e.set_position({side, 2.0f, 0.55f});
        e.set_cast_shadows(false);
    }
    _creature = engine::Weak<engine::Node3D>(shadow);
}

void ExploreOverlay::place_traveller() {
    ForestScene& forest = *_forest;
    const float side = _rng.chance(0.5) ? -1.0f : 1.0f;
    // The traveller stands about 5.5 units to one side, away from the middle line between hero and
    // creature.
    _traveller_at = forest.free_spot_near({side * 5.5f, uniform(_rng, -3, 3)}, 1.4f);
    _traveller_model = npc_model(_rng);
    // Gives PI / 2 on the left and 3 PI / 2 on the right, two opposite turns.
    auto figure = make_figure(_traveller_model, _traveller_at, side * PI / 2 + PI);
    // With _traveller left empty, touch_things and action_target pass over the traveller although
    // _traveller_at is set.
    if (!figure) return;
    engine::Node3D& traveller = forest.add_child(std::move(figure));
    _traveller = engine::Weak<engine::Node3D>(traveller);
    // Above the head at the same height whatever the figure's scale.
    const float scale = std::max(traveller.scale().y, 0.01f);
    auto& mark = traveller.add<engine::Label3D>("!", "Mark");
    mark.set_font(VarendaliTheme::heading_font());
    mark.set_font_size(96);
    mark.set_outline_size(16);
    mark.set_pixel_size(0.012f / scale);
    mark.set_no_depth_test(true);
    mark.set_modulate(VarendaliTheme::TRIM_BRIGHT);
    mark.set_position({0, 2.5f / scale, 0});
    _mark = engine::Weak<engine::Label3D>(mark);
}

void ExploreOverlay::place_chest(int index) {
    ForestScene& forest = *_forest;
    const float side = index == 0 ? -1.0f : 1.0f;
    // Chest 0 goes to the left and any other to the right, 3 to 8.5 units out. The braces fix the
    // order of the two draws, x before y.
    const Vec2 wanted{side * uniform(_rng, 3, 8.5), uniform(_rng, -6, 6)};
    const Vec2 at = forest.free_spot_near(wanted, 0.6f);
    auto& chest = forest.add<ForestChest>("Chest" + std::to_string(index));
    chest.set_position({at.x, 0, at.y});
    chest.set_rotation({0, uniform(_rng, 0, 2 * PI), 0});
    _chests[index] = engine::Weak<ForestChest>(chest);
}

void ExploreOverlay::remove_world() {
    // The whole world goes with its view, at the end of this frame.
    if (engine::View3D* view = _view.get()) view->queue_free();
    if (engine::TextureRect* ground = _ground.get()) ground->set_texture(nullptr);
    // queue_free leaves the nodes alive until the frame ends, so the handles are emptied now.
    // Otherwise they could still reach the old figures.
    _view = {};
    _forest = {};
    _camera = {};
    _hero = {};
    _creature = {};
    _traveller = {};
    _mark = {};
    for (auto& chest : _chests) chest = {};
}

// Null covers both an index out of range and a chest that is gone, so callers need a single check.
ForestChest* ExploreOverlay::chest(int index) const {
    return index >= 0 && index < CHESTS ? _chests[index].get() : nullptr;
}

}  // namespace varendali
