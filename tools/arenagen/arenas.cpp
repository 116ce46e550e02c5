/*
 * Assembles four models, two floors and two rings, from lathe, post and beam shapes. Each model
 * function adds its pictures and materials, then hands material positions to the shapes, so
 * reordering the materials repaints the geometry. floor_part and ring_part supply the placement
 * that the ordinary and boss versions share.
 */
#include "arenas.h"

#include <cmath>

#include "builders.h"
#include "paint.h"

namespace arenagen {

namespace {

constexpr float PI = 3.14159265f;
constexpr float FLOOR_RADIUS = 2.5f;
constexpr float FLOOR_TOP = 0.3f;
constexpr float KERB_INNER = 3.0f;
constexpr float KERB_OUTER = 3.98f;
constexpr float POST_RADIUS = 5.2f;
constexpr int SEGMENTS = 96;

// The picture is a position in the model's pictures; materials that use none pass -1.
MaterialSpec material(const char* name, int picture, float r, float g, float b, float roughness = 0.9f) {
    MaterialSpec m;
    m.name = name;
    m.picture = picture;
    m.color[0] = r;
    m.color[1] = g;
    m.color[2] = b;
    m.roughness = roughness;
    return m;
}

// The top with a raised lip beyond the standing area, then the side.
Part floor_part(int top_material, int side_material) {
    // The flat area ends at 2.25 and the lip rises 0.06 above it. The lip's last step falls 0.06
    // over 0.025, so lathe gives it wall coordinates although it has the top material.
    const float r = FLOOR_RADIUS, t = FLOOR_TOP;
    Part part;
    part.name = "Floor";
    part.shapes.push_back(Builders::lathe(
        {{0, t}, {0.9f * r, t}, {0.93f * r, t + 0.06f}, {0.99f * r, t + 0.06f}, {r, t}}, SEGMENTS, r, top_material));
    part.shapes.push_back(Builders::lathe({{r, t}, {r, -0.1f}}, SEGMENTS, r, side_material));
    part.translation = {0.4f, -0.25f, -0.3f};
    part.yaw_degrees = 20;
    part.scale = 1.3f;
    return part;
}

// The profile climbs the inner wall, crosses the top and descends the outer wall, which keeps the
// outside on its left. A texture radius of 4.0 is just over KERB_OUTER, so the top-view
// coordinates stay within 0 to 1.
Shape kerb(int material) {
    const float a = KERB_INNER, b = KERB_OUTER;
    return Builders::lathe({{a, -0.05f}, {a, 0.08f}, {a + 0.08f, 0.14f}, {b - 0.08f, 0.14f}, {b, 0.08f}, {b, -0.05f}},
                           SEGMENTS, 4.0f, material);
}

Vec3 on_circle(float radius, float angle, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

Part ring_part(const char* name) {
    Part part;
    part.name = name;
    part.translation = {-0.2f, 0.1f, 0.35f};
    part.yaw_degrees = 10;
    part.scale = 0.9f;
    return part;
}

}  // namespace

Model Arenas::main_floor() {
    Model m;
    m.pictures.push_back(Paint::sandstone_floor(512));
    m.materials.push_back(material("Sandstone", 0, 1, 1, 1));
    m.materials.push_back(material("SandstoneSide", -1, 0.55f, 0.45f, 0.33f));
    m.parts.push_back(floor_part(0, 1));
    return m;
}

Model Arenas::boss_floor() {
    Model m;
    m.pictures.push_back(Paint::basalt_floor(512));
    m.pictures.push_back(Paint::basalt_wall(256, 64));
    m.materials.push_back(material("Basalt", 0, 1, 1, 1));
    m.materials.push_back(material("BasaltSide", 1, 1, 1, 1));
    m.parts.push_back(floor_part(0, 1));
    return m;
}

Model Arenas::main_ring() {
    Model m;
    m.materials.push_back(material("Kerb", -1, 0.5f, 0.44f, 0.36f));
    m.materials.push_back(material("Wood", -1, 0.42f, 0.27f, 0.15f, 0.8f));
    m.materials.push_back(material("Rope", -1, 0.78f, 0.68f, 0.48f));
    Part part = ring_part("Ring");
    part.shapes.push_back(kerb(0));
    const int posts = 12;
    for (int i = 0; i < posts; ++i) {
        // Posts stand 30 degrees apart. For the last one, next is a full turn, so its ropes end at
        // the first post.
        const float a = 2 * PI * static_cast<float>(i) / posts, next = 2 * PI * static_cast<float>(i + 1) / posts;
        // A yaw of -a points the post's x side along the radius, so the posts face the centre. The
        // post starts at -0.05 and is 1.1 tall, which puts its top at 1.05, where the wider cap
        // begins.
        part.shapes.push_back(Builders::post(on_circle(POST_RADIUS, a, -0.05f), {0.22f, 1.1f, 0.22f}, -a, 1));
        part.shapes.push_back(Builders::post(on_circle(POST_RADIUS, a, 1.05f), {0.3f, 0.08f, 0.3f}, -a, 1));
        for (float h : {0.45f, 0.85f})
            part.shapes.push_back(
                Builders::beam(on_circle(POST_RADIUS, a, h), on_circle(POST_RADIUS, next, h), 0.05f, 2));
    }
    m.parts.push_back(std::move(part));
    return m;
}

Model Arenas::boss_ring() {
    Model m;
    m.pictures.push_back(Paint::basalt_border(512));
    m.pictures.push_back(Paint::basalt_wall(256, 64));
    m.materials.push_back(material("Border", 0, 1, 1, 1));
    m.materials.push_back(material("Obelisk", 1, 1, 1, 1));
    Part part = ring_part("BossRing");
    part.shapes.push_back(kerb(0));
    const int posts = 10;
    for (int i = 0; i < posts; ++i) {
        // The half step puts the first obelisk at 18 degrees and its neighbour at 54, so none
        // stands on the x axis at angle 0.
        const float a = 2 * PI * (static_cast<float>(i) + 0.5f) / posts;
        const float next = 2 * PI * (static_cast<float>(i) + 1.5f) / posts;
        part.shapes.push_back(Builders::post(on_circle(POST_RADIUS, a, -0.05f), {0.34f, 1.5f, 0.34f}, -a, 1));
        // The extra 0.785 is about an eighth of a turn and sets the cap cornerwise on the obelisk,
        // whose top is at 1.45.
        part.shapes.push_back(Builders::post(on_circle(POST_RADIUS, a, 1.45f), {0.22f, 0.22f, 0.22f}, -a + 0.785f, 1));
        // A beam cuts straight across the circle and comes closest to the centre halfway, at 5.2 *
        // cos(18 degrees), about 4.95. That still clears the kerb's edge at 3.98.
        part.shapes.push_back(
            Builders::beam(on_circle(POST_RADIUS, a, 0.2f), on_circle(POST_RADIUS, next, 0.2f), 0.14f, 1));
    }
    m.parts.push_back(std::move(part));
    return m;
}

}  // namespace arenagen
