/*
 * Paints the hero's floor from translucent ellipses and an outline, all worked out from the
 * control's current size, so it keeps no state of its own.
 */
#include "ui/stage.h"

#include <array>
#include <cmath>

#include "engine/render/canvas.h"
#include "ui/varendali_theme.h"

namespace varendali {

Stage::Stage() : Control("Stage") { set_mouse_filter(MouseFilter::IGNORE); }

void Stage::_draw(engine::Canvas& canvas) {
    const engine::Vec2 area = size();
    const engine::Vec2 centre{0.5f * area.x, 0.9f * area.y};
    const engine::Vec2 radii{0.42f * area.x, 0.07f * area.y};
    // Runs from the widest ring to the narrowest: k = 5 gives 1.6 times the radii at alpha 0.05, k
    // = 0 the plain radii at 0.15. The overlaps add up towards the middle.
    for (int k = GLOW_RINGS - 1; k >= 0; --k) {
        float t = static_cast<float>(k) / (GLOW_RINGS - 1);
        canvas.draw_ellipse(centre, radii * (1 + 0.6f * t),
                            VarendaliTheme::TRIM_BRIGHT.with_alpha(0.05f + 0.1f * (1 - t)));
    }
    canvas.draw_ellipse(centre, radii * 0.92f, FLOOR.with_alpha(0.55f));
    std::array<engine::Vec2, RIM_SEGMENTS> rim{};
    // 48 points, 7.5 degrees apart; the last lies at 352.5, so the first is not repeated.
    for (int i = 0; i < RIM_SEGMENTS; ++i) {
        double angle = engine::TAU * i / RIM_SEGMENTS;
        rim[static_cast<std::size_t>(i)] = {centre.x + radii.x * static_cast<float>(std::cos(angle)),
                                            centre.y + radii.y * static_cast<float>(std::sin(angle))};
    }
    canvas.draw_polyline(rim, VarendaliTheme::TRIM_BRIGHT.with_alpha(0.9f), 2, true, true);
}

}  // namespace varendali
