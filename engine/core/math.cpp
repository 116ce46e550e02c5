/*
 * Converts colours between floats, packed integers and hex text, and combines rectangles by their
 * corners. hex() leans on from_hex() and turns its failure into an assertion.
 */
#include "engine/core/math.h"

#include <cassert>

namespace engine {

std::uint32_t Color::to_rgba32() const {
    // Clamping first keeps a channel within its byte; 0.5 becomes 127.5 and rounds to 128.
    auto c = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return c(r) << 24 | c(g) << 16 | c(b) << 8 | c(a);
}

std::optional<Color> Color::from_hex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays 255 when only six digits are given.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            char ch = hex[j];
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        bytes[i / 2] = value;
    }
    return rgb8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::hex(std::string_view hex) {
    auto color = from_hex(hex);
    assert(color && "malformed colour literal");
    // With assertions compiled out, a bad literal shows as opaque magenta.
    return color.value_or(Color{1, 0, 1, 1});
}

Rect2 Rect2::intersection(const Rect2& o) const {
    Vec2 a{std::max(position.x, o.position.x), std::max(position.y, o.position.y)};
    Vec2 b{std::min(end().x, o.end().x), std::min(end().y, o.end().y)};
    // Rectangles that only touch share no area and give an empty one at the origin.
    if (b.x <= a.x || b.y <= a.y) return {};
    return {a, b - a};
}

Rect2 Rect2::merged(const Rect2& o) const {
    // An empty rectangle adds nothing, so its position must not stretch the result.
    if (empty()) return o;
    if (o.empty()) return *this;
    Vec2 a{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
    Vec2 b{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
    return {a, b - a};
}

}  // namespace engine
