/*
 * Builds a tiling noise picture on the CPU: value sums octaves of periodic lattice noise, image
 * maps each pixel's value onto the colour ramp, and texture uploads the result with repeat on. The
 * same settings give the same picture.
 */
#include "engine/three/noise_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {

namespace {

// Hashes a lattice point to a repeatable number in [0, 1]; the low 24 bits are kept because a
// float holds them exactly.
float lattice(std::uint64_t seed, int x, int y) {
    std::uint64_t h = seed * 0x9E3779B97F4A7C15ull +
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) * 0xBF58476D1CE4E5B9ull +
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Eases 0 to 1 with zero slope at both ends, so neighbouring cells join without a visible crease;
// 0.5 stays 0.5.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Value noise on a lattice of `period` cells that repeats every period.
float periodic_noise(std::uint64_t seed, float x, float y, int period) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = fade(x - static_cast<float>(x0)), fy = fade(y - static_cast<float>(y0));
    auto at = [&](int ix, int iy) {
        // The second modulo handles negative coordinates: with period 9, -1 % 9 is -1, which
        // becomes 8.
        return lattice(seed, ((ix % period) + period) % period, ((iy % period) + period) % period);
    };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

}  // namespace

float NoiseTexture::value(const Settings& s, float x, float y) {
    const int size = std::max(s.size, 1);
    // Whole cells across the picture, so the noise meets itself at the edges.
    const int cells = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * s.frequency)));
    float sum = 0, weight = 0, amplitude = 1;
    int period = cells;
    // With the defaults, 256 * 0.035 = 8.96 rounds to 9 cells, and the octaves use periods 9, 18,
    // 36 and 72. Each is a whole number across the picture, so x = 256 lands on the same lattice
    // point as x = 0.
    for (int o = 0; o < std::max(s.octaves, 1); ++o) {
        const float scale = static_cast<float>(period) / static_cast<float>(size);
        sum += amplitude * periodic_noise(s.seed + static_cast<std::uint64_t>(o) * 7919u, x * scale, y * scale, period);
        weight += amplitude;
        amplitude *= 0.5f;
        period *= 2;
    }
    // Sums of noise crowd the middle; stretch them back over the whole ramp.
    const float v = sum / weight;
    // A mean of 0.3 becomes 0.14; means below about 0.22 or above about 0.78 are clamped to the
    // ends.
    return std::clamp((v - 0.5f) * 1.8f + 0.5f, 0.0f, 1.0f);
}

Image NoiseTexture::image(const Settings& s) {
    const int size = std::max(s.size, 1);
    Image picture(size, size, s.from);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float v = value(s, static_cast<float>(x), static_cast<float>(y));
            picture.set_pixel(x, y, s.from.lerp(s.to, v));
        }
    return picture;
}

std::shared_ptr<Texture> NoiseTexture::texture(const Settings& s) {
    auto t = Texture::from_image(image(s));
    // Needed for tiling: coordinates beyond 1, as a larger `uv_scale` produces, must wrap around.
    t->set_repeat(true);
    return t;
}

}  // namespace engine
