/*
 * Paints a rank tier's shield and the mark across it. The setters store a value and ask for a
 * redraw, so the picture is worked out from size, tier and mark each time _draw runs. The layers
 * go down in order, filled shield, outline, inner line, then the text on top.
 */
#include "ui/rank_emblem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Color;
using engine::Vec2;

RankEmblem::RankEmblem() : Control("RankEmblem") { set_mouse_filter(MouseFilter::IGNORE); }

void RankEmblem::set_tier(std::int64_t tier) {
    _tier = tier;
    queue_redraw();
}

void RankEmblem::set_mark(std::string mark) {
    _mark = std::move(mark);
    queue_redraw();
}

// Counts graphemes, not bytes, so an accented letter is one character. Up to two characters take
// 0.34 of the height, longer marks 0.26 to fit the width; the result is cut to a whole number. On
// a height of 44, "V" gets 14 and "III" gets 11.
int RankEmblem::mark_size(std::string_view mark, float height) {
    const std::size_t characters = engine::utf8::grapheme_count(mark);
    return static_cast<int>((characters <= 2 ? 0.34f : 0.26f) * height);
}

void RankEmblem::_draw(engine::Canvas& canvas) {
    const float w = size().x, h = size().y;
    // Without this an emblem not yet laid out would divide by a zero height in the shading below.
    if (w <= 0 || h <= 0) return;
    const std::array<Vec2, 6> shield = {
        {{0.5f * w, 0}, {w, 0.18f * h}, {0.94f * w, 0.62f * h}, {0.5f * w, h}, {0.06f * w, 0.62f * h}, {0, 0.18f * h}}};
    const Color tier = VarendaliTheme::tier_colour(_tier);
    const Color light = tier.lightened(0.3f), dark = tier.darkened(0.45f);
    std::array<Color, 6> shades;
    // A corner at the top gets the light shade, the tip at y = h the dark one, the rest a mix by
    // height.
    for (std::size_t i = 0; i < shield.size(); ++i) shades[i] = light.lerp(dark, shield[i].y / h);
    canvas.draw_colored_polygon(shield, shades, true);
    canvas.draw_polyline(shield, VarendaliTheme::TRIM_BRIGHT, std::max(0.05f * h, 2.0f), true, true);
    const Vec2 middle{0.5f * w, 0.48f * h};
    std::array<Vec2, 6> inner;
    // Each corner is pulled to 70% of its distance from the middle, which gives a smaller shield
    // of the same shape.
    for (std::size_t i = 0; i < shield.size(); ++i) inner[i] = middle + (shield[i] - middle) * 0.7f;
    canvas.draw_polyline(inner, Color{1, 1, 1, 0.35f}, std::max(0.025f * h, 1.0f), true, true);

    // With no mark set the shield shows a V.
    const std::string mark = _mark.empty() ? std::string("V") : _mark;
    std::shared_ptr<engine::Font> font = VarendaliTheme::heading_font();
    if (!font) return;
    const int font_size = mark_size(mark, h);
    const float width = font->string_width(mark, static_cast<float>(font_size));
    // Text is placed by its baseline, so the y is pushed below the middle by 0.36 of the font size
    // to make capitals look centred.
    const Vec2 baseline{(w - width) * 0.5f, 0.5f * h + 0.36f * static_cast<float>(font_size)};
    engine::TextStyle shadow, face;
    shadow.color = {0, 0, 0, 0.6f};
    face.color = {1, 1, 1, 1};
    canvas.draw_text(font, font_size, baseline + Vec2{1, 2}, mark, shadow);
    canvas.draw_text(font, font_size, baseline, mark, face);
}

}  // namespace varendali
