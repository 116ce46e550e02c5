// The battle arena's stage: the room, the fitted floor and ring, the rows
// of fighters and the camera's shots.

#include "battle/battle_arena.h"

#include <algorithm>
#include <cmath>

#include "core/character_models.h"
#include "engine/three/animation_player.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/gltf_loader.h"
#include "engine/three/imported_scene.h"
#include "engine/three/material.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/model_query.h"
#include "engine/three/primitive_meshes.h"
#include "engine/three/view_3d.h"

namespace varendali {

using engine::Node3D;
using engine::Vec3;

namespace {

// Half a turn in radians; place_row() uses it to face the near row towards the far one.
constexpr float PI = 3.14159265f;
constexpr float PLAIN_FLOOR_RADIUS = 3.4f;
constexpr float PLAIN_FLOOR_HEIGHT = 0.4f;
constexpr engine::Color PLAIN_FLOOR_COLOUR = engine::Color::rgb8(0x2f, 0x47, 0x39);
constexpr float PLAIN_ROUGHNESS = 0.75f;
// Where the ring's ground band lies, in inner radii from the centre.
constexpr float GROUND_BAND_FROM = 1.05f;
constexpr float GROUND_BAND_TO = 1.6f;

// Height is left out, so the fits measure distance from a vertical axis through the model's
// centre.
float horizontal_distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::shared_ptr<engine::Material> plain_material(engine::Color colour) {
    auto m = std::make_shared<engine::Material>();
    m->albedo = colour;
    m->roughness = PLAIN_ROUGHNESS;
    return m;
}

}  // namespace

BattleArena::BattleArena(std::string name) : Node3D(std::move(name)) {}

BattleArena::~BattleArena() = default;

// --- building ---------------------------------------------------------------------------

void BattleArena::build(const std::vector<Combatant>& fighters, bool viewer_initiating) {
    clear_stage();
    // The counter is raised and never reset by a rebuild, so strike numbers, which are shot
    // numbers, do not repeat within one arena.
    ++_shot;
    std::vector<const Combatant*> near, far;
    _boss = false;
    // The rows hold pointers into the caller's vector, used only until build() returns. _boss must
    // be settled in this loop, because build_room() leads to the choice of floor and ring models.
    for (const Combatant& f : fighters) {
        (f.is_player == viewer_initiating ? near : far).push_back(&f);
        _boss = _boss || f.is_boss;
    }
    build_room();
    place_row(near, PARTY_ROW_Z, true);
    place_row(far, FOE_ROW_Z, false);
}

void BattleArena::clear_stage() {
    _bodies.clear();
    _figures.clear();
    _strikes.clear();
    _waiting_falls.clear();
    _fallen.clear();
    // The callbacks that would count these falls down are bound to the bodies removed below and
    // will not run, so the count is reset by hand.
    _falls_moving = 0;
    // Removed children are kept here until the function ends, so each one is detached before any
    // of them is destroyed.
    std::vector<std::unique_ptr<engine::Node>> gone;
    while (!children().empty()) gone.push_back(remove_child(*children().back()));
}

void BattleArena::build_room() {
    auto& camera = add<engine::Camera3D>("Camera");
    camera.set_current(true);
    // The link must be set before to_wide_shot(), since set_shot() does nothing without a camera.
    _camera = camera;
    to_wide_shot();
    auto& key = add<engine::DirectionalLight3D>("KeyLight");
    key.set_rotation_degrees({-52, -34, 0});
    key.set_energy(1.15f);
    // Under a parent that is not a View3D the stage is still built, but backdrop, ambient light
    // and glow are left as they are.
    if (auto* view = dynamic_cast<engine::View3D*>(parent())) {
        engine::Environment& env = view->environment();
        env.background = engine::Environment::Background::COLOR;
        env.background_color = BACKDROP;
        env.ambient_color = AMBIENT;
        env.ambient_energy = AMBIENT_ENERGY;
        view->glow() = {true, GLOW_INTENSITY, GLOW_BLOOM, GLOW_THRESHOLD};
    }
    build_floor();
}

std::unique_ptr<Node3D> BattleArena::load_model(const char* path) {
    auto found = _models.find(path);
    // A null result is stored too, so a model that failed to load is not tried again by this
    // arena. The cache outlives clear_stage(), and each build gets a new instance from it.
    if (found == _models.end()) found = _models.emplace(path, engine::GltfLoader::load(path)).first;
    return found->second ? found->second->instantiate() : nullptr;
}

void BattleArena::build_floor() {
    std::unique_ptr<Node3D> model = load_model(_boss ? ARENA_BOSS : ARENA_MAIN);
    _plain_floor = !model;
    if (!model) {
        auto mesh = engine::PrimitiveMeshes::cylinder(PLAIN_FLOOR_RADIUS, PLAIN_FLOOR_RADIUS, PLAIN_FLOOR_HEIGHT, 48,
                                                      plain_material(PLAIN_FLOOR_COLOUR));
        auto& floor = add<engine::MeshInstance3D>(mesh, "Floor");
        // Lowering the cylinder by half its height puts its top at y = 0, the level of the
        // fighters' feet.
        floor.set_position({0, -PLAIN_FLOOR_HEIGHT / 2, 0});
        _floor = floor;
        _ring = nullptr;
        return;
    }
    model->set_name("Floor");
    // The fit is measured on the model before it joins the arena, and its result then becomes the
    // model root's own scale and position.
    apply_fit(*model, fit_floor(*model));
    dress_materials(*model, _boss);
    _floor = static_cast<Node3D&>(add_child(std::move(model)));
    build_ring();
}

void BattleArena::build_ring() {
    std::unique_ptr<Node3D> model = load_model(_boss ? RING_BOSS : RING_MAIN);
    _ring = nullptr;
    if (!model) return;
    model->set_name("Ring");
    apply_fit(*model, fit_ring(*model));
    dress_materials(*model, _boss);
    _ring = static_cast<Node3D&>(add_child(std::move(model)));
}

// --- fitting ------------------------------------------------------------------------------

BattleArena::Fit BattleArena::fit_floor(Node3D& model) {
    // Scales the wider horizontal side to ARENA_DIAMETER and brings the standing surface to y = 0.
    // A model 13.6 wide gets scale 0.5; if its highest vertex near the centre is at 0.4, the
    // offset lowers it by 0.2.
    Fit fit;
    const engine::Aabb box = engine::ModelQuery::bounds(model);
    const float span = box.valid ? std::max(box.size.x, box.size.z) : 0.0f;
    // Written as a negated test so that a NaN span is refused along with zero. The returned Fit
    // stays unfitted, and apply_fit() then leaves the model alone.
    if (!(span > 0)) return fit;
    fit.fitted = true;
    fit.scale = ARENA_DIAMETER / span;
    const Vec3 centre = box.center();
    bool found = false;
    float stand = 0;
    for (Vec3 v : engine::ModelQuery::vertices(model)) {
        // STAND_RADIUS is in arena units, so the model distance is scaled first: at scale 0.5,
        // vertices up to 4.4 model units out count. Anything higher beyond that, such as a rim,
        // does not affect the standing level.
        if (horizontal_distance(v, centre) * fit.scale > STAND_RADIUS) continue;
        stand = found ? std::max(stand, v.y) : v.y;
        found = true;
    }
    // A point p ends up at p * scale + offset, which is why the centre and the height are
    // multiplied by the scale here.
    fit.offset = {-centre.x * fit.scale, -stand * fit.scale, -centre.z * fit.scale};
    return fit;
}

// Sizes the ring by its hole rather than its outer edge, so that the hole clears the floor: the
// inner radius becomes 6.8 * 1.07 / 2 = 3.638. An inner radius of 2 model units therefore gives
// scale 1.819.
BattleArena::Fit BattleArena::fit_ring(Node3D& model) {
    Fit fit;
    const engine::Aabb box = engine::ModelQuery::bounds(model);
    if (!box.valid) return fit;
    const Vec3 centre = box.center();
    const std::vector<Vec3> vertices = engine::ModelQuery::vertices(model);
    std::vector<float> distances;
    distances.reserve(vertices.size());
    for (Vec3 v : vertices) distances.push_back(horizontal_distance(v, centre));
    // Sorted so that a low quantile can serve as the inner radius. With 250 vertices the index is
    // 2, the third smallest distance, so a couple of stray vertices near the centre do not shrink
    // it.
    std::sort(distances.begin(), distances.end());
    const auto at = std::min(static_cast<std::size_t>(static_cast<double>(distances.size()) * INNER_QUANTILE),
                             distances.size() - 1);
    const float inner = distances[at];
    if (!(inner > 0)) return fit;
    fit.fitted = true;
    fit.inner_radius = inner;
    fit.scale = ARENA_DIAMETER * RING_CLEARANCE / 2 / inner;
    bool found = false;
    float ground = 0;
    for (Vec3 v : vertices) {
        const float d = horizontal_distance(v, centre);
        // Only the band just outside the hole decides the ground height; for an inner radius of 2
        // that is 2.1 to 3.2 model units. Taller parts farther out are ignored.
        if (d < GROUND_BAND_FROM * inner || d > GROUND_BAND_TO * inner) continue;
        ground = found ? std::max(ground, v.y) : v.y;
        found = true;
    }
    // The extra RING_DROP leaves the ring's ground 0.07 below the level the fighters stand on.
    fit.offset = {-centre.x * fit.scale, -ground * fit.scale - RING_DROP, -centre.z * fit.scale};
    return fit;
}

void BattleArena::apply_fit(Node3D& model, const Fit& fit) {
    if (!fit.fitted) return;
    // Replaces the root's scale and position; its rotation is kept.
    model.set_scale({fit.scale, fit.scale, fit.scale});
    model.set_position(fit.offset);
}

void BattleArena::dress_materials(Node3D& model, bool glowing) {
    for (const engine::ModelQuery::Placed& placed : engine::ModelQuery::meshes(model)) {
        engine::ModelQuery::own_materials(*placed.mesh, [glowing](engine::Material& m) {
            // Unshaded materials keep their look and get no glow either.
            if (m.shading != engine::Material::Shading::SHADED) return;
            m.roughness = STONE_ROUGHNESS;
            m.metallic = 0;
            if (!glowing) return;
            m.emission_enabled = true;
            m.emission = {1, 1, 1, 1};
            m.emission_energy = LAVA_GLOW;
            m.emission_uses_texture = true;
        });
    }
}

// --- rows ----------------------------------------------------------------------------------

float BattleArena::row_offset(int index, int count) {
    // Centres the row on x = 0: three fighters stand at -1.5, 0 and 1.5, two at -0.75 and 0.75,
    // and a single one at 0.
    return static_cast<float>(index) * ROW_SPACING - static_cast<float>(count - 1) * ROW_SPACING / 2;
}

void BattleArena::place_row(const std::vector<const Combatant*>& row, float depth, bool turned) {
    const int count = static_cast<int>(row.size());
    for (int i = 0; i < count; ++i) {
        Node3D& body = make_body(*row[static_cast<std::size_t>(i)]);
        // A body's origin is at half the fighter's height, 0.85, so its feet are at y = 0. The
        // other height sums in the arena rely on this.
        body.set_position({row_offset(i, count), FIGHTER_HEIGHT / 2, depth});
        if (turned) body.set_rotation({0, PI, 0});
    }
}

// Registers the body first, then gives it a catalog figure or, without one, a tinted capsule. Only
// figures get an entry in _figures, which is what is_figure() and the clip code look at.
Node3D& BattleArena::make_body(const Combatant& fighter) {
    auto& body = add<Node3D>("Fighter" + std::to_string(fighter.id));
    _bodies[fighter.id] = body;
    std::unique_ptr<Node3D> figure = CharacterModels::instantiate(fighter.model_id);
    if (!figure) {
        auto mesh =
            engine::PrimitiveMeshes::capsule(FIGHTER_RADIUS, FIGHTER_HEIGHT, 24, 6, plain_material(fighter.tint));
        body.add<engine::MeshInstance3D>(mesh, "Capsule");
        return body;
    }
    auto& holder = body.add<Node3D>("Holder");
    // The holder brings a figure whose origin is at its feet down from the body's centre to the
    // ground, without touching the figure's own transform. The capsule is centred on the body and
    // needs no holder.
    holder.set_position({0, -FIGHTER_HEIGHT / 2, 0});
    Node3D& placed = static_cast<Node3D&>(holder.add_child(std::move(figure)));
    engine::AnimationPlayer* player = CharacterModels::animation_player(&placed);
    Figure& entry = _figures[fighter.id];
    entry.model_id = fighter.model_id;
    if (player) {
        CharacterModels::borrow_clips(fighter.model_id, player);
        entry.player = player;
        // Passing the entry's own serial makes the check in return_to_stance() succeed, so the
        // figure starts in its idle clip.
        return_to_stance(fighter.id, entry.clip_serial);
    }
    return body;
}

engine::Node3D* BattleArena::body(std::int64_t fighter) const {
    auto found = _bodies.find(fighter);
    // Null means either an unknown fighter or a body that has since been freed.
    return found == _bodies.end() ? nullptr : found->second.get();
}

bool BattleArena::is_figure(std::int64_t fighter) const { return _figures.count(fighter) > 0; }

// --- shots -----------------------------------------------------------------------------------

BattleArena::Shot BattleArena::wide_shot() { return {CAMERA_POSITION, CAMERA_LOOK_AT, CAMERA_FOV}; }

BattleArena::Shot BattleArena::close_shot(Vec3 feet, Vec3 forward, float height) {
    const Vec3 up{0, 1, 0};
    const Vec3 side = forward.cross(up);
    const float scale = std::max(1.0f, height / FIGHTER_HEIGHT);
    const Vec3 aim = feet + up * (FRONT_FACE_AT * height);
    const Vec3 eye = aim + (forward * FRONT_DISTANCE + side * FRONT_SIDE + up * FRONT_EYE_RISE) * scale;
    return {eye, aim, FRONT_FOV};
}

void BattleArena::set_shot(const Shot& shot) {
    engine::Camera3D* camera = _camera.get();
    if (!camera) return;
    camera->set_fov(shot.fov);
    camera->look_at_from_position(shot.position, shot.look_at, {0, 1, 0});
}

void BattleArena::to_wide_shot() { set_shot(wide_shot()); }

float BattleArena::standing_height(Node3D& body) const {
    // A top edge 1.05 above the body's origin gives 1.05 + 0.85 = 1.9. Without valid bounds the
    // standard height is used, and the result is never below 0.5.
    const engine::Aabb box = engine::ModelQuery::bounds(body);
    if (!box.valid) return FIGHTER_HEIGHT;
    // The body's origin stands at half the fighter's height above its feet.
    return std::max(0.5f, box.end().y + FIGHTER_HEIGHT / 2);
}

Vec3 BattleArena::facing(const Node3D& body) const {
    const Vec3 f = body.global_transform().basis.xform({0, 0, 1});
    const Vec3 flat{f.x, 0, f.z};
    // A body facing almost straight up or down has no usable ground direction and would give a
    // meaningless one when normalized, so +z is used instead.
    return flat.length() > 1e-4f ? flat.normalized() : Vec3{0, 0, 1};
}

}  // namespace varendali
