/*
 * Lays its children over one another inside the "panel" box and draws that box behind them.
 * Without a box the children get the whole rectangle.
 */
#include "engine/ui/panel_container.h"

#include "engine/ui/style_box.h"

namespace engine {

PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) { set_mouse_filter(MouseFilter::STOP); }

Vec2 PanelContainer::_get_minimum_size() const {
    Vec2 most;
    for (Control* child : managed_children()) {
        Vec2 m = child->combined_minimum_size();
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    // The box's own minimum is added after the largest child on each axis is found, matching the
    // space that `_sort_children` takes away again.
    if (auto box = theme_stylebox("panel")) most += box->minimum_size();
    return most;
}

void PanelContainer::_sort_children() {
    Rect2 area{{0, 0}, size()};
    if (auto box = theme_stylebox("panel")) area = box->content_rect(area);
    for (Control* child : managed_children()) fit_child_in_rect(*child, area);
}

void PanelContainer::_draw(Canvas& canvas) {
    if (auto box = theme_stylebox("panel")) box->draw(canvas, {{0, 0}, size()});
}

}  // namespace engine
