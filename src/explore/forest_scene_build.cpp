// The forest scene's sculptures: the path and its stones, rocks, undergrowth and lanterns.

#include <cmath>
#include <numbers>

#include "engine/three/material.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/multi_mesh_instance_3d.h"
#include "engine/three/primitive_meshes.h"
#include "explore/forest_scene.h"
#include "models/mesh_builder.h"

namespace varendali {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
constexpr Color STONE = Color::rgb8(0x99, 0xa7, 0x7b);
constexpr Color POST = Color::rgb8(0x65, 0x45, 0x2f);
constexpr Color LANTERN = Color::rgb8(0xff, 0xce, 0x64);
constexpr Color CAP = Color::rgb8(0xbf, 0x78, 0x31);
constexpr Color BAR = Color::rgb8(0x80, 0x51, 0x2e);
constexpr Color ORB = Color::rgb8(0xff, 0xdd, 0x79);
constexpr Color HEART = Color::rgb8(0xff, 0xca, 0x4c);
constexpr Color STEM = Color::rgb8(0xf9, 0xe9, 0xc7);
constexpr Color CAP_GOLD = Color::rgb8(0xed, 0xb9, 0x3d);
constexpr Color CAP_RED = Color::rgb8(0xd9, 0x6e, 0x43);
constexpr Color DOT = Color::rgb8(0xff, 0xf1, 0xc7);

// Lighter balls for the small things: the undergrowth is hundreds of them.
constexpr int SMALL_SEGMENTS = 8, SMALL_RINGS = 5;

engine::MeshInstance3D& sculpture(ForestScene& scene, const MeshBuilder& b, const char* name, bool casts = true) {
    auto& node = scene.add<engine::MeshInstance3D>(b.build(MeshBuilder::vinyl_material()), name);
    node.set_cast_shadows(casts);
    return node;
}

}  // namespace

void ForestScene::make_path() {
    MeshBuilder strips, stones;
    for (int s = 0; s + 1 < ForestLayout::PATH_STEPS; ++s) {
        const Vec2 a = ForestLayout::path_point(s), b = ForestLayout::path_point(s + 1);
        const float y = 0.025f;
        // Seen from above, the corners run clockwise: the strip faces up.
        strips.quad({a.x - 1.25f, y, a.y}, {b.x - 1.25f, y, b.y}, {b.x + 1.25f, y, b.y}, {a.x + 1.25f, y, a.y},
                    {(a.x + b.x) * 0.5f, -1, (a.y + b.y) * 0.5f}, PATH);
    }
    for (int s = 0; s < ForestLayout::PATH_STEPS; ++s) {
        const Vec2 p = ForestLayout::path_point(s);
        for (float side : {-1.45f, 1.45f})
            stones.smooth_ball(MeshBuilder::at({p.x + side, 0.05f, p.y}), {0.22f, 0.12f, 0.32f}, STONE, SMALL_SEGMENTS,
                               SMALL_RINGS);
    }
    sculpture(*this, strips, "Path", false);
    sculpture(*this, stones, "PathStones", false);
}

void ForestScene::make_rocks() {
    for (std::size_t i = 0; i < _layout.rocks.size(); ++i) {
        const ForestLayout::Rock& r = _layout.rocks[i];
        auto mesh = engine::PrimitiveMeshes::sphere(r.size, 14, 8, _flat(ROCK, 0.85f));
        auto& rock = add<engine::MeshInstance3D>(std::move(mesh), "Rock" + std::to_string(i));
        rock.set_position({r.at.x, 0.25f * r.size, r.at.y});
        rock.set_rotation({r.tilt, r.turn, 0});
        // A sphere of the size, 1.2 of it high, then squashed and stretched.
        rock.set_scale({1, 1.2f * r.height_scale, r.depth_scale});
    }
}

void ForestScene::make_undergrowth() {
    MeshBuilder b;
    for (const ForestLayout::Bush& bush : _layout.bushes) {
        for (int k = 0; k < 3; ++k) {
            const float fk = static_cast<float>(k);
            const Vec3 at{bush.at.x + (fk - 1) * 0.6f * bush.width, 0.45f * bush.height,
                          bush.at.y + std::sin(2 * fk) * 0.4f * bush.width};
            const Vec3 radii{bush.width, bush.height * (k == 1 ? 0.6f : 0.45f), 0.85f * bush.width};
            b.smooth_ball(MeshBuilder::at(at), radii, LEAF_COLOURS[(bush.number + k) % 5], SMALL_SEGMENTS, SMALL_RINGS);
        }
    }
    for (std::size_t i = 0; i < _layout.flowers.size(); ++i) {
        const Vec2 f = _layout.flowers[i];
        for (int p = 0; p < 5; ++p) {
            const float a = TAU * static_cast<float>(p) / 5;
            b.smooth_ball(MeshBuilder::at({f.x + 0.12f * std::cos(a), 0.23f, f.y + 0.12f * std::sin(a)}),
                          {0.12f, 0.065f, 0.12f}, FLOWERS[i % 4], 6, 4);
        }
        b.smooth_ball(MeshBuilder::at({f.x, 0.26f, f.y}), {0.065f, 0.06f, 0.065f}, HEART, 6, 4);
    }
    for (int i = 0; i < 18; ++i) {
        const float fi = static_cast<float>(i);
        const float z = -8 + 0.95f * fi;
        const float x = (2.3f + 0.45f * std::sin(1.8f * fi)) * (i % 2 == 0 ? -1.0f : 1.0f);
        b.smooth_ball(MeshBuilder::at({x, 0.17f, z}), {0.09f, 0.18f, 0.09f}, STEM, 6, 4);
        b.smooth_ball(MeshBuilder::at({x, 0.33f, z}), {0.28f, 0.17f, 0.28f}, i % 3 == 0 ? CAP_GOLD : CAP_RED,
                      SMALL_SEGMENTS, SMALL_RINGS);
        for (int j = 0; j < 3; ++j) {
            const float a = 2.1f * static_cast<float>(j);
            b.smooth_ball(MeshBuilder::at({x + 0.13f * std::cos(a), 0.47f, z + 0.13f * std::sin(a)}),
                          {0.045f, 0.025f, 0.045f}, DOT, 6, 3);
        }
    }
    sculpture(*this, b, "Undergrowth");
}

void ForestScene::make_lanterns() {
    static constexpr Vec2 POST_PROFILE[] = {{0, 0},         {0.19f, 0.05f}, {0.13f, 0.2f},
                                            {0.08f, 1.45f}, {0.12f, 1.52f}, {0, 1.6f}};
    MeshBuilder b;
    auto orbs = std::make_shared<engine::MultiMesh>(engine::PrimitiveMeshes::sphere(0.16f, 10, 6, _glow(ORB, 2.2f)));
    for (int i = 0; i < LANTERNS; ++i) {
        const Vec3 base{i % 2 == 0 ? -2.8f : 2.8f, 0, -8.5f + 5.0f * static_cast<float>(i / 2)};
        b.lathe(MeshBuilder::at(base), POST_PROFILE, POST, 10);
        b.rounded_box(MeshBuilder::at(base + Vec3{0, 1.9f, 0}), {0.42f, 0.52f, 0.42f}, 0.08f, LANTERN, 4);
        b.smooth_ball(MeshBuilder::at(base + Vec3{0, 2.23f, 0}), {0.34f, 0.16f, 0.34f}, CAP, SMALL_SEGMENTS,
                      SMALL_RINGS);
        for (float side : {-0.2f, 0.2f})
            b.rounded_box(MeshBuilder::at(base + Vec3{side, 1.9f, 0.21f}), {0.045f, 0.5f, 0.045f}, 0.015f, BAR, 2);
        // The orb: a sphere of radius 0.16, 0.28 high.
        orbs->add_placement({engine::Basis::from_scale({1, 0.875f, 1}), base + Vec3{0, 1.9f, 0.22f}});
    }
    sculpture(*this, b, "Lanterns");
    add<engine::MultiMeshInstance3D>(orbs, "LanternOrbs").set_cast_shadows(false);
}

}  // namespace varendali
