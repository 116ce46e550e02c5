/*
 * Keeps room for a thin line and draws it centred across that room, with width, thickness and
 * colour read from the theme.
 */
#include "engine/ui/separator.h"

#include <cmath>

#include "engine/render/canvas.h"

namespace engine {

namespace {
constexpr int DEFAULT_SEPARATION = 4;
constexpr int DEFAULT_THICKNESS = 1;
}  // namespace

Separator::Separator(bool vertical, std::string name) : Control(std::move(name)), _vertical(vertical) {
    set_mouse_filter(MouseFilter::IGNORE);
}

Vec2 Separator::_get_minimum_size() const {
    float room = static_cast<float>(theme_constant("separation", DEFAULT_SEPARATION));
    // The zero axis asks for no length, so the line runs as long as the size it is given.
    return _vertical ? Vec2{room, 0} : Vec2{0, room};
}

void Separator::_draw(Canvas& canvas) {
    float thickness = static_cast<float>(theme_constant("thickness", DEFAULT_THICKNESS));
    Color color = theme_color("color", {1, 1, 1, 0.3f});
    if (_vertical) {
        // Rounded down to a whole coordinate: width 4 and thickness 1 give 1.5, so x is 1.
        float x = std::floor((size().x - thickness) * 0.5f);
        canvas.draw_rect({{x, 0}, {thickness, size().y}}, color);
    } else {
        float y = std::floor((size().y - thickness) * 0.5f);
        canvas.draw_rect({{0, y}, {size().x, thickness}}, color);
    }
}

}  // namespace engine
