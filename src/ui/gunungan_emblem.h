#pragma once
// GununganEmblem: the logo's drawn emblem, a leaf-shaped mountain shaded
// gold to red to dark, with a tree of three branch pairs, a crown and a
// gate. It is 0.74 as wide as it is high.

#include <array>

#include "engine/ui/control.h"

namespace varendali {

class GununganEmblem : public engine::Control {
public:
    static constexpr float ASPECT = 0.74f;
    static constexpr engine::Color TOP = engine::Color::rgb8(0xf6, 0xd2, 0x7a);
    static constexpr engine::Color MIDDLE = engine::Color::rgb8(0xc2, 0x50, 0x2b);
    static constexpr engine::Color BOTTOM = engine::Color::rgb8(0x4a, 0x17, 0x0a);
    static constexpr engine::Color EDGE = engine::Color::rgb8(0x1e, 0x0a, 0x04);
    static constexpr engine::Color LEAF = engine::Color::rgb8(0x2a, 0x0f, 0x05);
    // The outline in units of width (x) and height (y), y growing downward.
    static constexpr std::array<engine::Vec2, 21> SHAPE = {{
        {0.5f, 0.0f},   {0.6f, 0.07f},  {0.72f, 0.19f}, {0.83f, 0.35f}, {0.91f, 0.52f}, {0.93f, 0.66f}, {0.86f, 0.76f},
        {0.74f, 0.81f}, {0.74f, 0.9f},  {0.86f, 0.9f},  {0.86f, 1.0f},  {0.14f, 1.0f},  {0.14f, 0.9f},  {0.26f, 0.9f},
        {0.26f, 0.81f}, {0.14f, 0.76f}, {0.07f, 0.66f}, {0.09f, 0.52f}, {0.17f, 0.35f}, {0.28f, 0.19f}, {0.4f, 0.07f},
    }};

    // An emblem of this height (and ASPECT times as wide).
    explicit GununganEmblem(float height = 100);

    // The body's colour at a height v (0 at the top, 1 at the foot).
    static engine::Color shade(float v);

protected:
    void _draw(engine::Canvas& canvas) override;
};

}  // namespace varendali
