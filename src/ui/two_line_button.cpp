/*
 * Lays two labels of its own over a plain button and keeps them clear of its edges and of the
 * optional glyph. The constructor builds the column and both lines; the setters then change them
 * in place, and only the glyph is ever replaced. Offsets count from the button's edges, so the
 * lines follow its size.
 */
#include "ui/two_line_button.h"

#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "ui/glyph_icon.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Label;

TwoLineButton::TwoLineButton(std::string title, std::string detail, engine::Vec2 minimum_size)
    : Button({}, "TwoLineButton") {
    set_theme(VarendaliTheme::create());
    set_custom_minimum_size(minimum_size);
    set_clip_contents(true);
    set_focus_mode(FocusMode::ALL);

    _column = &add<engine::VBoxContainer>("Column");
    _column->set_anchors_preset(Preset::FULL_RECT);
    // The anchors span the button, so right and bottom insets are negative. At 300 by 80 the
    // column runs from 60 to 276 across and from 8 to 72 down.
    _column->set_offset(SIDE_LEFT, COLUMN_INSET_X);
    _column->set_offset(SIDE_RIGHT, -COLUMN_INSET_RIGHT);
    _column->set_offset(SIDE_TOP, COLUMN_INSET_Y);
    _column->set_offset(SIDE_BOTTOM, -COLUMN_INSET_Y);
    _column->set_alignment(engine::BoxContainer::Alignment::CENTER);
    _column->add_theme_constant_override("separation", 0);
    _column->set_mouse_filter(MouseFilter::IGNORE);

    _heading = &_column->add<Label>(std::move(title), "Heading");
    _heading->add_theme_font_override("font", VarendaliTheme::heading_font());
    _heading->add_theme_font_size_override("font_size", VarendaliTheme::FONT_SIZE_BUTTON);
    _heading->add_theme_color_override("font_color", VarendaliTheme::PARCHMENT);
    _heading->add_theme_color_override("font_outline_color", VarendaliTheme::WOOD_DEEP);
    _heading->add_theme_constant_override("outline_size", 3);
    _heading->set_overrun(Label::Overrun::TRIM_ELLIPSIS);

    _detail = &_column->add<Label>(std::string(), "Detail");
    _detail->add_theme_font_size_override("font_size", VarendaliTheme::FONT_SIZE_LABEL);
    _detail->add_theme_color_override("font_color", VarendaliTheme::PARCHMENT_DIM);
    _detail->add_theme_color_override("font_outline_color", VarendaliTheme::WOOD_DEEP);
    _detail->add_theme_constant_override("outline_size", 2);
    _detail->set_autowrap(Label::Autowrap::WORD);
    _detail->set_max_lines_visible(2);
    _detail->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    // Goes through the setter so that an empty detail starts hidden and the heading is centred
    // alone.
    set_detail(std::move(detail));
}

void TwoLineButton::set_title(std::string title) { _heading->set_text(std::move(title)); }

void TwoLineButton::set_detail(std::string detail) {
    // Must come before the move below, after which `detail` can no longer be relied on.
    _detail->set_visible(!detail.empty());
    _detail->set_text(std::move(detail));
}

void TwoLineButton::set_detail_colour(engine::Color colour) { _detail->add_theme_color_override("font_color", colour); }

// A second call destroys the earlier glyph, so a reference returned before must not be kept. With
// a span of 26 the glyph covers 54 to 80 and the column starts at 92.
GlyphIcon& TwoLineButton::set_glyph(std::int64_t kind, float span) {
    if (_glyph) remove_child(*_glyph).reset();
    _glyph = &add<GlyphIcon>(kind, span);
    _glyph->set_anchor(SIDE_TOP, 0.5f);
    _glyph->set_anchor(SIDE_BOTTOM, 0.5f);
    _glyph->set_offset(SIDE_LEFT, GLYPH_X);
    _glyph->set_offset(SIDE_RIGHT, GLYPH_X + span);
    _glyph->set_offset(SIDE_TOP, -span * 0.5f);
    _glyph->set_offset(SIDE_BOTTOM, span * 0.5f);
    _column->set_offset(SIDE_LEFT, GLYPH_X + span + GLYPH_GAP);
    return *_glyph;
}

// This overwrites any modulate a screen has put on the two lines; a colour given through
// set_detail_colour is a theme override and stays.
void TwoLineButton::_disabled_changed(bool disabled) {
    const engine::Color veil{1, 1, 1, disabled ? DISABLED_OPACITY : 1.0f};
    _heading->set_modulate(veil);
    _detail->set_modulate(veil);
}

}  // namespace varendali
