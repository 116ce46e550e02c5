#pragma once
// WindowUnits: the space every screen is laid out in. The window's height is
// always HEIGHT units and its width whatever that leaves, so a 1408x768
// window is 1408x768 units, a 2400x1080 phone 1707x768 and a 1024x768 tablet
// stays 1024x768: text and touch targets keep their size on every screen.
//
// Only three places meet window pixels: the input translator (pointer
// positions arrive in units), the drawing driver (layers are drawn through
// `to_pixels`) and whoever sizes an off-screen picture (a 3D view shown in a
// control of `w` units renders `w * scale(window)` pixels to stay sharp).
// Text is rasterised at its size times the scale, so it stays crisp.

#include "engine/core/math.h"
#include "engine/render/transform2d.h"

namespace engine {

class WindowUnits {
public:
    static constexpr float HEIGHT = 768;

    // Pixels per unit for a window of `pixels` (1 for an empty window).
    static float scale(Vec2 pixels) { return pixels.y > 0 ? pixels.y / HEIGHT : 1.0f; }
    // The window's size in units.
    static Vec2 size(Vec2 pixels) { return pixels / scale(pixels); }
    // Units to window pixels.
    static Transform2D to_pixels(Vec2 pixels) { return Transform2D::scaling(scale(pixels)); }
};

}  // namespace engine
