// The forest scene: light and air, the shared caches, the trees and the fireflies.

#include "explore/forest_scene.h"

#include <cassert>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/format.h"
#include "engine/render/render_caches.h"
#include "engine/render/texture.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/multi_mesh_instance_3d.h"
#include "engine/three/noise_texture.h"
#include "engine/three/primitive_meshes.h"
#include "engine/three/view_3d.h"
#include "models/mesh_builder.h"

namespace varendali {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
constexpr Color FIREFLY = Color::rgb8(0xff, 0xf2, 0xa0);
constexpr Color SUN = Color::rgb8(0xff, 0xdb, 0xab);
constexpr Color FILL = Color::rgb8(0x7f, 0xa6, 0xc8);
constexpr Color AMBIENT = Color::rgb8(0x78, 0x93, 0x8c);
constexpr Color TRUNK = Color::rgb8(0x97, 0x62, 0x3a);

// What every forest shares for the life of the app.
struct Caches {
    std::map<int, std::shared_ptr<engine::Mesh>> trees;
    std::map<std::string, std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<engine::Texture> ground;
    std::shared_ptr<engine::Mesh> firefly;
};

Caches& caches() {
    static Caches shared;
    static const bool registered = [] {
        engine::RenderCaches::add("ForestScene", [] { ForestScene::release_caches(); });
        return true;
    }();
    (void)registered;
    return shared;
}

std::string key(const char* kind, Color c, float value) {
    return engine::str_format("%s:%.3f:%.3f:%.3f:%.2f", kind, c.r, c.g, c.b, value);
}

}  // namespace

ForestScene::ForestScene() : Node3D("ForestScene") {}

ForestScene::~ForestScene() = default;

void ForestScene::release_caches() {
    Caches& c = caches();
    c.trees.clear();
    c.materials.clear();
    c.ground.reset();
    c.firefly.reset();
}

std::shared_ptr<engine::Material> ForestScene::_flat(Color colour, float roughness) {
    auto& slot = caches().materials[key("flat", colour, roughness)];
    if (!slot) {
        slot = std::make_shared<engine::Material>();
        slot->albedo = colour;
        slot->roughness = roughness;
    }
    return slot;
}

std::shared_ptr<engine::Material> ForestScene::_glow(Color colour, float energy) {
    auto& slot = caches().materials[key("glow", colour, energy)];
    if (!slot) {
        slot = std::make_shared<engine::Material>();
        slot->albedo = colour;
        slot->emission_enabled = true;
        slot->emission = colour;
        slot->emission_energy = energy;
    }
    return slot;
}

void ForestScene::dress_view(engine::View3D& view) {
    engine::Environment& env = view.environment();
    env.background = engine::Environment::Background::COLOR;
    env.background_color = HAZE;
    env.ambient_color = AMBIENT;
    env.ambient_energy = 0.24f;
    env.fog_enabled = true;
    env.fog_color = HAZE;
    env.fog_density = 0.012f;
    env.tonemap = engine::Environment::ToneMapper::FILMIC;
    env.tonemap_exposure = 2.6f;
    env.tonemap_white = 6.0f;
}

void ForestScene::build(std::uint64_t seed) {
    assert(!_built && "a forest is built once");
    _built = true;
    _layout = ForestLayout::generate(seed);
    make_lights();
    make_ground();
    make_path();
    make_trees();
    make_rocks();
    make_undergrowth();
    make_fireflies();
    make_lanterns();
}

void ForestScene::make_lights() {
    auto& sun = add<engine::DirectionalLight3D>("Sun");
    sun.set_rotation_degrees({-56, -40, 0});
    sun.set_color(SUN);
    sun.set_energy(0.85f);
    sun.set_shadow_enabled(true);
    sun.set_shadow_opacity(0.82f);
    sun.set_shadow_max_distance(34);
    auto& fill = add<engine::DirectionalLight3D>("Fill");
    fill.set_rotation_degrees({-30, 140, 0});
    fill.set_color(FILL);
    fill.set_energy(0.18f);
}

void ForestScene::make_ground() {
    Caches& c = caches();
    if (!c.ground) {
        engine::NoiseTexture::Settings noise;
        noise.size = 256;
        noise.frequency = 0.035f;
        noise.seed = 11;
        noise.from = GROUND_DARK;
        noise.to = GROUND;
        c.ground = engine::NoiseTexture::texture(noise);
    }
    auto& slot = c.materials["ground"];
    if (!slot) {
        slot = std::make_shared<engine::Material>();
        slot->albedo_texture = c.ground;
        slot->uv_scale = {6, 6};
        slot->roughness = 0.95f;
    }
    const float side = FOREST_EDGE * 2.4f;
    auto& ground = add<engine::MeshInstance3D>(engine::PrimitiveMeshes::plane({side, side}, 8, 8, slot), "Ground");
    ground.set_cast_shadows(false);
}

const std::shared_ptr<engine::Mesh>& ForestScene::tree_mesh(int colour) {
    auto& mesh = caches().trees[colour];
    if (mesh) return mesh;
    MeshBuilder b;
    static constexpr Vec2 TRUNK_PROFILE[] = {{0, 0},        {0.4f, 0.08f}, {0.3f, 0.3f},
                                             {0.19f, 1.9f}, {0.25f, 2.4f}, {0, 2.55f}};
    b.lathe(MeshBuilder::at({}), TRUNK_PROFILE, TRUNK, 12);
    const Color leaf = LEAF_COLOURS[colour];
    for (int k = 0; k < 5; ++k) {
        const float a = TAU * static_cast<float>(k) / 5;
        const Vec3 at{0.65f * std::cos(a), 2.8f + 0.4f * std::sin(2.0f * static_cast<float>(k)), 0.65f * std::sin(a)};
        b.smooth_ball(MeshBuilder::at(at), {1.1f, 1.05f, 1.05f}, leaf.lightened(0.025f * static_cast<float>(k)), 12, 7);
    }
    b.smooth_ball(MeshBuilder::at({0, 3.65f, 0}), {0.95f, 0.9f, 0.95f}, leaf.lightened(0.1f), 12, 7);
    mesh = b.build(MeshBuilder::vinyl_material());
    return mesh;
}

void ForestScene::make_trees() {
    // Grouped by their leaf colour: one instanced mesh a colour.
    std::map<int, std::vector<engine::Transform3D>> groups;
    for (const ForestLayout::Tree& t : _layout.trees) {
        const engine::Basis turn = engine::Basis::from_euler(t.turn).scaled_local({t.size, t.size, t.size});
        groups[t.colour].push_back({turn, {t.at.x, 0, t.at.y}});
    }
    for (auto& [colour, placements] : groups) {
        auto many = std::make_shared<engine::MultiMesh>(tree_mesh(colour));
        many->set_placements(std::move(placements));
        add<engine::MultiMeshInstance3D>(many, "Trees" + std::to_string(colour));
        ++_tree_groups;
    }
}

void ForestScene::make_fireflies() {
    Caches& c = caches();
    if (!c.firefly) c.firefly = engine::PrimitiveMeshes::sphere(0.05f, 8, 4, _glow(FIREFLY, 3));
    _fireflies = std::make_shared<engine::MultiMesh>(c.firefly);
    _fireflies->set_placements(std::vector<engine::Transform3D>(_layout.fireflies.size()));
    add<engine::MultiMeshInstance3D>(_fireflies, "Fireflies").set_cast_shadows(false);
    place_fireflies();
}

void ForestScene::place_fireflies() {
    for (std::size_t i = 0; i < _layout.fireflies.size(); ++i) {
        const float phase = static_cast<float>(0.7 * _clock) + 1.7f * static_cast<float>(i);
        const Vec3 drift{0.6f * std::sin(phase), 0.25f * std::sin(1.9f * phase), 0.6f * std::cos(0.8f * phase)};
        _fireflies->set_placement(static_cast<int>(i), {engine::Basis{}, _layout.fireflies[i] + drift});
    }
}

void ForestScene::_process(double delta) {
    if (!_fireflies) return;
    _clock += delta;
    place_fireflies();
}

}  // namespace varendali
