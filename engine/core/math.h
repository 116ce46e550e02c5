/*
 * Plain float values, with arithmetic done component by component. Zero vectors survive
 * normalising. A rectangle is a position plus a size, and has_point() leaves its far edges out, so
 * two adjoining rectangles do not both claim a point on their common edge. Colours hold channels
 * as floats, normally 0 to 1, and the arithmetic does not clamp them; that waits until they are
 * packed.
 */
#pragma once
// Small value types shared by the whole engine: 2D and 3D points, colours
// and rectangles. On screen y grows downward; in 3D y grows upward.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2.0 * PI;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float length_squared() const { return x * x + y * y; }
    float distance_to(Vec2 o) const { return (*this - o).length(); }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies clockwise from this vector on screen, where y grows downward: (1, 0)
    // with (0, 1) gives 1.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    Vec2 normalized() const {
        float l = length();
        // A zero vector stays zero instead of dividing by zero.
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
    // In radians from the x axis, -PI to PI; (0, 1), straight down on screen, gives PI / 2.
    float angle() const { return std::atan2(y, x); }
    // A positive angle turns x towards y: (1, 0) by PI / 2 comes to about (0, 1), clockwise on
    // screen.
    Vec2 rotated(float radians) const {
        float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    // t is not clamped, so values outside 0 to 1 carry on past the ends.
    Vec2 lerp(Vec2 to, float t) const { return {x + (to.x - x) * t, y + (to.y - y) * t}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    // Perpendicular to both, with x cross y giving z; swapping the operands flips the sign.
    constexpr Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    Vec3 normalized() const {
        float l = length();
        return l > 0 ? *this / l : Vec3{};
    }
    Vec3 lerp(Vec3 to, float t) const { return *this + (to - *this) * t; }
};

struct Color {
    // The default is opaque black, as alpha alone starts at 1.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints, alpha included: alpha 0.5 times alpha 0.5 leaves 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color lerp(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    // Moves each colour channel that share of the way to 1, so 0.2 lightened by 0.5 becomes 0.6;
    // alpha stays.
    Color lightened(float amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }
    Color darkened(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
    // Packs to 0xRRGGBBAA.
    std::uint32_t to_rgba32() const;

    // "rrggbb" or "rrggbbaa", with or without a leading '#'.
    static std::optional<Color> from_hex(std::string_view hex);
    // For constant tables: an invalid literal is a programmer error.
    static Color hex(std::string_view hex);
    static constexpr Color rgb8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

struct Rect2 {
    Vec2 position;
    Vec2 size;
    constexpr bool operator==(const Rect2&) const = default;
    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5f; }
    // An empty rectangle means there is nothing to point at.
    constexpr bool empty() const { return size.x <= 0 || size.y <= 0; }
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    // Moves all four edges outwards, so the size grows by twice the amount; a negative one shrinks
    // it, possibly to empty.
    constexpr Rect2 grown(float by) const {
        return {{position.x - by, position.y - by}, {size.x + 2 * by, size.y + 2 * by}};
    }
    // Strict comparisons: rectangles that merely touch do not intersect.
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    Rect2 intersection(const Rect2& o) const;
    Rect2 merged(const Rect2& o) const;
    // The point of this rectangle nearest to p (p itself when inside).
    Vec2 clamp_point(Vec2 p) const {
        // A point beyond a far edge lands on that edge, where has_point() is false. The size must
        // not be negative, since std::clamp needs its low bound no greater than its high one.
        return {std::clamp(p.x, position.x, position.x + size.x), std::clamp(p.y, position.y, position.y + size.y)};
    }
};

inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace engine
