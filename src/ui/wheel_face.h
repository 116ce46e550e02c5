#pragma once
// WheelFace is the turning part of the prize wheel: the segments of the
// wheel's table with their bands, dividers, motifs, prize marks and amounts,
// drawn once around its own origin with the wheel at angle 0. The wheel view
// places it (centre, scale and the current angle) through its transform,
// so turning it never redraws it.

#include "engine/render/canvas_item.h"
#include "engine/render/transform2d.h"

namespace varendali {

class WheelFace : public engine::CanvasItem {
public:
    WheelFace();

    void set_placement(const engine::Transform2D& placement) { _placement = placement; }
    engine::Transform2D local_transform() const override { return _placement; }

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    engine::Transform2D _placement;
};

}  // namespace varendali
