#pragma once
// ColorRect: a rectangle of one colour (backdrops, dimming veils, swatches).

#include "engine/ui/control.h"

namespace engine {

class ColorRect : public Control {
public:
    explicit ColorRect(Color color = {1, 1, 1, 1}, std::string name = "ColorRect")
        : Control(std::move(name)), _color(color) {}

    Color color() const { return _color; }
    void set_color(Color color) {
        _color = color;
        queue_redraw();
    }

    std::string_view theme_type() const override { return "ColorRect"; }

protected:
    void _draw(Canvas& canvas) override;

private:
    Color _color;
};

}  // namespace engine
