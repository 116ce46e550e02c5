#pragma once
// NoiseTexture: a generated picture of soft fractal noise, coloured along a
// ramp between two colours, that tiles without a seam (the noise repeats
// exactly across the picture's width and height). It gives large surfaces
// such as a meadow or a stone floor their mottled look; a material repeats
// it with its `uv_scale`.
//
// Plain CPU work: `image` needs no GL, `texture` wraps it in a repeating texture.

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Texture;

class NoiseTexture {
public:
    struct Settings {
        int size = 256;            // pixels on a side
        float frequency = 0.035f;  // cells of the coarsest noise per pixel
        int octaves = 4;           // finer layers, each twice as fine and half as strong
        std::uint64_t seed = 0;
        Color from{0, 0, 0, 1};  // at the noise's low end
        Color to{1, 1, 1, 1};    // at its high end
    };

    NoiseTexture() = delete;

    // The noise in [0, 1] at a pixel, wrapping around the picture's edges.
    static float value(const Settings& settings, float x, float y);
    static Image image(const Settings& settings);
    static std::shared_ptr<Texture> texture(const Settings& settings);
};

}  // namespace engine
