/*
 * Paints a gauge in layers: the track, the two-tone fill, a gloss line and then the text, each
 * over the one before. The setters only store a value and queue a redraw; _draw works out all
 * geometry from the current size through fill_rect and text_size, so a resized bar needs no other
 * update.
 */
#include "ui/gauge_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/ui/style_box_flat.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Rect2;
using engine::StyleBoxFlat;
using engine::Vec2;

GaugeBar::GaugeBar() : Control("GaugeBar") { set_mouse_filter(MouseFilter::IGNORE); }

void GaugeBar::set_fraction(double fraction) {
    _fraction = std::clamp(fraction, 0.0, 1.0);
    queue_redraw();
}

void GaugeBar::set_colours(engine::Color top, engine::Color bottom) {
    _fill_top = top;
    _fill_bottom = bottom;
    queue_redraw();
}

void GaugeBar::set_text(std::string text) {
    _text = std::move(text);
    queue_redraw();
}

// The fill sits 2 inside the track on every side. For a bar of 100 by 12 the room is 96 and the
// height 8: a fraction of 0.5 gives 48, 0.02 gives 1.92 and is widened to 8 so the round ends fit,
// and 0.005 gives 0.48, which counts as no fill. The cap at room comes last, so a bar narrower
// than it is high does not overflow.
Rect2 GaugeBar::fill_rect(Vec2 size, double fraction) {
    const float room = size.x - 4;
    float width = room * static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    if (width <= 0.5f) return {};
    const float h = size.y - 4;
    width = std::min(std::max(width, h), room);
    return {{2, 2}, {width, h}};
}

// A height of 20 gives 15; very low bars stop at 9.
int GaugeBar::text_size(float height) { return std::max(static_cast<int>(std::floor(0.78f * height)), 9); }

void GaugeBar::_draw(engine::Canvas& canvas) {
    const float W = size().x, H = size().y;
    StyleBoxFlat track;
    track.set_bg_color(TRACK);
    track.set_corner_radius_all(std::floor(H / 2));
    track.set_border_width_all(1);
    track.set_border_color(VarendaliTheme::WOOD_LIGHT.with_alpha(0.9f));
    track.draw(canvas, {{0, 0}, {W, H}});

    const Rect2 fill = fill_rect(size(), _fraction);
    if (!fill.empty()) {
        const float h = fill.size.y;
        const float radius = std::floor(h / 2);
        StyleBoxFlat body;
        body.set_bg_color(_fill_bottom);
        body.set_corner_radius_all(radius);
        body.draw(canvas, fill);
        StyleBoxFlat upper;
        upper.set_bg_color(_fill_top.with_alpha(0.85f));
        // Only the top corners are rounded, because the lower edge runs straight across the middle
        // of the body.
        upper.set_corner_radius(StyleBoxFlat::CORNER_TOP_LEFT, radius);
        upper.set_corner_radius(StyleBoxFlat::CORNER_TOP_RIGHT, radius);
        upper.draw(canvas, {fill.position, {fill.size.x, h * 0.5f}});
        const float y = fill.position.y + 0.2f * h;
        // Starting 0.4 h in from each end keeps the line off the round ends; the shortest fill, as
        // wide as h, still gets a line of 0.2 h.
        canvas.draw_line({fill.position.x + 0.4f * h, y}, {fill.end().x - 0.4f * h, y}, {1, 1, 1, 0.35f},
                         std::max(0.1f * h, 1.0f), true);
    }
    if (_text.empty()) return;
    auto font = engine::Font::default_font();
    if (!font) return;
    const int font_size = text_size(H);
    const float width = font->string_width(_text, static_cast<float>(font_size));
    engine::TextStyle style;
    style.color = {1, 1, 1, 1};
    style.outline_size = 4;
    style.outline_color = {0, 0, 0, 0.85f};
    canvas.draw_text(font, font_size, {(W - width) * 0.5f, H * 0.5f + 0.36f * static_cast<float>(font_size)}, _text,
                     style);
}

}  // namespace varendali
