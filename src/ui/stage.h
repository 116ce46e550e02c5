#pragma once
// Stage is the lit floor the lobby's hero stands on: soft rings of gold
// light, a dark floor ellipse and a gold rim near the bottom of its area.

#include "engine/ui/control.h"

namespace varendali {

class Stage : public engine::Control {
public:
    static constexpr int GLOW_RINGS = 6;
    static constexpr int RIM_SEGMENTS = 48;
    static constexpr engine::Color FLOOR = engine::Color::rgb8(0x1a, 0x0c, 0x06);

    Stage();

protected:
    void _draw(engine::Canvas& canvas) override;
};

}  // namespace varendali
