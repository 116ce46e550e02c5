#pragma once
// Separator: a thin line across a box, horizontal between rows or vertical
// between columns. Theme: colour "color", constants "separation" (the room
// it takes) and "thickness" (the line).

#include "engine/ui/control.h"

namespace engine {

class Separator : public Control {
public:
    explicit Separator(bool vertical = false, std::string name = "Separator");

    bool is_vertical() const { return _vertical; }

    std::string_view theme_type() const override { return _vertical ? "VSeparator" : "HSeparator"; }
    std::string_view theme_base_type() const override { return "Separator"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

private:
    bool _vertical;
};

}  // namespace engine
