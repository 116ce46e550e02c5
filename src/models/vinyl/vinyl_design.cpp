/*
 * Shapes the base toy's parts from rounded boxes, tubes and balls, sized mostly from the design's
 * own measurements so that changed proportions carry through. The head, arm and leg builders reach
 * hair, eyes, hand and shoe through virtual calls, so a derived design can replace one detail and
 * keep the rest. Building only reads the design and adds to the builder it is given.
 */
#include "models/vinyl/vinyl_design.h"

#include "models/mesh_builder.h"

namespace varendali {

using engine::Color;
using engine::Vec3;

VinylDesign::VinylDesign() { set_colours("e9b48a", "1d1512", "3f7d5a", "3f7d5a", "8a6a46", "5a3a24"); }

void VinylDesign::set_colours(std::string_view skin_hex, std::string_view hair_hex, std::string_view shirt_hex,
                              std::string_view sleeve_hex, std::string_view trousers_hex, std::string_view shoes_hex) {
    skin = Color::hex(skin_hex);
    hair = Color::hex(hair_hex);
    shirt = Color::hex(shirt_hex);
    sleeve = Color::hex(sleeve_hex);
    trousers = Color::hex(trousers_hex);
    shoes = Color::hex(shoes_hex);
}

void VinylDesign::build_head(MeshBuilder& b) const {
    b.rounded_box(MeshBuilder::at({}), head_size, head_radius, skin, 10);
    build_hair(b);
    build_eyes(b);
}

void VinylDesign::build_hair(MeshBuilder& b) const {
    // Adding 0.034 per axis puts the shell 0.017 outside the head on each side.
    b.hair_shell(head_size + Vec3{0.034f, 0.034f, 0.034f}, head_radius + 0.005f, hair, 10);
}

void VinylDesign::build_eyes(MeshBuilder& b) const { eye_balls(b, 8); }

void VinylDesign::eye_balls(MeshBuilder& b, int rings) const {
    float r = 0.088f * head_size.y;
    for (int side : {-1, 1}) {
        // On the default head the eyes centre at x 0.1855 either side, y -0.0558 and z 0.274, just
        // behind the face plane at 0.28.
        Vec3 at{static_cast<float>(side) * 0.265f * head_size.x, -0.09f * head_size.y, head_size.z / 2 - 0.006f};
        b.smooth_ball(MeshBuilder::at(at), {r, r, 0.48f * r}, eye, 14, rings);
    }
}

void VinylDesign::build_torso(MeshBuilder& b) const {
    b.rounded_box(MeshBuilder::at({0, torso_size.y / 2, 0}), torso_size, 0.3f * torso_size.z, shirt, 6);
}

void VinylDesign::build_arm(MeshBuilder& b, int) const {
    float s = 0.55f * arm_length, l = limb_radius;
    b.rounded_box(MeshBuilder::at({0, -s / 2, 0}), {2.6f * l, s, 2.4f * l}, l, sleeve, 5);
    // The skin tube starts inside the sleeve, which hides its closed end: at arm length 0.34 the
    // sleeve ends at -0.187 and the tube runs from -0.1496 to -0.34.
    const Vec3 path[] = {{0, -0.8f * s, 0}, {0, -s, 0}, {0, -0.92f * arm_length, 0}, {0, -arm_length, 0}};
    const engine::Vec2 radii[] = {{0, 0}, {l, l}, {l, l}, {0, 0}};
    b.tube(MeshBuilder::at({}), path, radii, skin, 12);
    build_hand(b);
}

void VinylDesign::build_hand(MeshBuilder& b) const {
    float l = limb_radius;
    b.smooth_ball(MeshBuilder::at({0, -arm_length - 0.3f * l, 0.004f}), Vec3{1.25f, 1.32f, 1.12f} * l, skin, 10, 7);
}

void VinylDesign::build_leg(MeshBuilder& b, int) const {
    float sh = 0.3f * hip_height, l = limb_radius;
    // The extra 0.02 closes the joint: by default the trousers reach down to -0.304, past the
    // shoe's top at -0.294.
    b.rounded_box(MeshBuilder::at({0, -(hip_height - sh) / 2, 0}), {2.5f * l, hip_height - sh + 0.02f, 2.6f * l}, l,
                  trousers, 5);
    build_shoe(b);
}

void VinylDesign::build_shoe(MeshBuilder& b) const {
    float sh = 0.3f * hip_height, l = limb_radius;
    b.rounded_box(MeshBuilder::at({0, -hip_height + sh / 2, 0.55f * l}), {3.1f * l, sh, 4.2f * l}, 0.45f * sh, shoes,
                  5);
}

void VinylDesign::build_extras(VinylFigure&) const {}

}  // namespace varendali
