#pragma once
// DrawControl: a control whose drawing is a function handed to it, for one-off
// pictures that need no class of their own (a marker, a ring, a chart).
// The function runs on redraw with the canvas and the control's size; call
// `queue_redraw` when what it draws changes.

#include <functional>

#include "engine/ui/control.h"

namespace engine {

class DrawControl : public Control {
public:
    using DrawFunction = std::function<void(Canvas&, Vec2 size)>;

    explicit DrawControl(std::string name = "DrawControl") : Control(std::move(name)) {}

    void set_draw_function(DrawFunction function) {
        _function = std::move(function);
        queue_redraw();
    }

protected:
    void _draw(Canvas& canvas) override {
        if (_function) _function(canvas, size());
    }

private:
    DrawFunction _function;
};

}  // namespace engine
