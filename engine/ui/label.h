#pragma once
// Label: a text on one or more lines, in the theme's font, size and colours,
// with an optional outline and shadow. It wraps, trims with an ellipsis and
// limits its visible lines as asked; its minimum size is what the text
// needs (a wrapping label needs no width and is as high as its lines at the
// width it is given). It ignores the pointer by default.
// Theme (type "Label"): font, font_size, colours "font_color",
// "font_outline_color", "font_shadow_color"; constants "outline_size",
// "shadow_offset_x", "shadow_offset_y", "line_spacing".

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace engine {

class Label : public Control {
public:
    enum class VAlign { TOP, CENTER, BOTTOM };
    using Align = TextLayout::Align;
    using Autowrap = TextLayout::Autowrap;
    using Overrun = TextLayout::Overrun;

    explicit Label(std::string text = {}, std::string name = "Label");

    const std::string& text() const { return _text; }
    void set_text(std::string text);
    void set_horizontal_alignment(Align align);
    void set_vertical_alignment(VAlign align);
    void set_autowrap(Autowrap mode);
    void set_overrun(Overrun mode);
    // -1 shows every line.
    void set_max_lines_visible(int lines);
    // -1 shows every character (typewriter reveals count up from 0).
    void set_visible_characters(int count);
    int character_count() const;
    // Shown in capitals (the text itself is kept).
    void set_uppercase(bool uppercase);

    // The lines as they are drawn now.
    const std::vector<TextLayout::Line>& lines() const;
    // The style the text is drawn with, from the theme.
    TextStyle text_style() const;

    std::string_view theme_type() const override { return "Label"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _draw(Canvas& canvas) override;
    void _size_changed() override;

private:
    void sync_layout() const;

    std::string _text;
    bool _uppercase = false;
    VAlign _valign = VAlign::TOP;
    mutable TextLayout _layout;
    Autowrap _autowrap = Autowrap::OFF;
    Overrun _overrun = Overrun::NO_TRIMMING;
};

}  // namespace engine
