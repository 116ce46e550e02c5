/*
 * Paints a round portrait from a stored head picture, tint and fallback letter. show_fighter looks
 * the picture up once and keeps it, and _draw works only from what is stored, so repainting never
 * searches the resources. The setters and show_fighter each queue a redraw, since a changed field
 * alone would not show.
 */
#include "ui/fighter_portrait.h"

#include <algorithm>
#include <cmath>

#include "core/character_models.h"
#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace varendali {

using engine::Color;
using engine::Vec2;

namespace {
bool plain_id(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}
}  // namespace

FighterPortrait::FighterPortrait() : Control("FighterPortrait") { set_mouse_filter(MouseFilter::IGNORE); }

void FighterPortrait::set_ring_colour(Color colour) {
    _ring_colour = colour;
    queue_redraw();
}

void FighterPortrait::set_dimmed(bool dimmed) {
    _dimmed = dimmed;
    queue_redraw();
}

// The id is pasted into a path, hence the check: "wolf_2" gives assets/portraits/heads/wolf_2.png,
// while "../wolf" gives an empty path unless the catalog lists it.
std::string FighterPortrait::head_path(std::string_view model_id) {
    if (!CharacterModels::row_for(model_id) && !plain_id(model_id)) return {};
    return engine::str_format(HEAD_PATH, std::string(model_id).c_str());
}

std::string FighterPortrait::initial_of(std::string_view name) {
    if (name.empty()) return {};
    // next moves end past one whole code point, so a letter of several bytes is not cut in half.
    std::size_t end = 0;
    engine::utf8::next(name, end);
    return engine::utf8::to_upper(name.substr(0, end));
}

void FighterPortrait::show_fighter(std::string_view model_id, std::string_view name, Color tint) {
    // Dropped first, or a fighter without a picture would keep the head of the one shown before.
    _head.reset();
    std::string path = model_id.empty() ? std::string() : head_path(model_id);
    if (!path.empty() && engine::Resources::exists(path))
        _head = engine::Texture::load(engine::Resources::locate(path).string());
    if (_head) _head->set_atlased(true);
    _tint = tint;
    _initial = initial_of(name);
    queue_redraw();
}

void FighterPortrait::_draw(engine::Canvas& canvas) {
    const Vec2 c = size() * 0.5f;
    const float r = std::min(size().x, size().y) * 0.5f;
    // The inner disc leaves a band of 3 for the ring: a 64 by 64 control has r = 32 and i = 29.
    const float i = r - 3;
    canvas.draw_circle(c, r, BACKING);
    canvas.draw_circle(c, i, _tint.darkened(0.6f));
    canvas.draw_circle(c - Vec2{0, 0.25f * i}, 0.72f * i, _tint.darkened(0.2f).with_alpha(0.55f));
    if (_head) {
        canvas.draw_texture_rect(_head, {c - Vec2{i, i}, {2 * i, 2 * i}});
    } else if (!_initial.empty()) {
        auto font = VarendaliTheme::heading_font();
        const int font_size = static_cast<int>(std::floor(1.05f * i));
        if (font && font_size > 0) {
            float width = font->string_width(_initial, static_cast<float>(font_size));
            engine::TextStyle style;
            style.color = _tint.lightened(0.55f);
            style.outline_size = 6;
            style.outline_color = {0, 0, 0, 0.7f};
            canvas.draw_text(font, font_size, {c.x - width * 0.5f, c.y + 0.36f * static_cast<float>(font_size)},
                             _initial, style);
        }
    }
    // The veil comes after the picture or letter and before the ring, so the ring keeps its full
    // colour.
    if (_dimmed) canvas.draw_circle(c, i, {0, 0, 0, 0.6f});
    // A stroke of width 3 centred on r - 1.5 covers r - 3 to r, which is just the band left
    // outside i.
    canvas.draw_arc(c, r - 1.5f, 0, static_cast<float>(engine::TAU), _ring_colour, RING_WIDTH, 0, true);
    canvas.draw_arc(c, r - 4, static_cast<float>(1.15 * engine::PI), static_cast<float>(1.85 * engine::PI),
                    {1, 1, 1, 0.3f}, 1.5f, 0, true);
}

}  // namespace varendali
