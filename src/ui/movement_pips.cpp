/*
 * Draws one disc per movement point, the first _left of them full. The setters store the numbers
 * and ask for a redraw only on a change; a new total also changes the minimum width, so four
 * points ask for 112 by 24.
 */
#include "ui/movement_pips.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "ui/varendali_theme.h"

namespace varendali {

MovementPips::MovementPips() : Control("MovementPips") {
    set_mouse_filter(MouseFilter::IGNORE);
    set_custom_minimum_size({PIP_SPACING * static_cast<float>(_total), ROW_HEIGHT});
}

void MovementPips::set_total(int total) {
    total = std::max(total, 0);
    if (total == _total) return;
    _total = total;
    set_custom_minimum_size({PIP_SPACING * static_cast<float>(_total), ROW_HEIGHT});
    queue_redraw();
}

// Not clamped: the draw loop stops at _total, so a larger value fills the whole row and a negative
// one fills nothing.
void MovementPips::set_left(int left) {
    if (left == _left) return;
    _left = left;
    queue_redraw();
}

engine::Vec2 MovementPips::pip_centre(int index) const {
    return {PIP_RADIUS + PIP_SPACING * static_cast<float>(index), size().y * 0.5f};
}

void MovementPips::_draw(engine::Canvas& canvas) {
    for (int i = 0; i < _total; ++i) {
        const bool full = i < _left;
        const engine::Vec2 c = pip_centre(i);
        canvas.draw_circle(c, PIP_RADIUS, full ? VarendaliTheme::TRIM_BRIGHT : SPENT_COLOR);
        // The radius is reduced by half the ring's width, so the ring covers 7.5 to 10 and ends
        // flush with the disc.
        canvas.draw_arc(c, PIP_RADIUS - RING_WIDTH * 0.5f, 0, static_cast<float>(engine::TAU),
                        full ? VarendaliTheme::TRIM : SPENT_RING, RING_WIDTH);
    }
}

}  // namespace varendali
