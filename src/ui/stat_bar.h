#pragma once
// StatBar is one stat of the lobby's hero card as a bar: a dark groove, the
// filled share in the stat's colour, and a thin wooden outline.

#include "engine/ui/control.h"

namespace varendali {

class StatBar : public engine::Control {
public:
    static constexpr engine::Color GROOVE = engine::Color::rgb8(0x1a, 0x0c, 0x06);

    StatBar();

    float fraction() const { return _fraction; }
    // Kept within 0 and 1.
    void set_fraction(float fraction);
    engine::Color colour() const { return _colour; }
    void set_colour(engine::Color colour);

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    float _fraction = 0.5f;
    engine::Color _colour{1, 1, 1, 1};
};

}  // namespace varendali
