// The symbols of GlyphIcon, drawn from shapes. Sizes are fractions of the
// radius r from the centre, y growing downward; strokes are w wide.

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "ui/glyph_icon.h"
#include "ui/reward_icon.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Canvas;
using engine::Color;
using engine::Vec2;

namespace {

// Maps unit points of a glyph to the canvas and draws its parts.
struct Pen {
    // Borrowed, not owned: a Pen lives for a single `paint` call.
    Canvas& canvas;
    Vec2 centre;
    float r;
    // Already in canvas units, unlike the coordinates, so it is never multiplied by r.
    float w;

    // With the centre at (20, 20) and r 10, the unit point (0.5, -1) lands on (25, 10).
    Vec2 at(float x, float y) const { return centre + Vec2{x, y} * r; }
    void shape(std::initializer_list<Vec2> unit, Color colour) const {
        // A shape may have at most eight points. The largest one here, the armour, has six.
        std::array<Vec2, 8> points{};
        std::size_t n = 0;
        for (Vec2 p : unit) points[n++] = at(p.x, p.y);
        // Passes only the first n points, since the unused rest of the array would add false
        // corners at the origin.
        canvas.draw_polygon(std::span<const Vec2>(points.data(), n), colour, true);
    }
    void rect(float x, float y, float width, float height, Color colour) const {
        shape({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, colour);
    }
    // The radius is a fraction of r like the position, whereas `line` takes its width in canvas
    // units.
    void disc(float x, float y, float radius, Color colour) const { canvas.draw_circle(at(x, y), radius * r, colour); }
    void line(float x0, float y0, float x1, float y1, Color colour, float width) const {
        canvas.draw_line(at(x0, y0), at(x1, y1), colour, width, true);
    }
};

// A head over a tapered body, with p as the middle and s as the scale. The head ends at 0.13 s
// above p and the body begins at 0.05 s above it, which leaves a thin gap at the neck.
void figure(const Pen& pen, float s, Vec2 p, Color colour) {
    pen.disc(p.x, p.y - 0.55f * s, 0.42f * s, colour);
    pen.shape({{p.x - 0.55f * s, p.y + 0.75f * s},
               {p.x - 0.4f * s, p.y - 0.05f * s},
               {p.x + 0.4f * s, p.y - 0.05f * s},
               {p.x + 0.55f * s, p.y + 0.75f * s}},
              colour);
}

void star(const Pen& pen, float cy, float outer, Color colour) {
    std::array<Vec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, because y grows downward, and steps 36 degrees. Even points are tips
        // and odd ones are notches at 0.45 of the outer radius, so an outer radius of 0.5 has
        // notches at 0.225.
        float angle = static_cast<float>(-engine::PI / 2 + engine::TAU * i / 10.0);
        float radius = (i % 2 == 0 ? outer : outer * 0.45f) * pen.r;
        // The radius already includes r, so the offset is added after `at` and not passed through
        // it.
        points[static_cast<std::size_t>(i)] = pen.at(0, cy) + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
    pen.canvas.draw_polygon(points, colour, true);
}

void spin(const Pen& pen) {
    pen.disc(0, 0, 0.92f, GlyphIcon::GOLD_DEEP);
    pen.disc(0, 0, 0.78f, Color::hex("f6e2b8"));
    constexpr int ARC = 10;
    // Steps by two to draw sectors 0, 2 and 4 of six. The pale disc beneath shows through as the
    // other three.
    for (int sector = 0; sector < 6; sector += 2) {
        // A wedge is the centre plus eleven rim points, as ten arc steps have eleven ends.
        std::array<Vec2, ARC + 2> points;
        points[0] = pen.centre;
        for (int i = 0; i <= ARC; ++i) {
            // The cast keeps i / ARC from being an integer division, which would give 0 until the
            // last step. Sector 2 at i = 5 gives 2.5 sixths of a turn, or 150 degrees.
            float angle = static_cast<float>(engine::TAU * (sector + static_cast<double>(i) / ARC) / 6.0);
            points[static_cast<std::size_t>(i + 1)] =
                pen.centre + Vec2{std::cos(angle), std::sin(angle)} * (0.78f * pen.r);
        }
        pen.canvas.draw_polygon(points, GlyphIcon::GOLD, true);
    }
    pen.disc(0, 0, 0.2f, GlyphIcon::INK);
    // The pointer is drawn last so that its tip, at -0.62, lies over the wheel's rim.
    pen.shape({{-0.22f, -1.05f}, {0.22f, -1.05f}, {0, -0.62f}}, Color::hex("e8e0cf"));
}

void crescent(const Pen& pen) {
    constexpr int STEPS = 17;
    // One closed loop: the first half runs along the outer arc, the second returns along the inner
    // one. Walking the inner arc in the opposite direction keeps the edges from crossing.
    std::array<Vec2, 2 * STEPS> points;
    for (int i = 0; i < STEPS; ++i) {
        // Dividing by STEPS - 1 makes t reach both 0 and 1, so each arc includes its two end
        // points.
        float t = static_cast<float>(i) / (STEPS - 1);
        float out = static_cast<float>(engine::PI * (0.5 + t));   // a quarter turn to three quarters
        float back = static_cast<float>(engine::PI * (1.5 - t));  // and back
        points[static_cast<std::size_t>(i)] = pen.at(0.92f * std::cos(out), 0.92f * std::sin(out));
        // The inner circle sits 0.34 to the right. At t = 0.5 the outer edge is at x = -0.92 and
        // the inner at 0.34 - 0.86 = -0.52, so the moon is 0.4 thick there.
        points[static_cast<std::size_t>(STEPS + i)] = pen.at(0.34f + 0.86f * std::cos(back), 0.86f * std::sin(back));
    }
    pen.canvas.draw_polygon(points, Color::hex("f2e3bb"), true);
}

// The main menu and lobby symbols.
bool menu_glyph(const Pen& pen, std::int64_t kind) {
    using G = GlyphIcon;
    // True means the kind belongs to this group, and false lets `draw_shapes` try the next group.
    // Within a symbol later parts cover earlier ones, so the order of calls matters.
    switch (kind) {
        case G::PLAY:
            pen.shape({{-0.9f, 0.45f}, {0.9f, 0.45f}, {0.55f, 0.85f}, {-0.55f, 0.85f}}, G::WOOD);
            pen.shape({{0, -0.95f}, {0.75f, 0.3f}, {0, 0.3f}}, G::GOLD);
            pen.shape({{-0.1f, -0.6f}, {-0.1f, 0.3f}, {-0.7f, 0.3f}}, Color::hex("e3e8ef"));
            return true;
        case G::SPIN: spin(pen); return true;
        case G::SHOP:
            pen.rect(-0.75f, -0.1f, 1.5f, 0.95f, G::WOOD);
            // Three panels of 0.6 fill the awning from -0.9 to 0.9 without gaps, wider than the
            // stall below.
            pen.rect(-0.9f, -0.6f, 0.6f, 0.5f, G::GOLD);
            pen.rect(-0.3f, -0.6f, 0.6f, 0.5f, G::RED);
            pen.rect(0.3f, -0.6f, 0.6f, 0.5f, G::GOLD);
            pen.line(-0.95f, -0.6f, 0.95f, -0.6f, G::GOLD_DEEP, pen.w);
            return true;
        case G::RANK:
            // Drawn from the bottom up and shrinking, so each star covers the top tip of the one
            // below it.
            star(pen, 0.55f, 0.5f, G::GOLD);
            star(pen, 0, 0.44f, G::PALE_GOLD);
            star(pen, -0.55f, 0.38f, G::PALE_GOLD);
            return true;
        case G::QUEST:
            pen.rect(-0.6f, -0.8f, 1.2f, 1.6f, G::CREAM);
            for (float y : {-0.4f, -0.02f, 0.36f}) pen.line(-0.35f, y, 0.35f, y, Color::hex("b0a084"), 0.7f * pen.w);
            pen.disc(0.45f, 0.6f, 0.28f, G::RED);
            return true;
        // Returning true ends the search; when the texture is not available nothing is drawn for
        // this kind.
        case G::MENU: return true;  // painted art only
        case G::PARTY:
            figure(pen, 0.62f, {-0.42f, 0.08f}, G::CLOTH);
            figure(pen, 0.62f, {0.42f, 0.08f}, G::GOLD);
            return true;
        case G::PLAYERS:
            figure(pen, 0.55f, {-0.55f, 0.1f}, G::CLOTH);
            // The middle figure goes second, so its foot overlaps the left one and is overlapped
            // by the right one.
            figure(pen, 0.6f, {0, 0}, G::GOLD);
            figure(pen, 0.55f, {0.55f, 0.1f}, G::RED);
            return true;
        case G::STORY:
            pen.shape({{-0.95f, -0.5f}, {0, -0.25f}, {0, 0.75f}, {-0.95f, 0.5f}}, G::CREAM);
            pen.shape({{0.95f, -0.5f}, {0, -0.25f}, {0, 0.75f}, {0.95f, 0.5f}}, Color::hex("dccdb0"));
            pen.line(0, -0.25f, 0, 0.75f, G::GOLD_DEEP, pen.w);
            return true;
        case G::MUSIC:
            pen.disc(-0.35f, 0.5f, 0.32f, G::GOLD);
            pen.line(-0.05f, 0.5f, -0.05f, -0.75f, G::GOLD, pen.w);
            pen.line(-0.05f, -0.75f, 0.65f, -0.5f, G::GOLD, pen.w);
            return true;
        default: return false;
    }
}

// The symbols of places and offers on the board.
bool place_glyph(const Pen& pen, std::int64_t kind) {
    using G = GlyphIcon;
    switch (kind) {
        case G::VILLAGE:
            pen.shape({{0, -0.95f}, {0.95f, -0.05f}, {-0.95f, -0.05f}}, Color::hex("8c3f2a"));
            pen.rect(-0.65f, -0.05f, 1.3f, 0.95f, Color::hex("c99a63"));
            pen.rect(-0.22f, 0.25f, 0.44f, 0.65f, Color::hex("6b4326"));
            return true;
        case G::REST: crescent(pen); return true;
        case G::SUPPLIES:
            pen.disc(0, 0.2f, 0.72f, Color::hex("b98a52"));
            pen.rect(-0.28f, -0.95f, 0.56f, 0.5f, Color::hex("8a5a32"));
            pen.line(-0.7f, 0.2f, 0.7f, 0.2f, Color::hex("6b4326"), pen.w);
            return true;
        case G::ROAD:
            // The discs shrink from 0.26 to 0.18 as they climb, which makes the path seem to
            // recede.
            pen.disc(0.45f, 0.7f, 0.26f, Color::hex("d8c8a6"));
            pen.disc(0, 0.08f, 0.22f, Color::hex("d8c8a6"));
            pen.disc(-0.45f, -0.54f, 0.18f, Color::hex("d8c8a6"));
            return true;
        case G::FREE:
            pen.rect(-0.8f, -0.45f, 1.6f, 1.3f, G::RED);
            pen.rect(-0.18f, -0.45f, 0.36f, 1.3f, G::GOLD);
            // The lid comes last because it covers the top of both the box and the ribbon.
            pen.rect(-0.9f, -0.5f, 1.8f, 0.4f, G::GOLD);
            return true;
        case G::AD:
            pen.rect(-0.9f, -0.7f, 1.8f, 1.4f, Color::hex("2b3a4a"));
            pen.shape({{-0.2f, -0.38f}, {0.45f, 0}, {-0.2f, 0.38f}}, G::GOLD);
            return true;
        case G::KOPI:
            pen.rect(-0.62f, -0.45f, 1.15f, 1.05f, G::CREAM);
            pen.rect(-0.52f, -0.35f, 0.95f, 0.5f, G::DARK_COFFEE);
            // From -90 to 90 degrees the arc passes through 0, which points right, so the handle
            // bulges away from the cup.
            pen.canvas.draw_arc(pen.at(0.62f, 0.05f), 0.3f * pen.r, static_cast<float>(-engine::PI / 2),
                                static_cast<float>(engine::PI / 2), G::CREAM, pen.w, 0, true);
            pen.line(-0.2f, -0.75f, -0.05f, -1.0f, Color::hex("cbbda2"), 0.8f * pen.w);
            return true;
        default: return false;
    }
}

// Prizes and the gear slots.
bool gear_glyph(const Pen& pen, std::int64_t kind) {
    using G = GlyphIcon;
    switch (kind) {
        case G::COIN: RewardIcon::paint(pen.canvas, RewardIcon::COIN, pen.centre, pen.r); return true;
        case G::GEM: RewardIcon::paint(pen.canvas, RewardIcon::DIAMOND, pen.centre, pen.r); return true;
        case G::SKIN: RewardIcon::paint(pen.canvas, RewardIcon::SKIN, pen.centre, pen.r); return true;
        case G::SWORD:
            pen.line(-0.55f, 0.72f, 0.62f, -0.78f, G::STEEL, 1.5f * pen.w);
            // The grip starts at the blade's lower end and is thicker, so it must follow the blade
            // to hide that end.
            pen.line(-0.55f, 0.72f, -0.18f, 0.35f, G::GOLD_DEEP, 2 * pen.w);
            pen.line(-0.72f, 0.12f, -0.02f, 0.82f, G::GOLD, 1.2f * pen.w);
            return true;
        case G::SHIELD: {
            // The points are kept here, not given to `shape`, because the fill and the closed
            // border both use them.
            const std::array<Vec2, 5> outline = {pen.at(-0.78f, -0.72f), pen.at(0.78f, -0.72f), pen.at(0.62f, 0.35f),
                                                 pen.at(0, 0.88f), pen.at(-0.62f, 0.35f)};
            pen.canvas.draw_polygon(outline, G::STEEL, true);
            pen.canvas.draw_polyline(outline, G::STEEL_DEEP, pen.w, true, true);
            pen.line(0, -0.6f, 0, 0.7f, G::GOLD_DEEP, pen.w);
            return true;
        }
        case G::ARMOUR:
            pen.shape({{-0.45f, -0.8f}, {0.45f, -0.8f}, {0.85f, -0.3f}, {0.5f, 0.85f}, {-0.5f, 0.85f}, {-0.85f, -0.3f}},
                      G::CLOTH);
            pen.line(0, -0.75f, 0, 0.8f, G::CLOTH_DEEP, pen.w);
            return true;
        case G::HELMET:
            pen.shape({{-0.72f, 0.5f}, {-0.72f, -0.1f}, {0, -0.85f}, {0.72f, -0.1f}, {0.72f, 0.5f}}, G::STEEL);
            pen.rect(-0.16f, -0.1f, 0.32f, 0.6f, G::STEEL_DEEP);
            pen.line(-0.72f, 0.5f, 0.72f, 0.5f, G::GOLD_DEEP, pen.w);
            return true;
        default: return false;
    }
}

void draw_shapes(const Pen& pen, std::int64_t kind) {
    // Each kind belongs to one group, so the order of the three does not change the picture. A
    // kind that none of them knows draws nothing.
    if (!menu_glyph(pen, kind) && !place_glyph(pen, kind)) gear_glyph(pen, kind);
}

}  // namespace

void GlyphIcon::paint(Canvas& canvas, std::int64_t kind, Vec2 centre, float radius) {
    const char* art = art_name(kind);
    if (*art != '\0') {
        // A missing texture is no error: control falls through to the drawn shapes.
        if (auto texture = VarendaliTheme::texture(art)) {
            canvas.draw_texture_rect(texture, {centre - Vec2{radius, radius}, {2 * radius, 2 * radius}});
            return;
        }
    }
    // Strokes are 0.16 of the radius but at least 1.5, so that small glyphs stay readable. Radius
    // 20 gives 3.2, while radius 5 would give 0.8 and is raised to 1.5.
    draw_shapes(Pen{canvas, centre, radius, std::max(0.16f * radius, 1.5f)}, kind);
}

}  // namespace varendali
