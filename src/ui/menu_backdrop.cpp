/*
 * Paints the menu background in layers, from back to front. The constructor adds the picture if
 * its texture loads and then the veil as a later child; without a picture, _draw paints the dusk
 * on the control itself, which lies beneath the veil. Everything is placed by fractions of the
 * control's area, so the scene follows the window's size. vertical_band serves the sky, the sea
 * and the gradient veil alike.
 */
#include "ui/menu_backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/ui/draw_control.h"
#include "engine/ui/texture_rect.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color SKY_TOP = Color::rgb8(0x10, 0x33, 0x3c);
constexpr Color SKY_HORIZON = Color::rgb8(0xb8, 0x5e, 0x2c);
constexpr Color SEA_NEAR = Color::rgb8(0x0a, 0x1c, 0x20);
constexpr Color SEA_FAR = Color::rgb8(0x4a, 0x3a, 0x2a);
constexpr Color ISLAND_FAR = Color::rgb8(0x4a, 0x26, 0x1a);
constexpr Color ISLAND_NEAR = Color::rgb8(0x1c, 0x10, 0x0a);
constexpr float HORIZON = 0.56f;

// Corners run clockwise from the top left and the colours pair with them by index, so both arrays
// must keep the same order.
void vertical_band(engine::Canvas& canvas, float x0, float x1, float y0, float y1, Color top, Color bottom) {
    const std::array<Vec2, 4> corners = {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    const std::array<Color, 4> colours = {top, top, bottom, bottom};
    canvas.draw_colored_polygon(corners, colours);
}

// A hump of land standing on the horizon: `peaks` soft rises across `width`.
void island(engine::Canvas& canvas, Vec2 foot, float width, float height, int peaks, Color colour) {
    constexpr int STEPS = 24;
    std::array<Vec2, STEPS + 1> outline{};
    for (int i = 0; i <= STEPS; ++i) {
        float t = static_cast<float>(i) / STEPS;
        // In float, sin(PI) comes out slightly below zero, and pow of a negative base with
        // exponent 0.8 is NaN. The clamp keeps the last point on the foot line, level with the
        // first, so the closing edge is flat.
        float shape = std::max(0.0f, std::sin(t * static_cast<float>(engine::PI)));
        // Varies between 0.56 and 1. With two peaks it is 1 at t = 0, 0.5 and 1, and 0.56 at t =
        // 0.25 and 0.75.
        float ridge = 0.78f + 0.22f * std::cos(t * static_cast<float>(engine::TAU) * static_cast<float>(peaks));
        outline[static_cast<std::size_t>(i)] = {foot.x + width * t, foot.y - height * std::pow(shape, 0.8f) * ridge};
    }
    std::array<Color, STEPS + 1> colours{};
    colours.fill(colour);
    canvas.draw_colored_polygon(outline, colours);
}

}  // namespace

MenuBackdrop::MenuBackdrop(Veil veil) : Control("Backdrop"), _veil(veil) {
    set_anchors_preset(Preset::FULL_RECT);
    set_mouse_filter(MouseFilter::IGNORE);
    if (auto texture = VarendaliTheme::texture(PICTURE)) {
        auto& picture = add<engine::TextureRect>(texture, "Picture");
        picture.set_anchors_preset(Preset::FULL_RECT);
        picture.set_ignore_texture_size(true);
        picture.set_stretch(engine::TextureRect::Stretch::KEEP_ASPECT_COVERED);
        picture.set_mouse_filter(MouseFilter::IGNORE);
        // Set only when the texture was found; has_picture() reads this pointer, and so decides
        // whether the dusk is drawn.
        _picture = &picture;
    }
    // Over the picture, so drawn by a child of its own.
    auto& veil_layer = add<engine::DrawControl>("Veil");
    veil_layer.set_anchors_preset(Preset::FULL_RECT);
    veil_layer.set_mouse_filter(MouseFilter::IGNORE);
    veil_layer.set_draw_function([this](engine::Canvas& canvas, Vec2 area) { draw_veil(canvas, area); });
}

void MenuBackdrop::_draw(engine::Canvas& canvas) {
    if (!has_picture()) draw_dusk(canvas, size());
}

// The order of the calls matters: the opaque sea hides the lower half of the sun, and the islands
// come after the sea so that their feet stay visible.
void MenuBackdrop::draw_dusk(engine::Canvas& canvas, Vec2 area) const {
    const float horizon = area.y * HORIZON;
    vertical_band(canvas, 0, area.x, 0, horizon, SKY_TOP, SKY_HORIZON);
    // The sun half set: rings of warm light, faint at the rim, then the sea over its lower half.
    const Vec2 sun{area.x * 0.62f, horizon};
    // From the widest ring to the narrowest, so the opacities add up toward the middle. In an area
    // 1000 high the ellipse goes from 780 by 260 at opacity 0.04 to 150 by 50 at 0.14.
    for (int k = 5; k >= 0; --k) {
        float t = static_cast<float>(k) / 5.0f;
        float across = area.y * (0.1f + 0.42f * t);
        canvas.draw_ellipse(sun, Vec2{across * 1.5f, across * 0.5f},
                            VarendaliTheme::TRIM_BRIGHT.with_alpha(0.04f + 0.1f * (1 - t)));
    }
    canvas.draw_circle(sun, area.y * 0.07f, VarendaliTheme::TRIM_BRIGHT.lightened(0.3f));
    vertical_band(canvas, 0, area.x, horizon, area.y, SEA_FAR, SEA_NEAR);
    island(canvas, {area.x * 0.05f, horizon}, area.x * 0.22f, area.y * 0.07f, 2, ISLAND_FAR);
    island(canvas, {area.x * 0.33f, horizon}, area.x * 0.16f, area.y * 0.045f, 1, ISLAND_FAR);
    island(canvas, {area.x * 0.72f, horizon}, area.x * 0.26f, area.y * 0.09f, 3, ISLAND_FAR);
    // The near islands stand 2 lower than the far ones, and they run past the left and right edges
    // of the area.
    island(canvas, {-area.x * 0.04f, horizon + 2}, area.x * 0.18f, area.y * 0.12f, 2, ISLAND_NEAR);
    island(canvas, {area.x * 0.86f, horizon + 2}, area.x * 0.2f, area.y * 0.14f, 2, ISLAND_NEAR);
    // Glints on the water under the sun, shorter and fainter toward the shore.
    for (int row = 0; row < 9; ++row) {
        float t = static_cast<float>(row) / 8.0f;
        // The square of t packs the rows near the horizon and spreads them toward the viewer. With
        // a height of 1000 the horizon is at 560, the first row at 566 and the last at 878, while
        // the half width shrinks from 180 to 80.
        float y = horizon + 6 + (area.y - horizon) * 0.7f * t * t + 4 * t;
        float half = area.y * (0.18f - 0.1f * t);
        float shift = std::sin(static_cast<float>(row) * 2.3f) * area.y * 0.03f;
        canvas.draw_line({sun.x - half + shift, y}, {sun.x + half + shift, y},
                         VarendaliTheme::TRIM_BRIGHT.with_alpha(0.28f * (1 - t) + 0.04f), 2);
    }
}

void MenuBackdrop::draw_veil(engine::Canvas& canvas, Vec2 area) const {
    if (_veil == Veil::FLAT) {
        canvas.draw_rect({{0, 0}, area}, Color{0, 0, 0, FLAT_VEIL_ALPHA});
        return;
    }
    // Four stops make three bands. Neighbours share a stop, so the opacity has no step where they
    // meet: at a height of 1000 the bands are 0 to 220, 220 to 600 and 600 to 1000.
    for (std::size_t i = 0; i + 1 < GRADIENT_STOPS.size(); ++i) {
        const auto& from = GRADIENT_STOPS[i];
        const auto& to = GRADIENT_STOPS[i + 1];
        vertical_band(canvas, 0, area.x, area.y * from[0], area.y * to[0], VEIL_TEAL.with_alpha(from[1]),
                      VEIL_TEAL.with_alpha(to[1]));
    }
}

}  // namespace varendali
