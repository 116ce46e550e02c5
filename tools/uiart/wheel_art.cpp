// The prize wheel's painted pieces: a carved gold-and-wood rim with studs,
// a gold pointer with a jewel, and the plate of the spin buttons. Each is
// drawn in the units the wheel view lays them out in and scaled up, so the
// art stays crisp on a large phone.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "prize_art.h"

namespace uiart {

namespace {

using engine::Canvas;
using engine::Color;
using engine::Vec2;

constexpr float PI = static_cast<float>(engine::PI);
constexpr float TAU = static_cast<float>(engine::TAU);

Color hex(const char* h) { return Color::hex(h); }

// Light falls from the top left and a little from the viewer.
const Vec2 LIGHT = Vec2{-0.6f, -0.8f};
constexpr float LIGHT_UP = 0.55f;

// A colour lit by a surface normal (nx, ny across the picture, nz towards the viewer).
Color lit(Color base, float nx, float ny, float nz) {
    float diffuse = std::max(0.0f, nx * LIGHT.x * 0.8f + ny * LIGHT.y * 0.8f + nz * LIGHT_UP);
    float shade = 0.45f + 0.85f * diffuse;
    float shine = std::pow(std::max(0.0f, diffuse - 0.55f) / 0.45f, 3.0f) * 0.55f;
    Color c{base.r * shade, base.g * shade, base.b * shade, base.a};
    return c.lerp(Color{1, 0.97f, 0.88f, base.a}, std::clamp(shine, 0.0f, 1.0f));
}

Vec2 polar(Vec2 centre, float radius, float angle) { return centre + Vec2{std::cos(angle), std::sin(angle)} * radius; }

// A rounded band between two radii, shaded as a half-round moulding: its
// outer half faces out, its inner half in, so it catches the light on
// opposite sides.
void moulding(Canvas& c, Vec2 centre, float r0, float r1, Color base, float bulge = 1.0f) {
    constexpr int AROUND = 192, ACROSS = 6;
    for (int j = 0; j < ACROSS; ++j) {
        float t0 = static_cast<float>(j) / ACROSS, t1 = static_cast<float>(j + 1) / ACROSS;
        for (int i = 0; i < AROUND; ++i) {
            float a0 = TAU * static_cast<float>(i) / AROUND, a1 = TAU * static_cast<float>(i + 1) / AROUND;
            std::array<Vec2, 4> quad = {polar(centre, r0 + (r1 - r0) * t0, a0), polar(centre, r0 + (r1 - r0) * t1, a0),
                                        polar(centre, r0 + (r1 - r0) * t1, a1), polar(centre, r0 + (r1 - r0) * t0, a1)};
            std::array<Color, 4> colours;
            const float ts[4] = {t0, t1, t1, t0};
            const float as[4] = {a0, a0, a1, a1};
            for (int k = 0; k < 4; ++k) {
                float across = (ts[k] - 0.5f) * 2.0f * bulge;
                float nz = std::sqrt(std::max(0.0f, 1.0f - across * across));
                colours[static_cast<std::size_t>(k)] =
                    lit(base, std::cos(as[k]) * across, std::sin(as[k]) * across, nz);
            }
            c.draw_colored_polygon(quad, colours, false);
        }
    }
    // Feathered edges, so the band's outline is smooth.
    c.draw_arc(centre, r0, 0, TAU, lit(base, 0, 0, 0.3f).darkened(0.3f), 1.2f, 0, true);
    c.draw_arc(centre, r1, 0, TAU, lit(base, 0, 0, 0.3f).darkened(0.3f), 1.2f, 0, true);
}

// A domed stud, lit from the top left.
void stud(Canvas& c, Vec2 at, float radius, Color base) {
    c.draw_circle(at + Vec2{1.2f, 1.8f}, radius * 1.08f, {0, 0, 0, 0.45f});
    constexpr int RINGS = 5;
    for (int k = 0; k < RINGS; ++k) {
        float t = static_cast<float>(k) / RINGS;
        float r = radius * (1.0f - t);
        Vec2 toward_light = LIGHT * (radius * 0.35f * t);
        float nz = 0.7f + 0.3f * t;
        c.draw_circle(at + toward_light, r, lit(base, -LIGHT.x * (1 - t) * 0.4f, -LIGHT.y * (1 - t) * 0.4f, nz));
    }
    c.draw_circle(at + LIGHT * (radius * 0.4f), radius * 0.22f, {1, 1, 0.92f, 0.85f});
    c.draw_arc(at, radius, 0, TAU, hex("5a3a0c"), 0.8f, 0, true);
}

// A small four-pointed gold lozenge, for the spaces between studs.
void lozenge(Canvas& c, Vec2 at, float along, float across, float angle, Color colour) {
    Vec2 u{std::cos(angle), std::sin(angle)}, v{-u.y, u.x};
    const std::array<Vec2, 4> points = {at + u * along, at + v * across, at - u * along, at - v * across};
    c.draw_polygon(points, colour, true);
}

// The rim, in units of the 584-unit square it covers.
void rim_units(Canvas& c) {
    const Vec2 o{292, 292};
    const Color gold = hex("e8b850"), wood = hex("6e3a1a"), wood_dark = hex("3c1c0a");
    // The rim's shadow on the wheel, inside it.
    for (int k = 0; k < 6; ++k) c.draw_ring(o, 186 + k * 2.0f, 200, {0, 0, 0, 0.06f});
    moulding(c, o, 196, 210, gold);
    // The carved wood band: a shallow dome with grain and cut notches.
    moulding(c, o, 210, 262, wood, 0.7f);
    for (float r : {218.0f, 226.0f, 247.0f, 255.0f})
        c.draw_arc(o, r, 0, TAU, wood_dark.with_alpha(0.35f), 1.0f, 0, true);
    constexpr int STUDS = 24;
    for (int i = 0; i < STUDS * 2; ++i) {
        float a = TAU * (static_cast<float>(i) + 0.5f) / (STUDS * 2);
        if (i % 2 == 0) {  // a carved notch between studs
            c.draw_line(polar(o, 213, a), polar(o, 222, a), wood_dark.with_alpha(0.8f), 2.2f, true);
            c.draw_line(polar(o, 251, a), polar(o, 259, a), wood_dark.with_alpha(0.8f), 2.2f, true);
            lozenge(c, polar(o, 236, a), 6, 3, a, hex("f2cf74").darkened(0.15f));
        }
    }
    for (int i = 0; i < STUDS; ++i) {
        float a = TAU * static_cast<float>(i) / STUDS;
        stud(c, polar(o, 236, a), 7.5f, gold);
    }
    // The outer gold lip with a fine groove and a dark edge.
    moulding(c, o, 262, 286, gold);
    c.draw_arc(o, 274, 0, TAU, hex("8a5a14").with_alpha(0.7f), 1.2f, 0, true);
    c.draw_arc(o, 287, 0, TAU, hex("2a1606"), 2.2f, 0, true);
    c.draw_arc(o, 262, 0, TAU, hex("3a2006").with_alpha(0.8f), 1.4f, 0, true);
    c.draw_arc(o, 210, 0, TAU, hex("3a2006").with_alpha(0.8f), 1.4f, 0, true);
    // A glint along the upper left of the outer lip.
    c.draw_arc(o, 280, 1.05f * PI, 1.45f * PI, {1, 1, 0.9f, 0.55f}, 2.5f, 0, true);
}

constexpr float RIM_UNITS = 584;
constexpr int RIM_PIXELS = 1024;

void rim(Canvas& c) {
    c.push_scale(RIM_PIXELS / RIM_UNITS);
    rim_units(c);
    c.pop_transform();
}

// The pointer, in its 100 by 174 units: a gold blade pointing down from a
// round mount that holds a ruby.
void pointer_units(Canvas& c) {
    const Color gold = hex("e8b850");
    const Vec2 mount{50, 46};
    const Vec2 tip{50, 170};
    // Shadow under the whole piece.
    const std::array<Vec2, 3> shade = {Vec2{26, 72}, Vec2{80, 72}, tip + Vec2{3, 3}};
    c.draw_polygon(shade, {0, 0, 0, 0.35f}, true);
    c.draw_circle(mount + Vec2{3, 4}, 42, {0, 0, 0, 0.35f});
    // The blade, two facets split along its ridge.
    const std::array<Vec2, 3> left = {Vec2{22, 66}, Vec2{50, 66}, tip};
    const std::array<Vec2, 3> right = {Vec2{50, 66}, Vec2{78, 66}, tip};
    const std::array<Color, 3> left_colours = {lit(gold, -0.7f, -0.3f, 0.65f), lit(gold, 0, -0.2f, 1),
                                               lit(gold, 0, 0, 0.8f)};
    const std::array<Color, 3> right_colours = {lit(gold, 0, -0.2f, 1), lit(gold, 0.7f, 0.3f, 0.65f),
                                                lit(gold, 0.3f, 0.3f, 0.6f)};
    c.draw_colored_polygon(left, left_colours, true);
    c.draw_colored_polygon(right, right_colours, true);
    const std::array<Vec2, 4> outline = {Vec2{22, 66}, Vec2{78, 66}, tip, Vec2{22, 66}};
    c.draw_polyline(outline, hex("5a3a0c"), 2, false, true);
    c.draw_line({50, 70}, tip + Vec2{0, -6}, {1, 1, 0.9f, 0.5f}, 1.2f, true);
    // The mount: a gold disc with a beaded ring.
    moulding(c, mount, 26, 40, gold);
    c.draw_circle(mount, 26, hex("5a2a0c"));
    for (int i = 0; i < 16; ++i) {
        float a = TAU * static_cast<float>(i) / 16;
        c.draw_circle(polar(mount, 33, a), 1.8f, {1, 0.95f, 0.75f, 0.8f});
    }
    c.draw_arc(mount, 40.5f, 0, TAU, hex("5a3a0c"), 2, 0, true);
    // The ruby: a round cut with a table and facets.
    const Color ruby = hex("c8203a");
    constexpr int FACETS = 8;
    for (int i = 0; i < FACETS; ++i) {
        float a0 = TAU * static_cast<float>(i) / FACETS, a1 = TAU * static_cast<float>(i + 1) / FACETS;
        float mid = (a0 + a1) * 0.5f;
        const std::array<Vec2, 4> facet = {polar(mount, 22, a0), polar(mount, 22, a1), polar(mount, 12, a1),
                                           polar(mount, 12, a0)};
        c.draw_polygon(facet, lit(ruby, std::cos(mid) * 0.8f, std::sin(mid) * 0.8f, 0.6f), true);
    }
    std::array<Vec2, FACETS> table;
    for (int i = 0; i < FACETS; ++i) table[static_cast<std::size_t>(i)] = polar(mount, 12, TAU * i / FACETS);
    c.draw_polygon(table, lit(ruby, 0, 0, 1).lightened(0.15f), true);
    c.draw_arc(mount, 22, 0, TAU, hex("5a0c14"), 1.5f, 0, true);
    c.draw_circle(mount + Vec2{-7, -8}, 4, {1, 1, 1, 0.85f});
    c.draw_circle(mount + Vec2{6, 7}, 1.8f, {1, 0.9f, 0.9f, 0.6f});
}

constexpr int POINTER_SCALE = 2;

void pointer(Canvas& c) {
    c.push_scale(POINTER_SCALE);
    pointer_units(c);
    c.pop_transform();
}

// A rounded rectangle's outline, clockwise from the top left.
std::vector<Vec2> rounded_rect(Vec2 at, Vec2 size, float radius) {
    std::vector<Vec2> points;
    const Vec2 centres[4] = {at + Vec2{size.x - radius, radius}, at + Vec2{size.x - radius, size.y - radius},
                             at + Vec2{radius, size.y - radius}, at + Vec2{radius, radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int k = 0; k <= 8; ++k) {
            float a = -PI / 2 + PI / 2 * static_cast<float>(corner) + PI / 2 * static_cast<float>(k) / 8;
            points.push_back(polar(centres[corner], radius, a));
        }
    return points;
}

void vertical_gradient(Canvas& c, const std::vector<Vec2>& points, Color top, Color bottom, float y0, float y1) {
    std::vector<Color> colours;
    for (Vec2 p : points) colours.push_back(top.lerp(bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)));
    c.draw_colored_polygon(points, colours, true);
}

// The spin buttons' plate: a wooden board in a gold frame with a stud in
// each corner. Its corners stay inside the 48-pixel slices the button
// keeps unscaled.
void spin_button(Canvas& c) {
    const float w = 512, h = 144;
    vertical_gradient(c, rounded_rect({2, 4}, {w - 4, h - 4}, 26), {0, 0, 0, 0.5f}, {0, 0, 0, 0.5f}, 0, h);
    vertical_gradient(c, rounded_rect({2, 0}, {w - 4, h - 6}, 26), hex("ffe08a"), hex("9a6a22"), 0, h - 6);
    vertical_gradient(c, rounded_rect({10, 8}, {w - 20, h - 22}, 19), hex("8a5a14"), hex("f0c069"), 8, h - 14);
    vertical_gradient(c, rounded_rect({14, 12}, {w - 28, h - 30}, 16), hex("6e3a1a"), hex("2e1409"), 12, h - 18);
    // Grain along the board.
    for (int k = 0; k < 7; ++k) {
        float y = 24 + k * 14.0f;
        c.draw_line({30, y}, {w - 30, y + (k % 2 ? 2.0f : -2.0f)}, hex("1c0c04").with_alpha(0.22f), 1.5f, true);
    }
    // A bright bevel along the top of the board and a shine on the frame.
    c.draw_line({30, 15}, {w - 30, 15}, hex("c8874a").with_alpha(0.6f), 2, true);
    c.draw_line({30, 3}, {w * 0.55f, 3}, {1, 1, 0.9f, 0.7f}, 2, true);
    const float inset = 24;
    for (Vec2 at : {Vec2{inset, inset}, Vec2{w - inset, inset}, Vec2{inset, h - 6 - inset + 4},
                    Vec2{w - inset, h - 6 - inset + 4}})
        stud(c, at, 5.5f, hex("e8b850"));
}

constexpr Picture WHEEL_PICTURES[] = {
    {"spin_rim", rim, RIM_PIXELS, RIM_PIXELS},
    {"spin_pointer", pointer, 100 * POINTER_SCALE, 174 * POINTER_SCALE},
    {"spin_button", spin_button, 512, 144},
};

}  // namespace

std::span<const Picture> wheel_pictures() { return WHEEL_PICTURES; }

}  // namespace uiart
