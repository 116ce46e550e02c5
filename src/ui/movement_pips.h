#pragma once
// MovementPips is the row of movement points in the board HUD's status bar:
// one disc per point of the seat turn, the points still to spend full in
// gold, the spent ones dark. While the player aims, the controller passes
// the points that would remain after the previewed route.

#include "engine/ui/control.h"

namespace varendali {

class MovementPips : public engine::Control {
public:
    using Color = engine::Color;

    static constexpr float PIP_RADIUS = 10;
    static constexpr float PIP_SPACING = 28;
    static constexpr float ROW_HEIGHT = 24;
    static constexpr float RING_WIDTH = 2.5f;
    static constexpr Color SPENT_COLOR = Color::rgb8(0x2e, 0x1a, 0x0d).with_alpha(0.85f);
    static constexpr Color SPENT_RING = Color::rgb8(0x8c, 0x66, 0x38).with_alpha(0.9f);

    MovementPips();

    int total() const { return _total; }
    // Resizes the row to PIP_SPACING x total by ROW_HEIGHT.
    void set_total(int total);
    int left() const { return _left; }
    void set_left(int left);

    // The centre of pip i in the row's space.
    engine::Vec2 pip_centre(int index) const;

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    int _total = 4;
    int _left = 4;
};

}  // namespace varendali
