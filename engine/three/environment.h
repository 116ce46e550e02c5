#pragma once
// Environment: what a View3D shows behind its world and the light that
// comes from everywhere. With the CLEAR background the view is cleared to
// its background colour, fully transparent when the view's background is
// transparent (a figure drawn over the interface); COLOR always paints it.
//
// Fog and tone mapping are off by default. Exponential fog fades what is
// drawn toward the fog colour by 1 - exp(-density * distance), after tone
// mapping, so far things melt into a background of the same colour. The
// FILMIC tone mapper rolls bright light off softly instead of clipping it;
// `exposure` scales the light before it and `white` is the light that maps
// to full white.

#include "engine/core/math.h"

namespace engine {

struct Environment {
    enum class Background { CLEAR, COLOR };
    enum class ToneMapper { LINEAR, FILMIC };

    Background background = Background::CLEAR;
    Color background_color{0.3f, 0.3f, 0.3f, 1};  // sRGB
    Color ambient_color{0, 0, 0, 1};              // sRGB
    float ambient_energy = 1.0f;

    bool fog_enabled = false;
    Color fog_color{0.5f, 0.6f, 0.7f, 1};  // sRGB
    float fog_density = 0.01f;

    ToneMapper tonemap = ToneMapper::LINEAR;
    float tonemap_exposure = 1.0f;
    float tonemap_white = 1.0f;
};

}  // namespace engine
