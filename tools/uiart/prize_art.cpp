/*
 * Draws the prize pictures from shaded polygons, arcs and lines. A table pairs each picture's name
 * with its drawing function; the caller prepares the canvas, runs the function and saves the
 * result. The helpers turn a shape into points, and the shading ones also give each point a colour
 * that is blended across the shape. Painting goes from back to front, so the order of calls inside
 * a drawing function decides what covers what. Coordinates are fixed, with y growing downwards and
 * the artwork centred on x = 128.
 */
#include "prize_art.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas.h"

namespace uiart {

namespace {

using engine::Canvas;
using engine::Color;
using engine::Vec2;

Color hex(const char* h) { return Color::hex(h); }

// A disc shaded from `top` to `bottom` down its height.
void shaded_disc(Canvas& c, Vec2 centre, float radius, Color top, Color bottom, int sides = 96) {
    // Points and colours run in parallel, one colour for each point. The blend is 0 at the top of
    // the disc and 1 at the bottom: for the coin, centred at y 122 with radius 104, y 18 gives 0
    // and y 122 gives 0.5. The radius must not be zero, as it is divided by.
    std::vector<Vec2> points;
    std::vector<Color> colours;
    for (int i = 0; i < sides; ++i) {
        float a = static_cast<float>(engine::TAU * i / sides);
        Vec2 p = centre + Vec2{std::cos(a), std::sin(a)} * radius;
        points.push_back(p);
        colours.push_back(top.lerp(bottom, (p.y - (centre.y - radius)) / (2 * radius)));
    }
    c.draw_colored_polygon(points, colours, true);
}

// A polygon shaded from `top` to `bottom` between two heights.
void shaded(Canvas& c, std::vector<Vec2> points, Color top, Color bottom, float y0, float y1) {
    // Only the corners get a colour, so a shape needs corners near y0 and y1 to show the whole
    // range. Corners outside the range are clamped to the end colours, and y0 and y1 must differ.
    // With 118 and 222, a corner at y 170 gets an even mix.
    std::vector<Color> colours;
    for (Vec2 p : points) colours.push_back(top.lerp(bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)));
    c.draw_colored_polygon(points, colours, true);
}

void star(Canvas& c, Vec2 centre, float outer, float inner, Color colour) {
    std::array<Vec2, 10> points;
    // Ten points 36 degrees apart, the even ones on the outer radius and the odd ones on the
    // inner. Starting at minus a quarter turn puts the first tip straight up, because y grows
    // downwards.
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(-engine::PI / 2 + engine::TAU * i / 10);
        points[static_cast<std::size_t>(i)] = centre + Vec2{std::cos(a), std::sin(a)} * (i % 2 ? inner : outer);
    }
    c.draw_polygon(points, colour, true);
}

void sparkle(Canvas& c, Vec2 at, float size, Color colour) {
    // Four long tips with notches between them at 0.18 of the size: for size 22 the notches lie
    // about 4 pixels from the centre on each axis. A larger share would fatten the star towards a
    // diamond.
    const std::array<Vec2, 8> points = {at + Vec2{0, -size}, at + Vec2{size * 0.18f, -size * 0.18f},
                                        at + Vec2{size, 0},  at + Vec2{size * 0.18f, size * 0.18f},
                                        at + Vec2{0, size},  at + Vec2{-size * 0.18f, size * 0.18f},
                                        at + Vec2{-size, 0}, at + Vec2{-size * 0.18f, -size * 0.18f}};
    c.draw_polygon(points, colour, true);
}

void ground_shadow(Canvas& c, Vec2 centre, Vec2 radii) {
    // The smaller ellipse darkens the middle, which fakes a soft edge: with ordinary blending the
    // alpha is 0.28 at the rim and about 0.44 where both lie.
    c.draw_ellipse(centre, radii, {0, 0, 0, 0.28f});
    c.draw_ellipse(centre, radii * 0.7f, {0, 0, 0, 0.22f});
}

void coin(Canvas& c) {
    const Vec2 o{128, 122};
    ground_shadow(c, {128, 232}, {82, 14});
    // The same disc set 8 pixels lower, so only a crescent of it shows below the coin and gives it
    // thickness. It has to be drawn before the face.
    shaded_disc(c, o + Vec2{0, 8}, 104, hex("9a5f17"), hex("5e3508"));  // the coin's edge
    shaded_disc(c, o, 104, hex("ffe39a"), hex("b9741f"));
    // The shading is reversed here, dark above and light below, which makes the inner disc look
    // pressed in against the raised rim.
    shaded_disc(c, o, 86, hex("c98a2a"), hex("ffe08a"));  // the sunken face
    c.draw_arc(o, 86, 0, static_cast<float>(engine::TAU), hex("8a5514"), 3, 0, true);
    c.draw_arc(o, 74, 0, static_cast<float>(engine::TAU), hex("fff0c0").with_alpha(0.8f), 2, 0, true);
    for (int i = 0; i < 24; ++i) {  // beading round the face
        float a = static_cast<float>(engine::TAU * i / 24);
        // Beads of radius 2.6 at distance 80 reach from 77.4 to 82.6, so they clear the two rings
        // at 74 and 86.
        c.draw_circle(o + Vec2{std::cos(a), std::sin(a)} * 80, 2.6f, hex("fff3c8").with_alpha(0.85f));
    }
    // The dark star sits 4 pixels lower as the shadow of the light one, and the smaller third star
    // leaves a pale border round it.
    star(c, o + Vec2{0, 4}, 50, 21, hex("9a5f17"));
    star(c, o, 50, 21, hex("fff1b8"));
    star(c, o, 34, 14, hex("f2c45a"));
    // With y downwards, 1.1 to 1.55 pi runs from the left side to just past the top, so the shine
    // lies on the upper left of the rim.
    c.draw_arc(o, 96, static_cast<float>(1.1 * engine::PI), static_cast<float>(1.55 * engine::PI), {1, 1, 1, 0.75f}, 6,
               0, true);
    sparkle(c, {186, 52}, 22, {1, 1, 0.92f, 0.95f});
}

void diamond(Canvas& c) {
    ground_shadow(c, {128, 234}, {70, 12});
    const float top = 50, girdle = 96, bottom = 226;
    // The girdle is the widest line, shared by the crown above and the pavilion below. Its ends,
    // 24 and 232, must equal the first and last entries of `xs`, or the two halves won't meet.
    const Vec2 l{24, girdle}, r{232, girdle}, tl{72, top}, tr{184, top}, tip{128, bottom};
    // Pavilion facets, light to dark round the stone.
    const Color pav[4] = {hex("7fd6ff"), hex("3a9ee6"), hex("2a78c8"), hex("1c4f9a")};
    // Five edges bound four facets, so facet i spans xs[i] to xs[i + 1] and all of them meet at
    // the tip.
    const float xs[5] = {24, 76, 128, 180, 232};
    for (int i = 0; i < 4; ++i) {
        std::vector<Vec2> facet = {{xs[i], girdle}, {xs[i + 1], girdle}, tip};
        shaded(c, facet, pav[i].lightened(0.15f), pav[i].darkened(0.25f), girdle, bottom);
    }
    // Crown: table and side facets.
    shaded(c, {tl, tr, {160, girdle}, {96, girdle}}, hex("e8fbff"), hex("9fe0ff"), top, girdle);
    shaded(c, {l, tl, {96, girdle}}, hex("bfefff"), hex("5cb8f0"), top, girdle);
    shaded(c, {tr, r, {160, girdle}}, hex("8fd8ff"), hex("3f9ae0"), top, girdle);
    const Color edge = hex("eaffff").with_alpha(0.85f);
    const std::array<Vec2, 5> outline = {l, tl, tr, r, tip};
    // The outline and edge lines come after the fills, so they cover the seams between
    // neighbouring facets.
    c.draw_polyline(outline, hex("13386e"), 4, true, true);
    c.draw_line(l, r, edge, 2.5f, true);
    c.draw_line({96, girdle}, tl, edge, 2, true);
    c.draw_line({160, girdle}, tr, edge, 2, true);
    for (float x : {76.0f, 128.0f, 180.0f}) c.draw_line({x, girdle}, tip, edge.with_alpha(0.5f), 2, true);
    // The glint stays inside the table: at y 86 the table's left edge is near x 91 and the glint's
    // lowest corner is at 92.
    c.draw_polygon(std::array<Vec2, 3>{Vec2{80, 58}, Vec2{110, 58}, Vec2{92, 86}}, {1, 1, 1, 0.7f}, true);
    sparkle(c, {196, 44}, 26, {1, 1, 1, 0.95f});
    sparkle(c, {52, 150}, 12, {1, 1, 1, 0.8f});
}

void chest(Canvas& c) {
    ground_shadow(c, {128, 232}, {104, 14});
    const Color wood_top = hex("9a5a2c"), wood_bottom = hex("5a2e12");
    const Color gold = hex("f0c069"), gold_deep = hex("9a6a22");
    // Body.
    shaded(c, {{30, 118}, {226, 118}, {220, 222}, {36, 222}}, wood_top, wood_bottom, 118, 222);
    // Lid, a rounded top.
    std::vector<Vec2> lid = {{26, 122}, {26, 92}};
    // Half a turn from pi traces the upper side of an ellipse, from (26, 92) over the peak at y 34
    // to (230, 92). The peak is also where the lid's shading begins.
    for (int i = 0; i <= 24; ++i) {
        float a = static_cast<float>(engine::PI + engine::PI * i / 24);
        lid.push_back(Vec2{128, 92} + Vec2{std::cos(a) * 102, std::sin(a) * 58});
    }
    lid.push_back({230, 92});
    lid.push_back({230, 122});
    shaded(c, lid, hex("b8703a"), hex("6e3816"), 34, 122);
    // Planks.
    for (float y : {150.0f, 186.0f}) c.draw_line({36, y}, {220, y}, hex("3c1c0a").with_alpha(0.6f), 2, true);
    // Gold bands and rims.
    auto band = [&](float x) {
        // The shading runs over the band's full height, so lid and body share one continuous strip
        // of metal.
        shaded(c, {{x - 12, 40}, {x + 12, 40}, {x + 12, 222}, {x - 12, 222}}, gold, gold_deep, 40, 222);
    };
    band(64);
    band(192);
    // This strip hides the join, where the lid reaches down to 122 over a body that starts at 118.
    // It is drawn after the bands so that it crosses them.
    shaded(c, {{24, 116}, {232, 116}, {232, 130}, {24, 130}}, hex("ffe08a"), gold_deep, 116, 130);
    shaded(c, {{32, 212}, {224, 212}, {224, 224}, {32, 224}}, gold, gold_deep, 212, 224);
    // The lock.
    shaded(c, {{108, 108}, {148, 108}, {148, 156}, {108, 156}}, hex("ffe08a"), gold_deep, 108, 156);
    // The rectangle is given as corner and size, so 40 by 48 matches the lock plate's corners
    // (108, 108) and (148, 156).
    c.draw_rect_outline({{108, 108}, {40, 48}}, hex("6e4a14"), 2, true);
    c.draw_circle({128, 126}, 6, hex("3c1c0a"));
    // The triangle's top edge lies inside the circle, so the two merge into one keyhole.
    c.draw_polygon(std::array<Vec2, 3>{Vec2{124, 128}, Vec2{132, 128}, Vec2{128, 144}}, hex("3c1c0a"), true);
    // Glow from the seam and a shine on the lid.
    c.draw_arc({128, 92}, 90, static_cast<float>(1.15 * engine::PI), static_cast<float>(1.45 * engine::PI),
               {1, 1, 1, 0.35f}, 6, 0, true);
    sparkle(c, {200, 70}, 20, {1, 0.97f, 0.8f, 0.95f});
}

void costume(Canvas& c) {
    ground_shadow(c, {128, 234}, {86, 12});
    const Color cloth_top = hex("c0452f"), cloth_bottom = hex("7a2216");
    // A hanger.
    c.draw_arc({128, 30}, 12, static_cast<float>(-engine::PI), static_cast<float>(0.3 * engine::PI), hex("9a6a22"), 5,
               0, true);
    // The hanger is painted before the tunic, which then covers what lies below the shoulder line
    // and leaves the bar visible at the neck.
    c.draw_polyline(std::array<Vec2, 3>{Vec2{64, 70}, Vec2{128, 42}, Vec2{192, 70}}, hex("8a5a32"), 6, false, true);
    // The tunic: shoulders, sleeves and skirt.
    std::vector<Vec2> tunic = {{96, 58},   {160, 58}, {212, 78}, {238, 140}, {208, 152}, {188, 118},
                               {192, 224}, {64, 224}, {68, 118}, {48, 152},  {18, 140},  {44, 78}};
    // The outline is mirrored about x = 128: the x values of matching corners add up to 256, as 44
    // and 212 do. Move corners in pairs to keep it even.
    shaded(c, tunic, cloth_top, cloth_bottom, 58, 224);
    c.draw_polyline(tunic, hex("4a1208"), 3, true, true);
    // Collar.
    c.draw_polygon(std::array<Vec2, 4>{Vec2{96, 58}, Vec2{128, 96}, Vec2{160, 58}, Vec2{128, 70}}, hex("f3e2c0"), true);
    // A gold sash and its knot.
    shaded(c, {{66, 142}, {190, 142}, {191, 162}, {65, 162}}, hex("f6d27a"), hex("b3772a"), 142, 162);
    c.draw_polygon(std::array<Vec2, 4>{Vec2{150, 160}, Vec2{166, 160}, Vec2{172, 204}, Vec2{156, 200}}, hex("d9a445"),
                   true);
    // A batik-like pattern of small diamonds on the skirt.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift by 11, half the spacing of 22, so the diamonds interlock. The
            // rightmost centre is 84 + 88 + 11 = 183, which with its half width of 5 still fits
            // the skirt; another column would overrun it.
            Vec2 p{84 + col * 22.0f + (row % 2) * 11.0f, 178 + row * 16.0f};
            c.draw_polygon(std::array<Vec2, 4>{p + Vec2{0, -5}, p + Vec2{5, 0}, p + Vec2{0, 5}, p + Vec2{-5, 0}},
                           hex("f0c069").with_alpha(0.85f), true);
        }
    // Cuffs.
    c.draw_line({20, 136}, {48, 148}, hex("f6d27a"), 6, true);
    // The mirror image of the left cuff, lying just inside the sleeve's hem.
    c.draw_line({208, 148}, {236, 136}, hex("f6d27a"), 6, true);
    sparkle(c, {206, 50}, 18, {1, 1, 0.9f, 0.95f});
}

// The name becomes the PNG's file name, so changing it here also changes the file that is written.
constexpr Picture PICTURES[] = {
    {"spin_coin", coin, SIZE, SIZE},
    {"spin_diamond", diamond, SIZE, SIZE},
    {"spin_item", chest, SIZE, SIZE},
    {"spin_skin", costume, SIZE, SIZE},
};

}  // namespace

// The table has static lifetime, so the returned span stays valid for the whole run and nothing is
// copied.
std::span<const Picture> pictures() { return PICTURES; }

}  // namespace uiart
