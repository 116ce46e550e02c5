#pragma once
// Button: a control that is pressed by a click, a tap or (when focused) the
// Enter or Space key. It draws one of four theme boxes ("normal", "hover",
// "pressed", "disabled"), then "focus" over it while focused, then its text
// in the colour of its state and an optional icon left of the text, so no
// focus style ever hides the label.
// Child controls may fill it instead of text (children anchored across it
// count toward its minimum size); they should ignore the pointer so presses
// reach the button.
//
// A toggle button keeps its pressed state between presses and announces
// `toggled`; a disabled button takes presses but does nothing.
// A press counts on release inside the button; a press whose pointer is
// taken away (a scroll begins) or released outside does nothing.
// Theme (type "Button"): the boxes above; colours "font_color",
// "font_hover_color", "font_pressed_color", "font_hover_pressed_color",
// "font_focus_color", "font_disabled_color", "font_outline_color",
// "font_shadow_color"; constants "outline_size", "shadow_offset_x",
// "shadow_offset_y", "h_separation" (icon to text); font, font_size.

#include <memory>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace engine {

class Texture;

class Button : public Control {
public:
    enum class DrawMode { NORMAL, HOVER, PRESSED, HOVER_PRESSED, DISABLED };

    explicit Button(std::string text = {}, std::string name = "Button");

    const std::string& text() const { return _text; }
    void set_text(std::string text);
    const std::shared_ptr<Texture>& icon() const { return _icon; }
    void set_icon(std::shared_ptr<Texture> icon);
    void set_text_alignment(TextLayout::Align align);
    // Long texts are cut (with an ellipsis) to the button instead of widening it.
    void set_clip_text(bool clip);

    bool is_disabled() const { return _disabled; }
    void set_disabled(bool disabled);
    bool is_toggle_mode() const { return _toggle_mode; }
    void set_toggle_mode(bool toggle);
    // A toggle button's state; set without announcing `pressed`.
    bool is_pressed() const { return _toggled; }
    void set_pressed(bool pressed);
    // Whether a pointer holds the button down right now.
    bool is_held() const { return _held; }

    DrawMode draw_mode() const;
    // The theme box of the current state.
    std::shared_ptr<StyleBox> state_box() const;
    Color text_color() const;

    Sink<>& pressed() { return _pressed; }
    Sink<bool>& toggled() { return _toggled_signal; }
    Sink<>& button_down() { return _button_down; }
    Sink<>& button_up() { return _button_up; }

    std::string_view theme_type() const override { return "Button"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _gui_input(const InputEvent& event) override;
    void _pointer_cancelled() override;
    void _draw(Canvas& canvas) override;
    void _hover_changed(bool) override { queue_redraw(); }
    // Runs on an accepted press, before `pressed` is announced.
    virtual void _pressed_action() {}
    virtual void _disabled_changed(bool /*disabled*/) {}

private:
    void activate();
    void sync_layout() const;

    std::string _text;
    std::shared_ptr<Texture> _icon;
    mutable TextLayout _layout;
    bool _clip_text = false;
    bool _disabled = false;
    bool _toggle_mode = false;
    bool _toggled = false;
    bool _held = false;
    bool _inside = false;
    Signal<> _pressed;
    Signal<bool> _toggled_signal;
    Signal<> _button_down;
    Signal<> _button_up;
};

}  // namespace engine
