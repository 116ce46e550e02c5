/*
 * Builds a chest from simple meshes on construction and animates its one change, from shut to
 * open. The moving parts hang from a single hinge node, so turning that node swings them together,
 * while the body, band, sparkles and light belong to the chest itself. The constructor runs build,
 * which sets the hinge and light pointers that open relies on. Opening goes one way: nothing here
 * shuts a chest again.
 */
#include "explore/forest_chest.h"

#include <cmath>

#include "engine/scene/tween.h"
#include "engine/three/material.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/omni_light_3d.h"
#include "engine/three/primitive_meshes.h"
#include "explore/forest_scene.h"
#include "models/mesh_builder.h"

namespace varendali {

using engine::Color;
using engine::Vec3;

namespace {

constexpr Color WOOD = Color::rgb8(0x6b, 0x3f, 0x1f);
constexpr Color GOLD = Color::rgb8(0xe2, 0xb2, 0x4a);
constexpr Color GOLD_GLOW = Color::rgb8(0xee, 0xb9, 0x48);
constexpr Color TRIM = Color::rgb8(0xff, 0xcf, 0x57);
constexpr Color SPARKLE = Color::rgb8(0xff, 0xe6, 0x9b);
constexpr Color GLINT = Color::rgb8(0xff, 0xd9, 0x8a);

// Made on the first call and then shared by every chest, so a change made through the returned
// pointer would show on all of them.
std::shared_ptr<engine::Material> wood() {
    static const auto m = [] {
        auto w = std::make_shared<engine::Material>();
        w->albedo = WOOD;
        w->roughness = 0.8f;
        return w;
    }();
    return m;
}

std::shared_ptr<engine::Material> gold() {
    static const auto m = [] {
        auto g = std::make_shared<engine::Material>();
        g->albedo = GOLD;
        g->metallic = 0.7f;
        g->roughness = 0.35f;
        g->emission_enabled = true;
        g->emission = GOLD_GLOW;
        g->emission_energy = 0.22f;
        return g;
    }();
    return m;
}

// A rounded box in one plain material.
std::shared_ptr<engine::Mesh> rounded(Vec3 size, float radius, const std::shared_ptr<engine::Material>& material) {
    MeshBuilder b;
    b.rounded_box(MeshBuilder::at({}), size, radius, {1, 1, 1, 1}, 4);
    return b.build(material);
}

}  // namespace

ForestChest::ForestChest(std::string name) : Node3D(std::move(name)) { build(); }

void ForestChest::build() {
    // Raised by half its height of 0.5, so the box rests on the ground and its top is level with
    // the hinge.
    add<engine::MeshInstance3D>(rounded({0.9f, 0.5f, 0.6f}, 0.08f, wood()), "Body").set_position({0, 0.25f, 0});
    add<engine::MeshInstance3D>(engine::PrimitiveMeshes::box({0.94f, 0.08f, 0.64f}, gold()), "Band")
        .set_position({0, 0.4f, 0});
    _hinge = &add<engine::Node3D>("Hinge");
    // The pivot is the upper back edge of the body, at half its depth of 0.6. Children are placed
    // relative to it, which is why the lid needs z 0.3 to sit over the body and the clasp 0.6 to
    // reach the front.
    _hinge->set_position({0, 0.5f, -0.3f});
    _hinge->add<engine::MeshInstance3D>(rounded({0.9f, 0.24f, 0.6f}, 0.1f, wood()), "Lid")
        .set_position({0, 0.09f, 0.3f});
    _hinge->add<engine::MeshInstance3D>(engine::PrimitiveMeshes::box({0.14f, 0.16f, 0.05f}, gold()), "Clasp")
        .set_position({0, 0.02f, 0.6f});
    MeshBuilder trim;
    for (float side : {-0.3f, 0.3f})
        trim.rounded_box(MeshBuilder::at({side, 0.12f, 0.3f}), {0.09f, 0.27f, 0.64f}, 0.035f, TRIM, 3);
    _hinge->add<engine::MeshInstance3D>(trim.build(MeshBuilder::vinyl_material()), "Trim");
    auto sparkle = engine::PrimitiveMeshes::sphere(0.035f, 6, 3, ForestScene::_glow(SPARKLE, 2));
    for (int k = 0; k < 5; ++k) {
        const float fk = static_cast<float>(k);
        auto& s = add<engine::MeshInstance3D>(sparkle, "Sparkle" + std::to_string(k));
        // Steps of 2.4 radians scatter the five around an ellipse without lining them up, and each
        // is 0.15 higher than the last, from 0.65 to 1.25.
        s.set_position({std::cos(2.4f * fk) * 0.58f, 0.65f + 0.15f * fk, std::sin(2.4f * fk) * 0.48f});
        s.set_cast_shadows(false);
    }
    _glint = &add<engine::OmniLight3D>("Glint");
    _glint->set_color(GLINT);
    _glint->set_energy(GLINT_ENERGY);
    _glint->set_range(GLINT_RANGE);
    _glint->set_position({0, 0.9f, 0});
}

void ForestChest::open() {
    if (_opened) return;
    // Set before the lid moves, so a chest counts as opened throughout the swing and can't pay
    // twice.
    _opened = true;
    engine::Tween& lid = _hinge->create_tween();
    // The lid reaches forward from the hinge, so a negative turn about x lifts its front edge. At
    // -1.9 radians, about 109 degrees, it comes to rest leaning past upright.
    lid.tween_property(*_hinge, &engine::Node3D::rotation, &engine::Node3D::set_rotation, Vec3{OPEN_ANGLE, 0, 0},
                       OPEN_SECONDS)
        .set_trans(engine::Trans::BACK)
        .set_ease(engine::Ease::IN_OUT);
    engine::Tween& glint = _glint->create_tween();
    glint.tween_property(*_glint, &engine::OmniLight3D::energy, &engine::OmniLight3D::set_energy, 0.0f,
                         GLINT_FADE_SECONDS);
}

}  // namespace varendali
