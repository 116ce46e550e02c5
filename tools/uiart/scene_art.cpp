/*
 * Paints two wide backdrops onto a canvas from flat shapes, shaded quads and translucent circles.
 * Small painters for lanterns, stalls, houses and shelves take a position and a size, and two
 * scene painters place them from back to front, so later calls cover earlier ones. Each scene
 * seeds its own random generator and hands it by reference to the painters that scatter things,
 * which makes the order of those calls part of the picture. Callers reach the scene painters
 * through a constant table that pairs each one with its size and blur.
 */
#include "scene_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/render/canvas.h"

namespace uiart {

namespace {

using engine::Canvas;
using engine::Color;
using engine::Vec2;

// Both scenes are laid out for this size. Many positions are plain numbers, such as a palm at x
// 1480, so changing W or H moves only the shapes that are written in terms of them.
constexpr float W = 1600;
constexpr float H = 720;

Color hex(const char* h) { return Color::hex(h); }

// A rectangle shaded from `top` to `bottom`.
void gradient(Canvas& c, float x0, float y0, float x1, float y1, Color top, Color bottom) {
    const std::array<Vec2, 4> points = {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    // Colours pair with the corners by index, clockwise from the top left: the first two shade the
    // upper edge, the last two the lower.
    const std::array<Color, 4> colours = {top, top, bottom, bottom};
    c.draw_colored_polygon(points, colours, false);
}

// A warm light: rings fading out from a bright core.
void glow(Canvas& c, Vec2 at, float radius, Color colour) {
    // Every ring is a full disc, so the centre lies under all 16 and the edge under one. Alpha
    // rises from 0.025 on the largest to about 0.044 on the smallest, and the sum of 0.55 at the
    // core sets the glow's strength. Changing RINGS changes the brightness too.
    constexpr int RINGS = 16;
    for (int i = RINGS; i >= 1; --i) {
        const float f = static_cast<float>(i) / RINGS;
        c.draw_circle(at, radius * f, colour.with_alpha(0.025f + 0.02f * (1 - f)));
    }
}

// A paper lantern with its glow, hung from `top`.
void lantern(Canvas& c, Vec2 top, float size, Color body) {
    // The glow goes down first so that the body stays solid on top of it. All parts scale with
    // `size`, and the lower cap ends 1.96 sizes below `top`, about 51 pixels for a size of 26.
    glow(c, top + Vec2{0, size * 1.1f}, size * 3.2f, hex("ffc765"));
    c.draw_line(top, top + Vec2{0, size * 0.4f}, hex("2a160b"), 2, true);
    c.draw_rect({top + Vec2{-size * 0.35f, size * 0.35f}, {size * 0.7f, size * 0.18f}}, hex("3a1d0d"), true);
    c.draw_ellipse(top + Vec2{0, size * 1.1f}, {size * 0.62f, size * 0.78f}, body);
    c.draw_ellipse(top + Vec2{-size * 0.12f, size * 0.95f}, {size * 0.28f, size * 0.42f},
                   hex("fff1c4").with_alpha(0.55f));
    c.draw_rect({top + Vec2{-size * 0.3f, size * 1.8f}, {size * 0.6f, size * 0.16f}}, hex("3a1d0d"), true);
}

// A row of lanterns on a sagging cord between two points.
void lantern_string(Canvas& c, Vec2 from, Vec2 to, float sag, int count, float size) {
    std::vector<Vec2> cord;
    // The term 4t(1-t) is 0 at both ends and 1 in the middle, so `sag` is the drop in pixels at
    // mid-span. From (0, 120) to (800, 230) with a sag of 40, the middle lies at (400, 215).
    auto at = [&](float t) { return from.lerp(to, t) + Vec2{0, sag * 4 * t * (1 - t)}; };
    for (int i = 0; i <= 24; ++i) cord.push_back(at(static_cast<float>(i) / 24));
    c.draw_polyline(cord, hex("2a160b"), 2, false, true);
    const std::array<const char*, 3> bodies = {"e0683f", "f2b048", "d9503a"};
    // Dividing by count + 1 keeps lanterns off the end points: five of them sit at 1/6 to 5/6. Two
    // strings can therefore share an end without doubling a lantern there.
    for (int i = 1; i <= count; ++i)
        lantern(c, at(static_cast<float>(i) / static_cast<float>(count + 1)), size,
                hex(bodies[static_cast<std::size_t>(i) % bodies.size()]));
}

// A striped awning over a stall, its scalloped edge at `y` + depth.
void awning(Canvas& c, float x, float y, float width, float depth, Color a, Color b) {
    // An odd number gives both outer stripes colour `a`.
    const int stripes = 7;
    const float stripe = width / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float left = x + stripe * static_cast<float>(i);
        // Each band leans, its top edge 0.15 of a stripe to the right of its bottom edge. The bar
        // drawn last reaches 8 pixels past the width to take up that shift, which is 7.8 pixels
        // for a width of 363.
        const std::array<Vec2, 4> band = {Vec2{left + stripe * 0.15f, y}, Vec2{left + stripe * 1.15f, y},
                                          Vec2{left + stripe, y + depth}, Vec2{left, y + depth}};
        c.draw_polygon(band, i % 2 ? b : a, true);
        // The lower half of each disc hangs below the band as a scallop, so the awning really ends
        // half a stripe under y + depth.
        c.draw_circle({left + stripe / 2, y + depth}, stripe / 2, i % 2 ? b : a);
    }
    c.draw_rect({{x - 4, y - 6}, {width + 12, 8}}, hex("4a2612"), true);
}

// A market stall: posts, a table of goods in baskets and an awning.
void stall(Canvas& c, float x, float base, float width, Color a, Color b, engine::Rng& rng) {
    // `base` is the ground line, and heights are fractions of the width measured up from it, so a
    // stall scales as a whole except for its 8-pixel posts.
    const float top = base - width * 0.9f;
    c.draw_rect({{x + 6, top}, {8, base - top}}, hex("3b2010"), true);
    c.draw_rect({{x + width - 14, top}, {8, base - top}}, hex("3b2010"), true);
    gradient(c, x, base - width * 0.32f, x + width, base - width * 0.22f, hex("8a5a30"), hex("5e391c"));
    gradient(c, x + 4, base - width * 0.22f, x + width - 4, base, hex("4a2a14"), hex("2c180b"));
    const std::array<const char*, 6> goods = {"e9963d", "c9442f", "8fb04a", "f2cf5b", "b86a2a", "e7d3a0"};
    // The steps fall at 0.12, 0.28, 0.44, 0.60 and 0.76 of the width, giving five baskets. With
    // four goods each and three random calls per good, a stall makes 60 calls on the shared
    // generator.
    for (float gx = x + width * 0.12f; gx < x + width * 0.9f; gx += width * 0.16f) {
        const Color basket = hex("a8743d");
        c.draw_ellipse({gx, base - width * 0.33f}, {width * 0.075f, width * 0.03f}, basket);
        for (int i = 0; i < 4; ++i)
            c.draw_circle({gx + static_cast<float>(rng.randf_range(-0.04, 0.04)) * width,
                           base - width * (0.36f + static_cast<float>(rng.randf_range(0.0, 0.03)))},
                          width * 0.024f, hex(goods[static_cast<std::size_t>(rng.randi_range(0, 5))]));
    }
    // Drawn last to cover the post tops, and 5% wider than the stall on each side. Its scallops
    // end well above the goods.
    awning(c, x - width * 0.05f, top, width * 1.1f, width * 0.16f, a, b);
}

// A house on stilts with a steep roof, seen from the street.
void house(Canvas& c, float x, float base, float width, Color wall, Color roof) {
    const float body_top = base - width * 0.95f;
    // Four stilts, at 0.10, 0.36, 0.62 and 0.88 of the width, fill the lowest 0.3 that the wall
    // leaves open.
    for (float px = x + width * 0.1f; px < x + width; px += width * 0.26f)
        c.draw_rect({{px, base - width * 0.3f}, {width * 0.06f, width * 0.3f}}, hex("2a160b"), true);
    gradient(c, x, body_top, x + width, base - width * 0.3f, wall, wall.darkened(0.35f));
    c.draw_rect({{x + width * 0.36f, body_top + width * 0.18f}, {width * 0.28f, width * 0.3f}},
                hex("ffcf7a").with_alpha(0.85f), true);
    // The glow reaches above the wall's top edge, so it has to come before the roof, which then
    // covers that spill.
    glow(c, {x + width * 0.5f, body_top + width * 0.33f}, width * 0.45f, hex("ffb54d"));
    const std::array<Vec2, 5> roof_shape = {
        Vec2{x - width * 0.18f, body_top + 4}, Vec2{x + width * 0.1f, body_top - width * 0.5f},
        Vec2{x + width * 0.5f, body_top - width * 0.72f}, Vec2{x + width * 0.9f, body_top - width * 0.5f},
        Vec2{x + width * 1.18f, body_top + 4}};
    c.draw_polygon(roof_shape, roof, true);
    c.draw_polyline(roof_shape, hex("c8974a").with_alpha(0.7f), 3, false, true);
}

void palm(Canvas& c, Vec2 foot, float height, Color colour) {
    std::vector<Vec2> trunk;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12;
        // The trunk bends to the right as it rises, by about 0.12 of the height at the top: 36
        // pixels for a palm of 300. The last point becomes the crown.
        trunk.push_back(foot + Vec2{std::sin(t * 1.6f) * height * 0.12f, -t * height});
    }
    c.draw_polyline(trunk, colour, height * 0.035f, false, true);
    const Vec2 crown = trunk.back();
    for (int i = 0; i < 7; ++i) {
        // Seven leaves fan over the upper half circle, from 1.05 to 1.95 pi. Halving the sine and
        // adding 0.35 makes the outer ones droop: at height 300 the middle tip rises about 19
        // pixels while the outermost tips hang about 34 below the crown.
        const float a = static_cast<float>(engine::PI) * (1.05f + 0.15f * static_cast<float>(i));
        const Vec2 tip = crown + Vec2{std::cos(a), std::sin(a) * 0.5f + 0.35f} * height * 0.42f;
        const Vec2 mid = crown.lerp(tip, 0.5f) + Vec2{0, -height * 0.06f};
        const std::array<Vec2, 4> leaf = {crown, mid + Vec2{0, -height * 0.04f}, tip, mid + Vec2{0, height * 0.03f}};
        c.draw_polygon(leaf, colour, true);
    }
}

void market_street(Canvas& c) {
    // A fixed seed gives the same street on each run. The stars draw from it first and the stalls
    // after, so a change in the number of stars also changes the goods on all four stalls.
    engine::Rng rng(7);
    gradient(c, 0, 0, W, 250, hex("1c2140"), hex("6b3f5c"));
    // Starts with the colour the upper sky ends on, so no seam shows at y 250.
    gradient(c, 0, 250, W, 380, hex("6b3f5c"), hex("e08a4a"));
    // The disc reaches down to y 420, and the ground painted later from 380 hides its lower part,
    // which sets the sun on the horizon.
    c.draw_circle({W * 0.5f, 350}, 70, hex("ffcf82").with_alpha(0.55f));
    glow(c, {W * 0.5f, 350}, 260, hex("ffb063"));
    // Far hills and a volcano, in the evening haze.
    const std::array<Vec2, 7> hills = {Vec2{0, 380},   Vec2{0, 300},    Vec2{300, 270}, Vec2{620, 180},
                                       Vec2{760, 175}, Vec2{1100, 290}, Vec2{W, 260}};
    std::vector<Vec2> ridge(hills.begin(), hills.end());
    // Adds the lower right corner. The list already starts at the lower left one, so the shape
    // closes along the horizon.
    ridge.push_back({W, 380});
    c.draw_polygon(ridge, hex("4a3052").with_alpha(0.85f), true);
    for (int i = 0; i < 12; ++i) {  // stars
        // Stars stay above y 153 while the highest hill point is at 175, so none lands on a hill
        // although they are drawn after the hills.
        c.draw_circle({static_cast<float>(rng.randf_range(0, W)), static_cast<float>(rng.randf_range(10, 150))},
                      static_cast<float>(rng.randf_range(1.0, 2.2)), hex("fff1c4").with_alpha(0.8f));
    }
    gradient(c, 0, 380, W, H, hex("5a3a22"), hex("2a170c"));
    // The street runs to the evening light between the houses.
    const std::array<Vec2, 4> street = {Vec2{W * 0.44f, 380}, Vec2{W * 0.56f, 380}, Vec2{W * 0.98f, H},
                                        Vec2{W * 0.02f, H}};
    const std::array<Color, 4> street_colours = {hex("b0804a"), hex("b0804a"), hex("5a3a20"), hex("5a3a20")};
    c.draw_colored_polygon(street, street_colours, true);
    palm(c, {140, 420}, 300, hex("1f2a22"));
    palm(c, {1480, 430}, 320, hex("1f2a22"));
    // Houses recede on both sides.
    const std::array<float, 4> scale = {0.45f, 0.62f, 0.85f, 1.15f};
    // Goes from far to near, so larger houses overlap smaller ones. On the left, 200 * s is the
    // house's own width of 190 * s plus the 10 * s gap used on the right, which makes the two rows
    // mirror each other. The nearest pair runs off the picture's edges.
    for (std::size_t i = 0; i < scale.size(); ++i) {
        const float s = scale[i];
        const float base = 380 + 70 * s;
        house(c, W * 0.44f - 230 * s * static_cast<float>(i + 1) * 0.55f - 200 * s, base, 190 * s, hex("6b4326"),
              hex("3d1c0c"));
        house(c, W * 0.56f + 230 * s * static_cast<float>(i + 1) * 0.55f + 10 * s, base, 190 * s, hex("6b4326"),
              hex("3d1c0c"));
    }
    // The stalls don't overlap, awnings included, so their order matters only for which random
    // goods each one gets.
    stall(c, 60, 640, 330, hex("b8432f"), hex("f0d9a8"), rng);
    stall(c, 1210, 650, 340, hex("2f7a6b"), hex("f0d9a8"), rng);
    stall(c, 470, 560, 190, hex("d08a2a"), hex("f6e2b0"), rng);
    stall(c, 960, 565, 200, hex("8a3f6b"), hex("f6e2b0"), rng);
    // The first two strings share the point at mid-picture and read as one long cord.
    lantern_string(c, {0, 120}, {W * 0.5f, 230}, 40, 5, 26);
    lantern_string(c, {W * 0.5f, 230}, {W, 110}, 40, 5, 26);
    lantern_string(c, {260, 300}, {W - 260, 290}, 60, 7, 18);
}

void shelf(Canvas& c, float x, float y, float width, engine::Rng& rng) {
    c.draw_rect({{x, y}, {width, 12}}, hex("8a5a30"), true);
    c.draw_rect({{x, y + 12}, {width, 5}}, hex("2a160b").with_alpha(0.6f), true);
    const std::array<const char*, 7> wares = {"2f7a6b", "c9442f", "e9963d", "8fb04a", "5aa9e6", "b066d0", "f2cf5b"};
    // `y` is the board's upper face, and wares stand on it. A step is at least 36 and a ware at
    // most 36 wide, so neighbouring jars don't overlap. The generator carries on from shelf to
    // shelf, which fills each one differently.
    for (float wx = x + 14; wx < x + width - 30; wx += static_cast<float>(rng.randf_range(36, 60))) {
        const float height = static_cast<float>(rng.randf_range(34, 70));
        const float wide = static_cast<float>(rng.randf_range(22, 36));
        const Color ware = hex(wares[static_cast<std::size_t>(rng.randi_range(0, 6))]);
        if (rng.randf() < 0.5) {
            c.draw_rect({{wx, y - height}, {wide, height}}, ware, true);  // a jar
            c.draw_rect({{wx - 2, y - height - 6}, {wide + 4, 8}}, hex("6b4326"), true);
        } else {
            // The centre is as high above the board as the ellipse's half height, so the pot rests
            // on it. The neck starts inside the belly and leaves no gap.
            c.draw_ellipse({wx + wide / 2, y - height * 0.4f}, {wide * 0.55f, height * 0.4f}, ware);  // a pot
            c.draw_rect({{wx + wide * 0.3f, y - height * 0.95f}, {wide * 0.4f, height * 0.2f}}, ware.darkened(0.2f),
                        true);
        }
        c.draw_rect({{wx + 4, y - height + 6}, {5, height * 0.5f}}, hex("fff1c4").with_alpha(0.25f), true);
    }
}

void sack(Canvas& c, Vec2 foot, float size, Color colour) {
    c.draw_ellipse(foot + Vec2{0, -size * 0.55f}, {size * 0.55f, size * 0.6f}, colour);
    c.draw_ellipse(foot + Vec2{0, -size * 1.12f}, {size * 0.22f, size * 0.12f}, colour.darkened(0.25f));
    c.draw_ellipse(foot + Vec2{-size * 0.18f, -size * 0.7f}, {size * 0.15f, size * 0.3f},
                   hex("fff1c4").with_alpha(0.15f));
}

void shop_interior(Canvas& c) {
    engine::Rng rng(11);
    gradient(c, 0, 0, W, H, hex("4a2812"), hex("24100a"));
    // The lines run to y 520, but the floor painted later starts at 500 and hides their ends.
    for (float x = 0; x < W; x += 80)  // planks of the back wall
        c.draw_rect({{x, 0}, {3, 520}}, hex("2a160b").with_alpha(0.45f), true);
    // A window on the dusk outside.
    gradient(c, 1180, 120, 1460, 330, hex("2a2a50"), hex("e08a4a"));
    c.draw_circle({1330, 300}, 40, hex("ffcf82").with_alpha(0.6f));
    c.draw_rect_outline({{1180, 120}, {280, 210}}, hex("3b2010"), 14, true);
    c.draw_rect({{1314, 120}, {12, 210}}, hex("3b2010"), true);
    // The boards land at y 160, 290 and 420. The tallest ware with its lid takes 76 pixels, which
    // fits between them.
    for (float y : {90.0f, 220.0f, 350.0f}) shelf(c, 90, y + 70, 900, rng);
    // Cloth bolts and banners hang from the beam.
    c.draw_rect({{0, 0}, {W, 34}}, hex("2a160b"), true);
    const std::array<const char*, 4> cloths = {"b8432f", "2f7a6b", "d08a2a", "8a3f6b"};
    for (int i = 0; i < 4; ++i) {
        const float x = 1040 + 36 * static_cast<float>(i);
        // The middle point of the lower edge is 20 pixels higher than its corners and cuts a
        // swallowtail. The stripes below stop at y 196, clear of that notch.
        const std::array<Vec2, 5> banner = {Vec2{x, 34}, Vec2{x + 30, 34}, Vec2{x + 30, 260}, Vec2{x + 15, 240},
                                            Vec2{x, 260}};
        c.draw_polygon(banner, hex(cloths[static_cast<std::size_t>(i)]), true);
        for (float y = 60; y < 230; y += 34) c.draw_rect({{x + 4, y}, {22, 4}}, hex("f0d9a8").with_alpha(0.6f), true);
    }
    // These places fall left of the shelves, between shelves and banners, and right of the window,
    // so no lantern body covers them.
    for (float x : {42.0f, 1010.0f, 1530.0f}) {
        c.draw_line({x, 34}, {x, 70}, hex("2a160b"), 2, true);
        lantern(c, {x, 70}, 30, hex(x < 900 ? "e0683f" : "f2b048"));
    }
    // The counter across the room, with scales and a coin box.
    gradient(c, 0, 500, W, H, hex("3b2010"), hex("1b0c06"));
    // The top overhangs the counter's front by 20 pixels on each side.
    gradient(c, 260, 470, 1340, 520, hex("c8974a"), hex("8a5a30"));
    gradient(c, 280, 520, 1320, H, hex("6b4326"), hex("3d1c0c"));
    for (float x = 330; x < 1300; x += 140) c.draw_rect({{x, 540}, {90, 150}}, hex("2a160b").with_alpha(0.4f), true);
    c.draw_line({800, 470}, {800, 400}, hex("c8974a"), 5, true);  // the scales
    c.draw_line({740, 405}, {860, 405}, hex("c8974a"), 4, true);
    c.draw_ellipse({740, 440}, {34, 10}, hex("edc87a"));
    c.draw_ellipse({860, 440}, {34, 10}, hex("edc87a"));
    c.draw_line({740, 405}, {740, 438}, hex("c8974a"), 2, true);
    c.draw_line({860, 405}, {860, 438}, hex("c8974a"), 2, true);
    // Integer division stacks the coins: 0 to 4 lie in the lower row at y 462, and 5 to 8 in a
    // second row 8 pixels higher.
    for (int i = 0; i < 9; ++i)
        c.draw_circle({560 + 12 * static_cast<float>(i % 5), 462 - 8 * static_cast<float>(i / 5)}, 9, hex("f6d27a"));
    sack(c, {120, 700}, 120, hex("a8743d"));
    sack(c, {230, 710}, 95, hex("c9a064"));
    sack(c, {1530, 705}, 125, hex("a8743d"));
    c.draw_rect({{1320, 580}, {130, 120}}, hex("5e391c"), true);  // a crate
    c.draw_rect_outline({{1320, 580}, {130, 120}}, hex("2a160b"), 6, true);
    c.draw_line({1320, 580}, {1450, 700}, hex("2a160b"), 6, true);
}

// A scene painter expects a canvas of the width and height given here. The blur is only data in
// this table; the painters don't apply it.
const Scene SCENES[] = {
    {"town", static_cast<int>(W), static_cast<int>(H), 3.0f, market_street},
    {"shop", static_cast<int>(W), static_cast<int>(H), 3.0f, shop_interior},
};

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const Scene> scenes() { return SCENES; }

}  // namespace uiart
