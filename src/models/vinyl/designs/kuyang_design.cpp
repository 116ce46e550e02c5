/*
 * Shrinks the body to almost nothing under a large head and hangs three lanterns from it. The
 * lanterns are not part of the ordinary body parts: build_extras makes them as a separate mesh
 * with a glowing material and adds it to the finished figure's body node.
 */
#include "models/vinyl/designs/kuyang_design.h"

#include <cmath>

#include "engine/three/material.h"
#include "engine/three/mesh_instance_3d.h"
#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"
#include "models/vinyl/vinyl_figure.h"

namespace varendali {

using engine::Color;
using engine::Vec3;

KuyangDesign::KuyangDesign() {
    set_colours("cfabb0", "301d30", "893c48", "893c48", "893c48", "893c48");
    heavy = true;
    floats = true;
    figure_scale = 2.0f;
    hip_height = 0.4f;
    torso_size = {0.08f, 0.04f, 0.08f};
    head_size.y = 0.76f;
    arm_length = 0.01f;
}

void KuyangDesign::build_hair(MeshBuilder& b) const { ToyParts::long_hair(b, *this, 0.72f); }

void KuyangDesign::build_torso(MeshBuilder& b) const {
    ToyParts::bead(b, {0, 0.035f, 0}, {0.09f, 0.07f, 0.08f}, Color::hex("893c48"));
}

// A tiny bead stands in for the shared arm, in keeping with the 0.01 arm length.
void KuyangDesign::build_arm(MeshBuilder& b, int) const {
    ToyParts::bead(b, {0, 0.045f, 0}, {0.008f, 0.008f, 0.008f}, skin);
}

void KuyangDesign::build_extras(VinylFigure& figure) const {
    MeshBuilder b;
    for (int i = 0; i < 3; ++i) {
        float x = static_cast<float>(i - 1) * 0.13f;
        // The middle cord ends at y -0.29. The outer two have x of 0.13 either way and end at
        // -0.225, so the middle lantern hangs lowest.
        float end = -0.29f + 0.5f * std::fabs(x);
        ToyParts::strand(
            b, {Vec3{x, 0.07f, 0}, Vec3{x, -0.01f, 0}, Vec3{1.3f * x, 0.65f * end, 0.03f}, Vec3{1.4f * x, end, 0.04f}},
            0.023f, 0.022f, Color::hex("b84442"));
        ToyParts::bead(b, {1.4f * x, end + 0.01f, 0.04f}, {0.055f, 0.077f, 0.05f}, Color::hex("f17b36"));
        // The pale core is smaller and lies further forward, at z 0.085 against 0.04, so it shows
        // in front of the orange shell.
        ToyParts::bead(b, {1.4f * x, end + 0.01f, 0.085f}, {0.025f, 0.044f, 0.018f}, Color::hex("ffd875"));
    }
    // The glow is set on a copy, because other vinyl parts use the same base material and should
    // not light up.
    auto glow = MeshBuilder::vinyl_material()->duplicate();
    glow->emission_enabled = true;
    glow->emission = Color::hex("ef6b32");
    glow->emission_energy = 0.3f;
    auto lanterns = MeshBuilder::instance(b.build(glow));
    lanterns->set_name("SpiritLanterns");
    // The lanterns hang under the body node and so move with it. A figure without a body goes
    // without lanterns.
    if (engine::Node3D* body = figure.body()) body->add_child(std::move(lanterns));
}

}  // namespace varendali
