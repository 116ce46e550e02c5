/*
 * Draws a stat as a filled bar, redrawing only when a setter really changes the share or the
 * colour.
 */
#include "ui/stat_bar.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "ui/varendali_theme.h"

namespace varendali {

StatBar::StatBar() : Control("StatBar") { set_mouse_filter(MouseFilter::IGNORE); }

void StatBar::set_fraction(float fraction) {
    // Clamped before the comparison, so setting 1.2 on a full bar counts as no change.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction == _fraction) return;
    _fraction = fraction;
    queue_redraw();
}

void StatBar::set_colour(engine::Color colour) {
    if (colour == _colour) return;
    _colour = colour;
    queue_redraw();
}

void StatBar::_draw(engine::Canvas& canvas) {
    const engine::Rect2 whole{{0, 0}, size()};
    canvas.draw_rect(whole, GROOVE.with_alpha(0.9f));
    // Painted over the groove and under the outline; a fraction of 0.25 on a 200 wide bar fills
    // 50.
    canvas.draw_rect({{0, 0}, {size().x * _fraction, size().y}}, _colour);
    canvas.draw_rect_outline(whole, VarendaliTheme::WOOD_LIGHT.with_alpha(0.9f), 1);
}

}  // namespace varendali
