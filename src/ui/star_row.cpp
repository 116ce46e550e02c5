/*
 * Draws a row of stars sized to fit the control; the setters only store a number and ask for a
 * redraw, and _draw() does the geometry.
 */
#include "ui/star_row.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/canvas.h"
#include "ui/varendali_theme.h"

namespace varendali {

StarRow::StarRow() : Control("StarRow") { set_mouse_filter(MouseFilter::IGNORE); }

void StarRow::set_count(int count) {
    _count = count;
    queue_redraw();
}

void StarRow::set_filled(int filled) {
    _filled = filled;
    queue_redraw();
}

void StarRow::_draw(engine::Canvas& canvas) {
    // Also keeps the division below from meeting a zero count.
    if (_count <= 0) return;
    const float step = size().x / static_cast<float>(_count);
    // The smaller of step and height limits the star. Three stars in 300 by 80 give a step of 100,
    // a radius of 36.8 and centres at x = 50, 150 and 250.
    const float r = 0.46f * std::min(step, size().y);
    for (int i = 0; i < _count; ++i) {
        const engine::Vec2 centre{step * (static_cast<float>(i) + 0.5f), size().y * 0.5f};
        std::array<engine::Vec2, 10> star;
        for (std::size_t k = 0; k < star.size(); ++k) {
            // The first corner points straight up; one corner every 36 degrees.
            const float angle = static_cast<float>(-engine::PI / 2 + engine::PI / 5 * static_cast<double>(k));
            // Even corners are tips, odd ones the notches between them.
            const float reach = k % 2 == 0 ? r : 0.45f * r;
            star[k] = centre + engine::Vec2{std::cos(angle), std::sin(angle)} * reach;
        }
        canvas.draw_polygon(star, i < _filled ? VarendaliTheme::TRIM_BRIGHT : engine::Color{0, 0, 0, 0.45f}, true);
        canvas.draw_polyline(star, VarendaliTheme::TRIM, 1.5f, true, true);
    }
}

}  // namespace varendali
