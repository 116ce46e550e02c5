#pragma once
// Environment: what a View3D shows behind its world and the light that
// comes from everywhere. With the CLEAR background the view is cleared to
// its background colour, fully transparent when the view's background is
// transparent (a figure drawn over the interface); COLOR always paints it.

#include "engine/core/math.h"

namespace engine {

struct Environment {
    enum class Background { CLEAR, COLOR };

    Background background = Background::CLEAR;
    Color background_color{0.3f, 0.3f, 0.3f, 1};  // sRGB
    Color ambient_color{0, 0, 0, 1};              // sRGB
    float ambient_energy = 1.0f;
};

}  // namespace engine
