/*
 * Gives containers their shared tools: the list of visible child controls, the fitting of a child
 * into a slot, and a layout step that hands over to _sort_children.
 */
#include "engine/ui/container.h"

#include <cmath>

namespace engine {

Container::Container(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::PASS); }

void Container::fit_child_in_rect(Control& child, Rect2 rect) {
    const Vec2 minimum = child.combined_minimum_size();
    Rect2 placed = rect;
    // Handles one axis. Without SIZE_FILL the child keeps its minimum: in a slot of 100 with a
    // need of 30 it starts at 70 for shrink end, 35 for shrink centre, else 0. A slot below the
    // minimum is overrun at its end.
    auto axis = [](int flags, float start, float span, float need, float& out_start, float& out_span) {
        out_span = std::max(span, need);
        out_start = start;
        if (flags & SIZE_FILL) return;
        out_span = need;
        const float spare = std::max(0.0f, span - need);
        if (flags & SIZE_SHRINK_END)
            out_start = start + spare;
        else if (flags & SIZE_SHRINK_CENTER)
            out_start = start + std::floor(spare * 0.5f);
    };
    axis(child.h_size_flags(), rect.position.x, rect.size.x, minimum.x, placed.position.x, placed.size.x);
    axis(child.v_size_flags(), rect.position.y, rect.size.y, minimum.y, placed.position.y, placed.size.y);
    child.fit_rect(placed);
}

void Container::_layout_children() { _sort_children(); }

std::vector<Control*> Container::managed_children() const {
    std::vector<Control*> out;
    out.reserve(children().size());
    for (const auto& node : children()) {
        auto* child = dynamic_cast<Control*>(node.get());
        // Hidden children are left out, so they take up no room.
        if (child && child->is_visible()) out.push_back(child);
    }
    return out;
}

}  // namespace engine
