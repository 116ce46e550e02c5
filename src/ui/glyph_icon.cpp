/*
 * Keeps a glyph's kind and muted state, turns them into one paint call, and builds the two
 * arrangements of a glyph on a button. The setters store their value and queue a redraw, and
 * `_draw` reads both fields later, so they cause no painting on the spot. `art_name` decides which
 * kinds look for a texture before shapes are used.
 */
#include "ui/glyph_icon.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "ui/varendali_theme.h"

namespace varendali {

GlyphIcon::GlyphIcon(std::int64_t kind, float span) : Control("GlyphIcon"), _kind(kind) {
    set_mouse_filter(MouseFilter::IGNORE);
    set_custom_minimum_size({span, span});
}

void GlyphIcon::set_kind(std::int64_t kind) {
    _kind = kind;
    queue_redraw();
}

void GlyphIcon::set_muted(bool muted) {
    _muted = muted;
    queue_redraw();
}

const char* GlyphIcon::art_name(std::int64_t kind) {
    switch (kind) {
        case PLAY: return "icon_play";
        case SPIN: return "icon_spin";
        case SHOP: return "icon_shop";
        case RANK: return "icon_rank";
        case QUEST: return "icon_quest";
        case MENU: return "icon_menu";
        // Never null: `paint` reads the first character to tell whether a kind has art.
        default: return "";
    }
}

void GlyphIcon::_draw(engine::Canvas& canvas) {
    engine::Color veil{1, 1, 1, _muted ? MUTED_OPACITY : 1.0f};
    engine::Canvas::ModulateScope scope(canvas, veil);
    // The shorter side sets the radius, so a 40 by 30 control gets a centred glyph of radius 15.
    paint(canvas, _kind, size() * 0.5f, std::min(size().x, size().y) * 0.5f);
}

GlyphIcon& GlyphIcon::beside(engine::Button& button, std::int64_t kind, float span) {
    auto& glyph = button.add<GlyphIcon>(kind, span);
    // With top and bottom both anchored to the middle, offsets of minus and plus half the span
    // give the height. A span of 26 reaches 13 above and 13 below, whatever the button's height.
    glyph.set_anchor(SIDE_TOP, 0.5f);
    glyph.set_anchor(SIDE_BOTTOM, 0.5f);
    glyph.set_offset(SIDE_LEFT, INSET);
    glyph.set_offset(SIDE_RIGHT, INSET + span);
    glyph.set_offset(SIDE_TOP, -span * 0.5f);
    glyph.set_offset(SIDE_BOTTOM, span * 0.5f);
    return glyph;
}

void GlyphIcon::compose(engine::Button& button, std::int64_t kind, std::string text, int font_size, float span) {
    button.set_text("");
    auto& row = button.add<engine::HBoxContainer>("Row");
    row.set_anchors_preset(Preset::FULL_RECT);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    row.add_theme_constant_override("separation", 8);
    row.set_mouse_filter(MouseFilter::IGNORE);
    auto& glyph = row.add<GlyphIcon>(kind, span);
    glyph.set_v_size_flags(SIZE_SHRINK_CENTER);
    auto label = VarendaliTheme::heading(std::move(text), font_size, VarendaliTheme::PARCHMENT);
    label->set_v_size_flags(SIZE_SHRINK_CENTER);
    label->set_mouse_filter(MouseFilter::IGNORE);
    row.add_child(std::move(label));
}

}  // namespace varendali
