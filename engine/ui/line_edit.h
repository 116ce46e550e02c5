#pragma once
// LineEdit: a one-line text field. It shows a placeholder while empty, can
// limit its length (in characters), hide what is typed (secret mode), be
// read-only, and has a caret and a selection moved by pointer and keys.
// Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste through the clipboard
// (never copying a secret); Enter announces `text_submitted`.
// Typed text arrives as text events; the field asks the platform for text
// input (the phone's keyboard) while it has focus.
// Theme (type "LineEdit"): boxes "normal", "focus", "read_only"; colours
// "font_color", "font_placeholder_color", "font_uneditable_color",
// "caret_color", "selection_color"; constant "caret_width"; font, font_size.

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine {

class LineEdit : public Control {
public:
    static constexpr const char* DEFAULT_SECRET = "\u2022";
    static constexpr double BLINK_SECONDS = 0.55;

    explicit LineEdit(std::string name = "LineEdit");

    const std::string& text() const { return _text; }
    // Replaces the text (cut to the maximum length) and puts the caret at its end.
    void set_text(std::string text);
    const std::string& placeholder() const { return _placeholder; }
    void set_placeholder(std::string text);
    // 0 means no limit.
    int max_length() const { return _max_length; }
    void set_max_length(int characters);
    bool is_secret() const { return _secret; }
    void set_secret(bool secret);
    void set_secret_character(std::string character);
    bool is_editable() const { return _editable; }
    void set_editable(bool editable);

    // Positions are character (grapheme) indices.
    int caret() const { return _caret; }
    void set_caret(int position);
    bool has_selection() const { return _anchor >= 0 && _anchor != _caret; }
    int selection_from() const { return has_selection() ? std::min(_anchor, _caret) : _caret; }
    int selection_to() const { return has_selection() ? std::max(_anchor, _caret) : _caret; }
    void select(int from, int to);
    void select_all() { select(0, length()); }
    void deselect() {
        _anchor = -1;
        queue_redraw();
    }
    std::string selected_text() const;
    int length() const { return static_cast<int>(_starts.size()) - 1; }

    // Edits as the keys would; they respect the limit and read-only.
    void insert_text(std::string_view text);
    void delete_selection();
    void copy();
    void cut();
    void paste();

    // What the field shows: the text, or the secret characters.
    std::string displayed_text() const;
    // The character index nearest to a local x.
    int caret_at(float local_x) const;

    Sink<const std::string&>& text_changed() { return _text_changed; }
    Sink<const std::string&>& text_submitted() { return _text_submitted; }

    std::string_view theme_type() const override { return "LineEdit"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _gui_input(const InputEvent& event) override;
    void _draw(Canvas& canvas) override;
    void _process(double delta) override;
    void _focus_changed(bool focused) override;
    void _theme_changed() override;

private:
    void changed();
    // Drops the selected text and leaves the caret where it began, with no
    // selection; the character index still needs `reindex`.
    void erase_selected();
    void reindex();
    void measure() const;
    bool handle_key(const InputEvent& event);
    void move_caret(int to, bool extend);
    std::string_view slice(int from, int to) const;
    std::shared_ptr<StyleBox> current_box() const;
    Rect2 content_rect() const;
    void keep_caret_in_view() const;

    std::string _text;
    std::string _placeholder;
    std::string _secret_char = DEFAULT_SECRET;
    int _max_length = 0;
    bool _secret = false;
    bool _editable = true;
    int _caret = 0;
    int _anchor = -1;
    bool _selecting = false;
    double _blink = 0;
    bool _caret_shown = true;
    std::vector<std::size_t> _starts{0};
    mutable std::vector<float> _stops;  // x of each character boundary, as displayed
    mutable bool _measured = false;
    mutable float _scroll_x = 0;
    Signal<const std::string&> _text_changed;
    Signal<const std::string&> _text_submitted;
};

}  // namespace engine
