/*
 * Runs a one-line text field whose positions count graphemes, not bytes. Edits change the text and
 * then rebuild `_starts`, the byte offset of each grapheme plus the end of the text, which turns
 * positions into byte ranges. The x of each character boundary is measured later, when drawing or
 * a pointer position asks for it, and is kept until the text, the secret mode or the theme
 * changes. Key, text and pointer events end in the same caret and editing methods that callers
 * use, and drawing scrolls the text so that the caret stays in view.
 */
#include "engine/ui/line_edit.h"

#include <SDL.h>

#include <cmath>

#include "engine/platform/clipboard.h"
#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "engine/ui/style_box.h"

namespace engine {

namespace {
// Scrolling and drawing must use the same default, so that the room kept for the caret is the
// width drawn.
constexpr int DEFAULT_CARET_WIDTH = 2;
constexpr float MINIMUM_TEXT_WIDTH = 32;

// Drops line breaks, tabs and other control characters: the field is one line.
std::string one_line(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // `next` moves `pos` past the character it decodes, so the loop has no step of its own. A
        // dropped character leaves no gap: "a\tb" gives "ab".
        char32_t c = utf8::next(text, pos);
        if (c < 0x20 || c == 0x7f) continue;
        utf8::append(out, c);
    }
    return out;
}
}  // namespace

// Processing stays off until `_focus_changed` turns it on; only the caret's blink needs it.
LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::ALL);
    set_process(false);
}

// --- text -------------------------------------------------------------------

void LineEdit::reindex() {
    // `length()` is the number of entries less one, so an empty text has the single entry 0. This
    // must follow a change of `_text` before any position is looked up again.
    _starts = utf8::grapheme_starts(_text);
    _measured = false;
}

// The common end of an edit. The index comes first because the clamps need the new length, and
// listeners are told last, when text, caret and anchor agree again. An `_anchor` of -1 means no
// selection and passes through untouched.
void LineEdit::changed() {
    reindex();
    _caret = std::clamp(_caret, 0, length());
    if (_anchor > length()) _anchor = length();
    _blink = 0;
    _caret_shown = true;
    queue_redraw();
    _text_changed.emit(_text);
}

// Works on a read-only field too. Cleaning and cutting come before the comparison, so a text that
// ends up equal to the current one moves no caret and announces nothing; a listener may set the
// same text again without looping.
void LineEdit::set_text(std::string text) {
    text = one_line(text);
    if (_max_length > 0) text = std::string(utf8::first_graphemes(text, static_cast<std::size_t>(_max_length)));
    if (text == _text) return;
    _text = std::move(text);
    reindex();
    _caret = length();
    _anchor = -1;
    queue_redraw();
    _text_changed.emit(_text);
}

void LineEdit::set_placeholder(std::string text) {
    _placeholder = std::move(text);
    queue_redraw();
}

// Negative limits become 0, no limit. A lower limit cuts the present text at once: "hello" with a
// limit of 3 becomes "hel", a caret at 5 moves to 3 and the change is announced.
void LineEdit::set_max_length(int characters) {
    _max_length = std::max(0, characters);
    if (_max_length > 0 && length() > _max_length) {
        _text = std::string(utf8::first_graphemes(_text, static_cast<std::size_t>(_max_length)));
        changed();
    }
}

void LineEdit::set_secret(bool secret) {
    _secret = secret;
    _measured = false;
    queue_redraw();
}

// Keeps one grapheme, since `displayed_text` and `measure` allot one to each character of the
// text; an empty string brings back the default.
void LineEdit::set_secret_character(std::string character) {
    _secret_char = character.empty() ? std::string(DEFAULT_SECRET) : std::string(utf8::first_graphemes(character, 1));
    _measured = false;
    queue_redraw();
}

void LineEdit::set_editable(bool editable) {
    _editable = editable;
    queue_redraw();
}

// Both ends are clamped and `to` cannot fall below `from`, so a range that is out of bounds gives
// a shorter or empty view. The view points into `_text` and must not be kept across an edit.
std::string_view LineEdit::slice(int from, int to) const {
    from = std::clamp(from, 0, length());
    to = std::clamp(to, from, length());
    std::size_t a = _starts[static_cast<std::size_t>(from)], b = _starts[static_cast<std::size_t>(to)];
    return std::string_view(_text).substr(a, b - a);
}

std::string LineEdit::displayed_text() const {
    if (!_secret) return _text;
    std::string out;
    out.reserve(_secret_char.size() * static_cast<std::size_t>(length()));
    for (int i = 0; i < length(); ++i) out += _secret_char;
    return out;
}

// --- caret and selection ------------------------------------------------------

void LineEdit::set_caret(int position) {
    // Restarting the blink keeps the caret visible while it moves. `_anchor` is left alone, so
    // with an anchor set this stretches the selection; `move_caret` settles the anchor first.
    _caret = std::clamp(position, 0, length());
    _blink = 0;
    _caret_shown = true;
    queue_redraw();
}

// The caret lands on `to`, which may lie before `from`: select(4, 1) selects 1 to 4 with the caret
// at 1. Equal ends leave an anchor but no selection.
void LineEdit::select(int from, int to) {
    from = std::clamp(from, 0, length());
    to = std::clamp(to, 0, length());
    _anchor = from;
    _caret = to;
    queue_redraw();
}

std::string LineEdit::selected_text() const {
    if (!has_selection()) return {};
    return std::string(slice(selection_from(), selection_to()));
}

void LineEdit::move_caret(int to, bool extend) {
    if (extend) {
        // The anchor is pinned only when a selection starts, at the caret's old place, so this
        // must precede `set_caret`. Later steps keep it, and the selection can shrink or turn
        // round it.
        if (_anchor < 0) _anchor = _caret;
    } else {
        _anchor = -1;
    }
    set_caret(to);
}

// --- editing --------------------------------------------------------------------

void LineEdit::delete_selection() {
    if (!_editable || !has_selection()) return;
    erase_selected();
    changed();
}

void LineEdit::erase_selected() {
    // The offsets are taken before the erase, while `_starts` still describes the text.
    int from = selection_from(), to = selection_to();
    std::size_t a = _starts[static_cast<std::size_t>(from)], b = _starts[static_cast<std::size_t>(to)];
    _text.erase(a, b - a);
    _caret = from;
    _anchor = -1;
}

void LineEdit::insert_text(std::string_view typed) {
    if (!_editable) return;
    std::string clean = one_line(typed);
    if (clean.empty()) return;
    // Selected characters count as room, since they are about to go: with a limit of 10, a length
    // of 9 and 3 selected, room is 10 - (9 - 3) = 4, and a longer insert is cut to 4.
    int replacing = has_selection() ? selection_to() - selection_from() : 0;
    if (_max_length > 0) {
        int room = _max_length - (length() - replacing);
        if (room <= 0) return;
        clean = std::string(utf8::first_graphemes(clean, static_cast<std::size_t>(room)));
    }
    if (has_selection()) {
        // Nothing is announced here, so that `changed` reports the replacement as one change. The
        // reindex is needed because the caret's byte offset is looked up next.
        erase_selected();
        reindex();
    }
    std::size_t at = _starts[static_cast<std::size_t>(_caret)];
    int before = length();
    _text.insert(at, clean);
    reindex();
    // Combining marks may join the character before; count what was added.
    _caret = std::clamp(_caret + (length() - before), 0, length());
    changed();
}

void LineEdit::copy() {
    if (_secret || !has_selection()) return;
    Clipboard::set_text(selected_text());
}

void LineEdit::cut() {
    if (_secret || !has_selection() || !_editable) return;
    // The clipboard is filled first, because the deletion drops the text it is taken from.
    Clipboard::set_text(selected_text());
    delete_selection();
}

void LineEdit::paste() { insert_text(Clipboard::text()); }

// --- input ------------------------------------------------------------------------

bool LineEdit::handle_key(const InputEvent& e) {
    switch (e.keycode) {
        // Without Shift, an arrow collapses a selection to the end on its side: with 1 to 3
        // selected, Left goes to 1 and Right to 3. A step past the text, such as -1, is clamped in
        // `set_caret`.
        case SDLK_LEFT: move_caret(has_selection() && !e.shift ? selection_from() : _caret - 1, e.shift); return true;
        case SDLK_RIGHT: move_caret(has_selection() && !e.shift ? selection_to() : _caret + 1, e.shift); return true;
        case SDLK_HOME: move_caret(0, e.shift); return true;
        case SDLK_END: move_caret(length(), e.shift); return true;
        case SDLK_BACKSPACE:
            if (!_editable) return true;
            // With nothing selected, the neighbouring character is selected and then removed, so
            // both cases share one deletion. At position 0 nothing gets selected and nothing
            // happens.
            if (!has_selection() && _caret > 0) select(_caret, _caret - 1);
            delete_selection();
            return true;
        case SDLK_DELETE:
            if (!_editable) return true;
            if (!has_selection() && _caret < length()) select(_caret, _caret + 1);
            delete_selection();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: {
            // A copy is sent because the signal passes a reference: a listener that clears the
            // field would otherwise change the string still being announced.
            std::string submitted = _text;
            _text_submitted.emit(submitted);
            return true;
        }
        default: break;
    }
    if (!e.ctrl) return false;
    switch (e.keycode) {
        case SDLK_a: select_all(); return true;
        case SDLK_c: copy(); return true;
        case SDLK_x: cut(); return true;
        case SDLK_v: paste(); return true;
        default: return false;
    }
}

void LineEdit::_gui_input(const InputEvent& event) {
    if (event.type == InputEvent::Type::TEXT) {
        insert_text(event.text);
        accept_event();
        return;
    }
    if (event.type == InputEvent::Type::KEY) {
        if (event.pressed && handle_key(event)) accept_event();
        return;
    }
    if (event.is_primary() && event.is_press_or_release()) {
        accept_event();
        // A press places the caret and clears the selection. The first motion after it anchors at
        // that caret, so the selection runs from the press point; a release only ends the
        // dragging.
        _selecting = event.pressed;
        if (event.pressed) move_caret(caret_at(event.position.x), false);
        return;
    }
    if ((event.type == InputEvent::Type::MOUSE_MOTION || event.type == InputEvent::Type::DRAG) && _selecting) {
        move_caret(caret_at(event.position.x), true);
        accept_event();
    }
}

void LineEdit::_focus_changed(bool focused) {
    set_process(focused);
    _blink = 0;
    _caret_shown = true;
    // SDL's text input is touched only when its video part is running, so focus also works without
    // it. A read-only field does not start text input, but losing focus stops it in either case.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (focused && _editable)
            SDL_StartTextInput();
        else if (!focused)
            SDL_StopTextInput();
    }
}

void LineEdit::_process(double delta) {
    if (!has_focus()) return;
    _blink += delta;
    if (_blink < BLINK_SECONDS) return;
    _blink = 0;
    _caret_shown = !_caret_shown;
    queue_redraw();
}

void LineEdit::_theme_changed() {
    _measured = false;
    Control::_theme_changed();
}

// --- measuring and drawing --------------------------------------------------------

void LineEdit::measure() const {
    if (_measured) return;
    _measured = true;
    // One stop per boundary, so length() + 1 in all. Without a font they stay 0 but keep their
    // full number, and indexing by position remains valid.
    _stops.assign(static_cast<std::size_t>(length()) + 1, 0.0f);
    std::shared_ptr<Font> font = theme_font();
    if (!font) font = Font::default_font();
    if (!font) return;
    const float size = static_cast<float>(theme_font_size());
    if (_secret) {
        // Hidden characters share one width, so the boundaries are its multiples: a width of 8
        // gives 0, 8, 16.
        float each = font->string_width(_secret_char, size);
        for (int i = 0; i <= length(); ++i) _stops[static_cast<std::size_t>(i)] = each * static_cast<float>(i);
        return;
    }
    // Whole prefixes are measured instead of adding single widths, so whatever the font does
    // between neighbours is counted. The cost grows faster than the text, which is why the result
    // is cached.
    for (int i = 1; i <= length(); ++i) _stops[static_cast<std::size_t>(i)] = font->string_width(slice(0, i), size);
}

int LineEdit::caret_at(float local_x) const {
    measure();
    // Undoes the shift that `_draw` applies. The strict comparison below keeps the earlier
    // boundary on a tie: with stops 0, 10 and 20, an x of 15 gives 1 and 16 gives 2.
    float x = local_x - content_rect().position.x + _scroll_x;
    int best = 0;
    for (int i = 0; i <= length(); ++i)
        if (std::fabs(_stops[static_cast<std::size_t>(i)] - x) < std::fabs(_stops[static_cast<std::size_t>(best)] - x))
            best = i;
    return best;
}

std::shared_ptr<StyleBox> LineEdit::current_box() const {
    std::shared_ptr<StyleBox> box;
    // Read-only wins over focus, and a box the theme lacks falls through to the next choice.
    if (!_editable) box = theme_stylebox("read_only");
    if (!box && has_focus()) box = theme_stylebox("focus");
    if (!box) box = theme_stylebox("normal");
    return box;
}

Rect2 LineEdit::content_rect() const {
    Rect2 whole{{0, 0}, size()};
    // Takes "normal" in every state, unlike `current_box`, so the text does not shift when focus
    // changes the box.
    auto box = theme_stylebox("normal");
    return box ? box->content_rect(whole) : whole;
}

void LineEdit::keep_caret_in_view() const {
    measure();
    float view = content_rect().size.x;
    float at = _stops[static_cast<std::size_t>(_caret)];
    float caret_width = static_cast<float>(theme_constant("caret_width", DEFAULT_CARET_WIDTH));
    // With a view of 100, a caret 2 wide and its stop at 150, the scroll becomes 52 and the caret
    // fills the last 2 units.
    if (at - _scroll_x > view - caret_width) _scroll_x = at - view + caret_width;
    if (at - _scroll_x < 0) _scroll_x = at;
    // After a deletion the old scroll may lie past the end of the text; this pulls it back, to 0
    // when the text fits.
    float widest = _stops.back() - view + caret_width;
    _scroll_x = std::clamp(_scroll_x, 0.0f, std::max(0.0f, widest));
}

// The width does not depend on the text, so typing never changes the size asked for.
Vec2 LineEdit::_get_minimum_size() const {
    std::shared_ptr<Font> font = theme_font();
    if (!font) font = Font::default_font();
    float line = font ? std::ceil(font->line_height(static_cast<float>(theme_font_size()))) : 0.0f;
    Vec2 need{MINIMUM_TEXT_WIDTH, line};
    if (auto box = theme_stylebox("normal")) need += box->minimum_size();
    return need;
}

void LineEdit::_draw(Canvas& canvas) {
    const Rect2 whole{{0, 0}, size()};
    if (auto box = current_box()) box->draw(canvas, whole);
    std::shared_ptr<Font> font = theme_font();
    if (!font) font = Font::default_font();
    if (!font) return;
    const int font_size = theme_font_size();
    const Rect2 inner = content_rect();
    // Must come before `_scroll_x` and `_stops` are read below: it measures if needed and settles
    // the scroll.
    keep_caret_in_view();
    const float line = font->line_height(static_cast<float>(font_size));
    const float top = inner.position.y + std::floor((inner.size.y - line) * 0.5f);
    const float baseline = top + font->ascent(static_cast<float>(font_size));
    Canvas::ClipScope clip(canvas, inner.grown(1));
    const float x0 = inner.position.x - _scroll_x;

    // Drawn before the text so that the characters lie on top of it.
    if (has_selection() && has_focus()) {
        float a = _stops[static_cast<std::size_t>(selection_from())],
              b = _stops[static_cast<std::size_t>(selection_to())];
        canvas.draw_rect({{x0 + a, top}, {b - a, line}}, theme_color("selection_color", {0.5f, 0.5f, 1, 0.4f}));
    }
    TextStyle style;
    if (_text.empty()) {
        if (!_placeholder.empty()) {
            style.color = theme_color("font_placeholder_color", {1, 1, 1, 0.5f});
            canvas.draw_text(font, font_size, {inner.position.x, baseline}, _placeholder, style);
        }
    } else {
        Color normal = theme_color("font_color", {1, 1, 1, 1});
        style.color = _editable ? normal : theme_color("font_uneditable_color", normal);
        canvas.draw_text(font, font_size, {x0, baseline}, displayed_text(), style);
    }
    if (has_focus() && _editable && _caret_shown) {
        float width = static_cast<float>(theme_constant("caret_width", DEFAULT_CARET_WIDTH));
        float at = x0 + _stops[static_cast<std::size_t>(_caret)];
        canvas.draw_rect({{std::floor(at), top}, {width, line}}, theme_color("caret_color", {1, 1, 1, 1}));
    }
}

}  // namespace engine
