#pragma once
// Container: a control that places its child controls itself (boxes, grids,
// margins, panels, scrolls, tabs). Anchors and offsets of its children are
// overwritten; their minimum sizes and size flags say what they want.
// A container lays its children out again whenever one of them changes its
// minimum size, shows or hides, or joins or leaves it.

#include <vector>

#include "engine/ui/control.h"

namespace engine {

class Container : public Control {
public:
    explicit Container(std::string name = "Container");

    // Places `child` inside `rect` as its size flags ask: filling, or at its
    // minimum size at the start, middle or end of the rectangle.
    static void fit_child_in_rect(Control& child, Rect2 rect);

    std::string_view theme_type() const override { return "Container"; }

protected:
    void _layout_children() final;
    // Places the children; called once per layout pass that touches it.
    virtual void _sort_children() = 0;
    // The children it places: visible controls, in order.
    std::vector<Control*> managed_children() const;
};

}  // namespace engine
