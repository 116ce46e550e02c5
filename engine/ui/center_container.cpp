/*
 * Asks for the largest child minimum in each direction and centres the children over one another.
 */
#include "engine/ui/center_container.h"

#include <cmath>

namespace engine {

Vec2 CenterContainer::_get_minimum_size() const {
    Vec2 most;
    for (Control* child : managed_children()) {
        Vec2 m = child->combined_minimum_size();
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    return most;
}

void CenterContainer::_sort_children() {
    for (Control* child : managed_children()) {
        Vec2 m = child->combined_minimum_size();
        // Rounded down: a child 31 wide in 100 starts at 34. An oversized child starts below zero
        // and sticks out on both sides.
        Vec2 at{std::floor((size().x - m.x) * 0.5f), std::floor((size().y - m.y) * 0.5f)};
        child->fit_rect({at, m});
    }
}

}  // namespace engine
