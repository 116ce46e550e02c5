/*
 * Computes pictures from formulas alone, with no random state, so the same size gives the same
 * picture again. The floor and border painters turn a pixel into u and v from -1 to 1, then into a
 * radius and an angle, and shade a stone colour with noise; the wall strip uses plain fractions of
 * its width and height. Joints, star, rings and seams then replace or blend over that colour, so
 * the order of the tests in a loop decides what lies on top.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace arenagen {

namespace {

constexpr float PI = 3.14159265f;

struct Rgb {
    float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb shade(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }

// Value noise from a hashed lattice: the grain of stone.
float hash(int x, int y) {
    // Unsigned arithmetic wraps round, so the negative lattice coordinates that come from u and v
    // below zero work as well. The low 16 bits of the result are scaled to 0 to 1.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

float noise(float x, float y) {
    // floor and not a plain cast, which would round towards zero: -0.3 must fall in cell -1 with a
    // fraction of 0.7.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    const float a = hash(ix, iy), b = hash(ix + 1, iy), c = hash(ix, iy + 1), d = hash(ix + 1, iy + 1);
    // Eased weights with no slope at the cell edges, so neighbouring cells join without a crease:
    // 0.25 becomes 0.156, while 0.5 stays 0.5.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

// Coarse, middle and fine noise together. The weights add up to 1, so the result stays between 0
// and 1.
float grain(float x, float y) {
    return 0.55f * noise(x * 6, y * 6) + 0.3f * noise(x * 17, y * 17) + 0.15f * noise(x * 41, y * 41);
}

void put(Picture& p, int x, int y, Rgb c) {
    std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + x) * 4];
    // Shading can push a channel above 1, so it is clamped before the cast. Adding 0.5 rounds to
    // the nearest byte: 0.74 gives 189.
    px[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
    px[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
    px[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
    px[3] = 255;
}

Picture blank(int w, int h) {
    Picture p;
    p.width = w;
    p.height = h;
    p.rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
    return p;
}

// Distance to the nearest joint of concentric courses of stones: courses
// between the given radii, each cut into stones by radial joints.
float joint_distance(float r, float angle) {
    static const float courses[] = {0.0f, 0.22f, 0.36f, 0.5f, 0.63f, 0.76f, 0.88f, 1.0f};
    for (std::size_t i = 0; i + 1 < std::size(courses); ++i) {
        if (r >= courses[i + 1]) continue;
        float d = std::min(r - courses[i], courses[i + 1] - r);
        // The middle stone is a whole disc without radial joints, so only its outer edge counts.
        if (i == 0) return courses[i + 1] - r;
        // A whole number of stones, each about 0.16 long, lets the pattern close where the angle
        // wraps round. At r = 0.6 this is 23.56, rounded to 24.
        const float stones = std::round(2 * PI * r / 0.16f);
        // Every second course is turned by half a stone, so its joints do not continue those of
        // the course before.
        const float offset = static_cast<float>(i % 2) * 0.5f;
        const float t = angle / (2 * PI) * stones + offset;
        // Joints lie at whole values of t. The distance to the nearest one is turned back into arc
        // length to compare with the radial distance: at r = 0.6 with 24 stones, t = 5.1 is 0.1 *
        // 0.157 = 0.0157 away.
        d = std::min(d, std::fabs(t - std::round(t)) * 2 * PI * r / stones);
        return d;
    }
    return 0;
}

// An eight-pointed star carved in the middle: how far inside its outline.
float star(float x, float y, float size) {
    const float r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
    // The cosine peaks eight times per turn, so the outline swings between size at the tips and
    // 0.55 * size in the notches.
    const float points = 0.5f + 0.5f * std::cos(a * 8);
    return size * (0.55f + 0.45f * points) - r;
}

}  // namespace

Picture Paint::sandstone_floor(int size) {
    Picture p = blank(size, size);
    const Rgb stone{0.74f, 0.63f, 0.47f}, dark{0.36f, 0.27f, 0.18f}, carved{0.52f, 0.40f, 0.27f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples the middle of the pixel: a size of 4 gives -0.75, -0.25, 0.25 and 0.75, even
            // about the centre.
            const float u = 2.0f * (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 1;
            const float v = 2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 1;
            const float r = std::sqrt(u * u + v * v), a = std::atan2(v, u) + PI;
            Rgb c = shade(stone, 0.82f + 0.3f * grain(u, v));
            // The corners of the square lie beyond radius 1, where there is no course, so the
            // radius is capped just inside the last one.
            const float joint = joint_distance(std::min(r, 0.999f), a);
            if (joint < 0.008f) c = mix(dark, c, joint / 0.008f);
            const float inside = star(u, v, 0.17f);
            // Only a thin band inside the outline is painted, so the star is a carved line and not
            // a filled shape.
            if (inside > 0 && inside < 0.018f) c = shade(carved, 0.9f + 0.2f * grain(u * 2, v * 2));
            if (std::fabs(r - 0.3f) < 0.006f) c = carved;
            put(p, x, y, c);
        }
    return p;
}

Picture Paint::basalt_floor(int size) {
    Picture p = blank(size, size);
    const Rgb rock{0.16f, 0.14f, 0.15f}, lava{1.0f, 0.42f, 0.08f}, ember{0.72f, 0.16f, 0.04f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = 2.0f * (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 1;
            const float v = 2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 1;
            const float r = std::sqrt(u * u + v * v), a = std::atan2(v, u) + PI;
            Rgb c = shade(rock, 0.7f + 0.6f * grain(u, v));
            const float joint = joint_distance(std::min(r, 0.999f), a);
            if (joint < 0.007f) c = mix(lava, ember, joint / 0.007f);
            const float inside = star(u, v, 0.2f);
            if (inside > 0 && inside < 0.014f) c = lava;
            // A ring of runes: short glowing strokes between two circles.
            if (std::fabs(r - 0.44f) < 0.028f) {
                const float t = a / (2 * PI) * 24;
                // The band covers radii 0.412 to 0.468. Its outermost 0.006 on either side forms
                // the two circles, and the strokes stand at the 24 whole values of t.
                if (std::fabs(t - std::round(t)) < 0.08f || std::fabs(r - 0.44f) > 0.022f) c = ember;
            }
            put(p, x, y, c);
        }
    return p;
}

Picture Paint::basalt_border(int size) {
    Picture p = blank(size, size);
    const Rgb rock{0.2f, 0.17f, 0.17f}, lava{1.0f, 0.45f, 0.1f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = 2.0f * (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 1;
            const float v = 2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 1;
            const float r = std::sqrt(u * u + v * v), a = std::atan2(v, u) + PI;
            Rgb c = shade(rock, 0.7f + 0.6f * grain(u * 1.5f, v * 1.5f));
            // Glowing diamonds inlaid round the border.
            const float t = a / (2 * PI) * 36;
            // du is an arc length and dr a radial distance, both in the same units, so a limit on
            // their sum draws a diamond centred on radius 0.87.
            const float du = std::fabs(t - std::round(t)) * 2 * PI * r / 36, dr = std::fabs(r - 0.87f);
            if (du + dr < 0.025f) c = lava;
            put(p, x, y, c);
        }
    return p;
}

Picture Paint::basalt_wall(int width, int height) {
    Picture p = blank(width, height);
    const Rgb rock{0.14f, 0.12f, 0.13f}, lava{0.95f, 0.36f, 0.07f};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(width);
            const float v = static_cast<float>(y) / static_cast<float>(height);
            Rgb c = shade(rock, 0.7f + 0.6f * grain(u * 4, v));
            // Three whole waves along the strip bring the seam back to the same height at both
            // ends, so it meets itself when the strip closes a ring.
            const float seam = 0.5f + 0.08f * std::sin(u * 2 * PI * 3);
            if (std::fabs(v - seam) < 0.025f) c = lava;
            put(p, x, y, c);
        }
    return p;
}

}  // namespace arenagen
