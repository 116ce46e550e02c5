/*
 * Breaks a text into lines that fit a width, trims what overflows and draws the result on a
 * canvas. Setters only mark the layout dirty when a value really changes; the getters and draw
 * call relayout, which rebuilds everything at once. It splits the text at line breaks, prepare
 * measures each paragraph, wrap cuts it into ranges of graphemes, and make_line and trim turn the
 * visible ranges into lines. Positions inside a paragraph are grapheme indices, turned into bytes
 * through starts and into pixels through x.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {

void TextLayout::set_font(std::shared_ptr<Font> font) {
    if (font == _font) return;
    _font = std::move(font);
    _dirty = true;
}

void TextLayout::set_font_size(int size) {
    if (size == _size) return;
    _size = size;
    _dirty = true;
}

void TextLayout::set_text(std::string_view text) {
    // Compared after normalising, since the normalised form is what is stored and measured.
    std::string composed = utf8::normalized(text);
    if (composed == _text) return;
    _text = std::move(composed);
    _dirty = true;
}

void TextLayout::set_width(float width) {
    // Negative widths become 0, which turns off both wrapping and trimming.
    width = std::max(0.0f, width);
    if (width == _width) return;
    _width = width;
    _dirty = true;
}

void TextLayout::set_autowrap(Autowrap mode) {
    if (mode == _autowrap) return;
    _autowrap = mode;
    _dirty = true;
}

void TextLayout::set_overrun(Overrun mode) {
    if (mode == _overrun) return;
    _overrun = mode;
    _dirty = true;
}

void TextLayout::set_max_lines_visible(int lines) {
    if (lines == _max_lines) return;
    _max_lines = lines;
    _dirty = true;
}

void TextLayout::set_line_spacing(float spacing) {
    if (spacing == _spacing) return;
    _spacing = spacing;
    _dirty = true;
}

const std::vector<TextLayout::Line>& TextLayout::lines() const {
    relayout();
    return _lines;
}

// Counts lines before the visible limit is applied, so it can exceed lines().size().
int TextLayout::total_line_count() const {
    relayout();
    return static_cast<int>(_ranges.size());
}

int TextLayout::character_count() const {
    relayout();
    return _char_count;
}

float TextLayout::line_height() const { return (_font ? _font->line_height(_size) : 0) + _spacing; }
float TextLayout::ascent() const { return _font ? _font->ascent(_size) : 0; }

Vec2 TextLayout::size() const {
    relayout();
    float w = 0;
    for (const auto& l : _lines) w = std::max(w, l.width);
    // Spacing goes between lines, not after the last: three lines of font height 20 with spacing 4
    // give 3 * 24 - 4 = 68.
    float h = _lines.empty() ? 0 : line_height() * static_cast<float>(_lines.size()) - _spacing;
    return {w, h};
}

float TextLayout::unwrapped_width() const {
    relayout();
    float w = 0;
    for (const auto& p : _paragraphs) w = std::max(w, p.x.empty() ? 0.0f : p.x.back());
    return w;
}

// Shapes the paragraph once and records the pen x at each grapheme boundary, so wrapping and
// trimming can measure a span by subtraction. The last element of starts is the end of the text,
// and its x is the full width.
void TextLayout::prepare(Paragraph& p) const {
    p.starts = utf8::grapheme_starts(p.text);
    std::vector<Font::Placed> glyphs;
    float end = _font->shape(p.text, static_cast<float>(_size), glyphs);
    p.x.assign(p.starts.size(), end);
    p.space.assign(p.starts.size(), false);
    std::size_t g = 0;
    for (std::size_t k = 0; k + 1 < p.starts.size(); ++k) {
        while (g < glyphs.size() && glyphs[g].byte_offset < p.starts[k]) ++g;
        p.x[k] = g < glyphs.size() ? glyphs[g].x : end;
        std::size_t pos = p.starts[k];
        p.space[k] = utf8::is_space(utf8::next(p.text, pos));
    }
}

float TextLayout::width_of(const Paragraph& p, int a, int b) const {
    while (b > a && p.space[b - 1]) --b;  // trailing spaces take no room
    return b > a ? p.x[b] - p.x[a] : 0.0f;
}

// Greedy wrapping. With "aa bb", letters 10 wide, the space 5 and a width of 30, the second word's
// first letter would reach 35, so the line ends at opportunity 3 and the ranges are 0 to 3 and 3
// to 5.
void TextLayout::wrap(int index, std::vector<Range>& out) const {
    const Paragraph& p = _paragraphs[index];
    int count = static_cast<int>(p.starts.size()) - 1;
    bool wraps = _autowrap != Autowrap::OFF && _width > 0;
    // An empty paragraph still yields one empty range, so a blank line keeps its height.
    if (!wraps || count == 0) {
        out.push_back({index, 0, count});
        return;
    }
    bool words = _autowrap != Autowrap::ARBITRARY;
    bool split_long = _autowrap != Autowrap::WORD;
    int start = 0, opportunity = -1;
    for (int k = 0; k < count;) {
        if (p.space[k]) {
            if (k + 1 < count && !p.space[k + 1] && words) opportunity = k + 1;
            ++k;
            continue;
        }
        // The first grapheme of a line is accepted even when it is wider than the box; otherwise
        // the loop could not advance.
        if (k > start && width_of(p, start, k + 1) > _width) {
            if (words && opportunity > start) {
                out.push_back({index, start, opportunity});
                start = opportunity;
                opportunity = -1;
                continue;  // the same grapheme may still overflow the new line
            }
            // In WORD mode a word that is too long is left to overflow until the next opportunity.
            if (split_long) {
                out.push_back({index, start, k});
                start = k;
                opportunity = -1;
            }
        }
        ++k;
    }
    out.push_back({index, start, count});
}

TextLayout::Line TextLayout::make_line(const Range& r) const {
    const Paragraph& p = _paragraphs[r.paragraph];
    int b = r.b;
    while (b > r.a && p.space[b - 1]) --b;
    Line line;
    line.text = p.text.substr(p.starts[r.a], p.starts[b] - p.starts[r.a]);
    line.width = width_of(p, r.a, b);
    // Counted in the whole text, including spaces dropped at line ends, so draw can compare it
    // with _visible_chars.
    line.first_char = p.first_char + r.a;
    line.char_count = b - r.a;
    return line;
}

void TextLayout::trim(const Range& r, Line& line, bool more_follows) const {
    if (_overrun == Overrun::NO_TRIMMING || _width <= 0) return;
    bool ellipsis = _overrun == Overrun::TRIM_ELLIPSIS || _overrun == Overrun::TRIM_WORD_ELLIPSIS;
    bool by_word = _overrun == Overrun::TRIM_WORD || _overrun == Overrun::TRIM_WORD_ELLIPSIS;
    // A line that fits is still cut when hidden lines follow, so that the ellipsis shows there is
    // more.
    if (line.width <= _width && !(more_follows && ellipsis)) return;
    const Paragraph& p = _paragraphs[r.paragraph];
    // Room may be negative in a narrow box; cut then falls back to r.a and only the ellipsis
    // remains.
    float room = _width - (ellipsis ? _font->string_width(ELLIPSIS, static_cast<float>(_size)) : 0.0f);
    int b = r.a + line.char_count;
    auto fits = [&](int end) { return width_of(p, r.a, end) <= room; };
    int cut = b;
    while (cut > r.a && !fits(cut)) --cut;
    if (by_word) {
        // Back to the end of a whole word; a single word too long is cut by character.
        int word_end = cut;
        while (word_end > r.a && word_end < b && !p.space[word_end]) --word_end;
        // With "ab cde" at 10 a character and room 38, cut starts at 3 and moves back to 2, giving
        // "ab" before the ellipsis.
        if (word_end > r.a) cut = word_end;
    }
    while (cut > r.a && p.space[cut - 1]) --cut;
    line.text = p.text.substr(p.starts[r.a], p.starts[cut] - p.starts[r.a]);
    line.char_count = cut - r.a;
    if (ellipsis) line.text += ELLIPSIS;
    line.width = _font->string_width(line.text, static_cast<float>(_size));
    line.trimmed = true;
}

void TextLayout::relayout() const {
    if (!_dirty) return;
    _dirty = false;
    _paragraphs.clear();
    _ranges.clear();
    _lines.clear();
    // Set before the early return, so the count is right even without a font.
    _char_count = static_cast<int>(utf8::grapheme_count(_text));
    if (!_font || _text.empty()) return;
    std::string_view rest = _text;
    int first = 0;
    while (true) {
        std::size_t nl = rest.find('\n');
        Paragraph& p = _paragraphs.emplace_back();
        p.text = std::string(rest.substr(0, nl));
        if (!p.text.empty() && p.text.back() == '\r') p.text.pop_back();
        p.first_char = first;
        prepare(p);
        // For "ab\ncd" the second paragraph starts at character 3.
        first += static_cast<int>(p.starts.size()) - 1 + 1;  // the line break counts as a character
        // A text ending in a line break leaves an empty rest, which becomes a blank last line.
        if (nl == std::string_view::npos) break;
        rest = rest.substr(nl + 1);
    }
    for (int i = 0; i < static_cast<int>(_paragraphs.size()); ++i) wrap(i, _ranges);
    std::size_t shown = _ranges.size();
    // A negative limit means no limit; 0 shows nothing.
    if (_max_lines >= 0) shown = std::min(shown, static_cast<std::size_t>(_max_lines));
    for (std::size_t i = 0; i < shown; ++i) {
        Line line = make_line(_ranges[i]);
        trim(_ranges[i], line, i + 1 == shown && shown < _ranges.size());
        _lines.push_back(std::move(line));
    }
}

void TextLayout::draw(Canvas& canvas, Vec2 top_left, const TextStyle& style) const {
    relayout();
    if (!_font) return;
    // Without a width, lines are aligned against the widest one.
    float box = _width > 0 ? _width : size().x;
    float y = top_left.y + ascent();
    for (const Line& line : _lines) {
        std::string_view shown = line.text;
        if (_visible_chars >= 0) {
            // Revealing characters never moves the lines: with "ab cd" wrapped at the space and 4
            // visible, the second line starts at character 3 and shows only "c".
            int left = _visible_chars - line.first_char;
            if (left <= 0) break;
            if (left < line.char_count) shown = utf8::first_graphemes(line.text, static_cast<std::size_t>(left));
        }
        float x = top_left.x;
        if (_align == Align::CENTER) x += (box - line.width) * 0.5f;
        if (_align == Align::RIGHT) x += box - line.width;
        canvas.draw_text(_font, _size, {x, y}, shown, style);
        y += line_height();
    }
}

}  // namespace engine
