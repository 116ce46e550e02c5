/*
 * Insets its children by four theme constants and asks for the space they need. Layout and minimum
 * size read the same constants, so both follow a change of margin.
 */
#include "engine/ui/margin_container.h"

namespace engine {

void MarginContainer::set_margins(int left, int top, int right, int bottom) {
    add_theme_constant_override("margin_left", left);
    add_theme_constant_override("margin_top", top);
    add_theme_constant_override("margin_right", right);
    add_theme_constant_override("margin_bottom", bottom);
}

Rect2 MarginContainer::inner() const {
    float l = static_cast<float>(theme_constant("margin_left"));
    float t = static_cast<float>(theme_constant("margin_top"));
    float r = static_cast<float>(theme_constant("margin_right"));
    float b = static_cast<float>(theme_constant("margin_bottom"));
    // Margins wider than the container give an area of size 0, not a negative one.
    return {{l, t}, {std::max(0.0f, size().x - l - r), std::max(0.0f, size().y - t - b)}};
}

// Children share one area, so the largest need on each axis counts, not the sum: 40x10 and 20x30
// with margins of 5 need 50x40.
Vec2 MarginContainer::_get_minimum_size() const {
    Vec2 most;
    for (Control* child : managed_children()) {
        Vec2 m = child->combined_minimum_size();
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    return most + Vec2{static_cast<float>(theme_constant("margin_left") + theme_constant("margin_right")),
                       static_cast<float>(theme_constant("margin_top") + theme_constant("margin_bottom"))};
}

void MarginContainer::_sort_children() {
    Rect2 area = inner();
    for (Control* child : managed_children()) fit_child_in_rect(*child, area);
}

}  // namespace engine
