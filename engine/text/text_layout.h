#pragma once
// TextLayout: lays a text out in lines for a font and size: paragraph
// breaks, word wrap, cutting a line that does not fit (with or without an
// ellipsis), a maximum number of visible lines and a count of visible
// characters for typewriter reveals. Labels, buttons and text fields hold
// one; it lays out again only when something it depends on changes.
//
// Characters are grapheme clusters, so "e" with a combining accent counts
// (and is revealed) as one. The text is composed (NFC) first.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas.h"

namespace engine {

class Font;

class TextLayout {
public:
    enum class Autowrap { OFF, ARBITRARY, WORD, WORD_SMART };
    enum class Overrun { NO_TRIMMING, TRIM_CHAR, TRIM_WORD, TRIM_ELLIPSIS, TRIM_WORD_ELLIPSIS };
    enum class Align { LEFT, CENTER, RIGHT };

    struct Line {
        std::string text;  // as drawn, the ellipsis included
        float width = 0;
        int first_char = 0;  // grapheme index in the whole text
        int char_count = 0;  // graphemes of the text shown on this line (no ellipsis)
        bool trimmed = false;
    };

    static constexpr const char* ELLIPSIS = "\u2026";

    void set_font(std::shared_ptr<Font> font);
    void set_font_size(int size);
    void set_text(std::string_view text);
    // The box width that wrapping and trimming fit to; 0 = unlimited.
    void set_width(float width);
    void set_autowrap(Autowrap mode);
    void set_overrun(Overrun mode);
    // -1 shows every line.
    void set_max_lines_visible(int lines);
    // -1 shows every character.
    void set_visible_characters(int count) { _visible_chars = count; }
    void set_align(Align align) { _align = align; }
    // Extra pixels between lines.
    void set_line_spacing(float spacing);

    const std::shared_ptr<Font>& font() const { return _font; }
    int font_size() const { return _size; }
    const std::string& text() const { return _text; }
    float width() const { return _width; }
    int visible_characters() const { return _visible_chars; }

    // The lines shown (at most max_lines_visible).
    const std::vector<Line>& lines() const;
    // Every line the text wraps to, shown or not.
    int total_line_count() const;
    float line_height() const;
    float ascent() const;
    // The widest shown line by the shown lines' height.
    Vec2 size() const;
    // The width the text needs on one line per paragraph (no wrapping).
    float unwrapped_width() const;
    int character_count() const;

    // Draws the shown lines with the first line's top at `top_left`; lines
    // are aligned within the layout width (or the widest line when unlimited).
    void draw(Canvas& canvas, Vec2 top_left, const TextStyle& style) const;

private:
    struct Paragraph {
        std::string text;
        int first_char = 0;
        std::vector<std::size_t> starts;  // grapheme byte offsets, plus the end
        std::vector<float> x;             // pen position at each start
        std::vector<bool> space;
    };
    struct Range {
        int paragraph, a, b;  // graphemes [a, b) of the paragraph
    };
    void relayout() const;
    void prepare(Paragraph& p) const;
    void wrap(int paragraph, std::vector<Range>& out) const;
    float width_of(const Paragraph& p, int a, int b) const;
    Line make_line(const Range& r) const;
    // Cuts the line to the width; `more_follows` when lines after it are
    // hidden, which asks for an ellipsis even if the line fits.
    void trim(const Range& r, Line& line, bool more_follows) const;

    std::shared_ptr<Font> _font;
    int _size = 16;
    std::string _text;
    float _width = 0;
    Autowrap _autowrap = Autowrap::OFF;
    Overrun _overrun = Overrun::NO_TRIMMING;
    int _max_lines = -1;
    int _visible_chars = -1;
    Align _align = Align::LEFT;
    float _spacing = 0;

    mutable bool _dirty = true;
    mutable std::vector<Paragraph> _paragraphs;
    mutable std::vector<Range> _ranges;
    mutable std::vector<Line> _lines;
    mutable int _char_count = 0;
};

}  // namespace engine
