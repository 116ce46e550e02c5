/*
 * Draws the wheel's slots around the origin, taking each slot's angles and colour from the static
 * geometry of WheelView and its prize from SpinWheel::TABLE. Drawing runs in three passes over the
 * table: bodies, dividing lines, then prize marks with amounts. Bodies and lines are placed by
 * angle, while marks are drawn as if their slot stood at the top, under a rotation that carries
 * them into place. Nothing here depends on the current wheel angle.
 */
#include "ui/wheel_face.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/spin_wheel.h"
#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "ui/reward_icon.h"
#include "ui/varendali_theme.h"
#include "ui/wheel_view.h"

namespace varendali {

namespace {

using engine::Canvas;
using engine::Color;
using engine::Transform2D;
using engine::Vec2;
using WV = WheelView;

constexpr float R = WV::RADIUS;
// The plain factors up to AMOUNT_MEDIUM_AT are shares of R, except MOTIF_STEP, which is in
// radians, and WIDE_MARK_SHARE. Mark sizes and AMOUNT_BELOW_MARK are in art units. For example,
// NARROW_MARK_AT puts a mark 0.79 * 196, about 155 units, from the centre.
constexpr float BAND_INNER = 0.78f;
constexpr float MOTIF_RADIUS = 0.9f;
constexpr double MOTIF_STEP = 0.23;
constexpr float NARROW_MARK_AT = 0.79f;
constexpr Vec2 NARROW_MARK{26, 48};
constexpr float WIDE_MARK_AT = 0.62f;
constexpr float WIDE_MARK_MOST = 46;
constexpr float WIDE_MARK_SHARE = 0.82f;
constexpr float AMOUNT_NARROW_AT = 0.51f;
constexpr float AMOUNT_MEDIUM_AT = 0.38f;
constexpr float AMOUNT_BELOW_MARK = 51;
const Color GOLD = Color::rgb8(0xf0, 0xc0, 0x69);
const Color DIVIDER_DARK = Color::rgb8(0x24, 0x10, 0x0a).with_alpha(0.9f);

Vec2 polar(float radius, double angle) {
    return {radius * static_cast<float>(std::cos(angle)), radius * static_cast<float>(std::sin(angle))};
}

// A filled sector from the centre, between two angles.
void sector(Canvas& canvas, float radius, double from, double to, Color colour) {
    // The arc is cut into steps of at most 0.05 radians, and at least four: a span of 0.52 gives
    // 11 steps, a span of 0.1 gives 4.
    const int steps = std::max(4, static_cast<int>(std::ceil((to - from) / 0.05)));
    std::vector<Vec2> points{{0, 0}};
    // The loop includes the last step, so the outline reaches the end angle exactly and meets the
    // next sector without a gap.
    for (int i = 0; i <= steps; ++i) points.push_back(polar(radius, from + (to - from) * i / steps));
    canvas.draw_polygon(points, colour, true);
}

void segment_body(Canvas& canvas, std::int64_t index) {
    const double from = WV::start_offset(index), to = from + WV::span(index);
    const Color colour = WV::segment_colour(index);
    sector(canvas, R, from, to, colour);
    // Faint warm glow bands, brighter towards the rim.
    for (int k = 1; k <= 3; ++k) {
        // The bands start at 0.38, 0.56 and 0.74 of R and are 0.07 R wide. The third ends at 0.81
        // R, so the rim band drawn next, from 0.78 R, covers its outer part.
        const float inner = R * (0.2f + 0.18f * static_cast<float>(k)), outer = inner + R * 0.07f;
        canvas.draw_ring({0, 0}, inner, outer, Color{1, 0.85f, 0.55f, 0.035f * static_cast<float>(k)},
                         static_cast<float>(from), static_cast<float>(to));
    }
    canvas.draw_ring({0, 0}, R * BAND_INNER, R, colour.lightened(0.22f), static_cast<float>(from),
                     static_cast<float>(to));
    canvas.draw_arc({0, 0}, R * BAND_INNER, static_cast<float>(from), static_cast<float>(to), Color{0, 0, 0, 0.25f},
                    1.5f);
    // One motif per full 0.23 radians, but at least one. A span of 0.8 gives 3, set at one sixth,
    // one half and five sixths of the span, so neighbours across a divider keep the same spacing
    // rule.
    const int motifs = std::max(1, static_cast<int>(std::floor(WV::span(index) / MOTIF_STEP)));
    for (int m = 0; m < motifs; ++m) {
        const double at = from + WV::span(index) * (m + 0.5) / motifs;
        // The diamond is longer along the spoke (4.5 each way) than across it (2.6), so it points
        // at the hub wherever it sits.
        const Vec2 centre = polar(R * MOTIF_RADIUS, at), along = polar(4.5f, at),
                   across = polar(2.6f, at + engine::PI / 2);
        const std::array<Vec2, 4> diamond = {centre + along, centre + across, centre - along, centre - across};
        canvas.draw_polygon(diamond, GOLD.with_alpha(0.9f), true);
    }
}

void divider(Canvas& canvas, std::int64_t index) {
    // One line at each slot's start is enough: a slot's end is the next one's start, and the last
    // ends where slot 0 begins.
    const double at = WV::start_offset(index);
    canvas.draw_line({0, 0}, polar(R, at), DIVIDER_DARK, 4, true);
    canvas.draw_line(polar(R * 0.08f, at), polar(R, at), GOLD, 1.5f, true);
}

void amount(Canvas& canvas, float radius, std::int64_t value) {
    auto font = VarendaliTheme::heading_font();
    if (!font) return;
    const std::string text = std::to_string(value);
    const float width = font->string_width(text, WV::AMOUNT_SIZE);
    engine::TextStyle style;
    style.color = Color{1, 1, 1, 1};
    style.outline_size = WV::AMOUNT_OUTLINE;
    style.outline_color = Color::rgb8(0x24, 0x10, 0x0a);
    // Half the width to the left centres the number. The drop of 0.36 of the font size, 7.92 units
    // at size 22, brings the middle of the digits close to the given radius.
    canvas.draw_text(font, WV::AMOUNT_SIZE, {-width / 2, -radius + 0.36f * WV::AMOUNT_SIZE}, text, style);
}

// The prize mark and amount, drawn upright for a segment turned to the top.
void segment_mark(Canvas& canvas, std::int64_t index) {
    const SpinWheel::Slot& slot = SpinWheel::TABLE[static_cast<std::size_t>(index)];
    const double span = WV::span(index);
    const std::int64_t kind = RewardIcon::for_reward(slot.reward);
    // Straight up is the angle -pi/2, so turning by the centre angle plus pi/2 carries a point at
    // (0, -r) onto the slot's middle line. The scope ends with the method, so the next slot starts
    // unrotated.
    Canvas::TransformScope upright(canvas,
                                   Transform2D::rotation(static_cast<float>(WV::centre_angle(index) + engine::PI / 2)));
    float amount_at = 0;
    if (span < WV::NARROW_SPAN) {
        const float side = std::min(NARROW_MARK.x, NARROW_MARK.y);
        RewardIcon::paint(canvas, kind, {0, -R * NARROW_MARK_AT}, side / 2);
        amount_at = R * AMOUNT_NARROW_AT;
    } else {
        // The sine gives half the slot's width at the mark's distance, and the mark takes 0.82 of
        // it, up to 46. A span of 0.8 gives about 121.5 * 0.389 * 0.82, or 38.8.
        const float radius =
            std::min(WIDE_MARK_MOST, WIDE_MARK_AT * R * static_cast<float>(std::sin(span / 2)) * WIDE_MARK_SHARE);
        RewardIcon::paint(canvas, kind, {0, -R * WIDE_MARK_AT}, radius);
        amount_at = span < WV::MEDIUM_SPAN ? R * AMOUNT_MEDIUM_AT : R * WIDE_MARK_AT - AMOUNT_BELOW_MARK;
    }
    // Only coins and diamonds show a number; for other prizes the mark stands alone.
    if (slot.reward == SpinWheel::Reward::COINS || slot.reward == SpinWheel::Reward::DIAMONDS)
        amount(canvas, amount_at, slot.amount);
}

}  // namespace

WheelFace::WheelFace() : CanvasItem("Face") {}

void WheelFace::_draw(Canvas& canvas) {
    const auto slots = static_cast<std::int64_t>(SpinWheel::TABLE.size());
    // The passes must stay separate. A divider lies on the edge of two slots, so drawing it
    // together with its own body would let the neighbour's body cover half of it.
    for (std::int64_t i = 0; i < slots; ++i) segment_body(canvas, i);
    for (std::int64_t i = 0; i < slots; ++i) divider(canvas, i);
    for (std::int64_t i = 0; i < slots; ++i) segment_mark(canvas, i);
}

}  // namespace varendali
