/*
 * Draws a line and a diamond whose sizes follow the control's height, while the line takes up the
 * remaining width. One set of distances from the tip serves both directions, since only the
 * mapping onto x is mirrored.
 */
#include "ui/ornament.h"

#include <array>

#include "engine/render/canvas.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Vec2;

Ornament::Ornament(bool flipped) : Control("Ornament"), _flipped(flipped) { set_mouse_filter(MouseFilter::IGNORE); }

void Ornament::set_flipped(bool flipped) {
    _flipped = flipped;
    queue_redraw();
}

void Ornament::_draw(engine::Canvas& canvas) {
    const float w = size().x, h = size().y, m = h * 0.5f;
    // Distances are measured from the tip; `x` maps them onto the control.
    auto x = [&](float from_tip) { return _flipped ? from_tip : w - from_tip; };
    canvas.draw_line({x(w), m}, {x(0.5f * h), m}, VarendaliTheme::TRIM, 2, true);
    // At a height of 20 the diamond reaches from 0.6 to 9.4 from the tip, and the line stops at
    // 10, just short of it.
    const float c = 0.25f * h, d = 0.22f * h;
    const std::array<Vec2, 4> diamond = {Vec2{x(c), m - d}, Vec2{x(c - d), m}, Vec2{x(c), m + d}, Vec2{x(c + d), m}};
    canvas.draw_polygon(diamond, VarendaliTheme::TRIM_BRIGHT, true);
}

}  // namespace varendali
