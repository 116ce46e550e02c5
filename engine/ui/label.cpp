/*
 * Shows a text by way of a text layout that it keeps in step with its settings, the theme and its
 * own size. Setters pass changes to the layout at once and ask for a redraw, and for a new minimum
 * size where that can change. Font, font size, line spacing and width are pulled in by
 * `sync_layout`, which must therefore run before the layout is measured, queried or drawn.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {

Label::Label(std::string text, std::string name) : Control(std::move(name)), _text(std::move(text)) {
    // Lets the pointer through to whatever lies under the text.
    set_mouse_filter(MouseFilter::IGNORE);
    _layout.set_text(_text);
}

void Label::set_text(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // Upper case goes to the layout alone; `_text` keeps its spelling, so turning the setting off
    // restores it.
    _layout.set_text(_uppercase ? utf8::to_upper(_text) : _text);
    update_minimum_size();
    queue_redraw();
}

void Label::set_uppercase(bool uppercase) {
    if (uppercase == _uppercase) return;
    _uppercase = uppercase;
    _layout.set_text(_uppercase ? utf8::to_upper(_text) : _text);
    update_minimum_size();
    queue_redraw();
}

void Label::set_horizontal_alignment(Align align) {
    _layout.set_align(align);
    queue_redraw();
}

void Label::set_vertical_alignment(VAlign align) {
    _valign = align;
    queue_redraw();
}

void Label::set_autowrap(Autowrap mode) {
    _autowrap = mode;
    _layout.set_autowrap(mode);
    update_minimum_size();
    queue_redraw();
}

void Label::set_overrun(Overrun mode) {
    _overrun = mode;
    _layout.set_overrun(mode);
    update_minimum_size();
    queue_redraw();
}

void Label::set_max_lines_visible(int lines) {
    _layout.set_max_lines_visible(lines);
    update_minimum_size();
    queue_redraw();
}

void Label::set_visible_characters(int count) {
    if (count == _layout.visible_characters()) return;
    // No new minimum size is requested, so revealing a text bit by bit does not set off a layout
    // for each step.
    _layout.set_visible_characters(count);
    queue_redraw();
}

int Label::character_count() const {
    sync_layout();
    return _layout.character_count();
}

const std::vector<TextLayout::Line>& Label::lines() const {
    sync_layout();
    return _layout.lines();
}

// Theme items may change at any time; the layout only lays out again when one did.
void Label::sync_layout() const {
    std::shared_ptr<Font> font = theme_font();
    if (!font) font = Font::default_font();
    if (font != _layout.font()) _layout.set_font(font);
    int size = theme_font_size();
    if (size != _layout.font_size()) _layout.set_font_size(size);
    _layout.set_line_spacing(static_cast<float>(theme_constant("line_spacing")));
    // Without wrapping or trimming the width only aligns the lines.
    float width = this->size().x;
    if (width != _layout.width()) _layout.set_width(width);
}

Vec2 Label::_get_minimum_size() const {
    sync_layout();
    Vec2 text = _layout.size();
    // At least one line high, so an empty label keeps its line.
    float height = std::ceil(std::max(text.y, _layout.line_height()));
    // Wrapped or trimmed text adapts to the width it is given, so it asks for almost none; asking
    // for the full text width would stop it from being narrowed.
    if (_autowrap != Autowrap::OFF) return {1, height};
    if (_overrun != Overrun::NO_TRIMMING) return {1, height};
    return {std::ceil(text.x), height};
}

void Label::_size_changed() {
    // A wrapped text's height follows its width.
    if (_autowrap != Autowrap::OFF) update_minimum_size();
}

TextStyle Label::text_style() const {
    TextStyle style;
    style.color = theme_color("font_color", {1, 1, 1, 1});
    style.outline_size = theme_constant("outline_size");
    style.outline_color = theme_color("font_outline_color", {0, 0, 0, 1});
    // The default alpha of 0 means no visible shadow unless the theme sets a colour.
    style.shadow_color = theme_color("font_shadow_color", {0, 0, 0, 0});
    style.shadow_offset = {static_cast<float>(theme_constant("shadow_offset_x", 1)),
                           static_cast<float>(theme_constant("shadow_offset_y", 1))};
    return style;
}

void Label::_draw(Canvas& canvas) {
    sync_layout();
    if (!_layout.font()) return;
    float height = _layout.size().y;
    float y = 0;
    // Rounded down to a whole unit: text 20 high in a label of 33 starts at 6, not 6.5. Text
    // higher than the label gets a negative start and sticks out at both ends.
    if (_valign == VAlign::CENTER) y = std::floor((size().y - height) * 0.5f);
    if (_valign == VAlign::BOTTOM) y = size().y - height;
    _layout.draw(canvas, {0, y}, text_style());
}

}  // namespace engine
