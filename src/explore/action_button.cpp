/*
 * Runs a press-and-release control from two states: the action text and whether a pointer holds
 * it. set_action changes the first; input, hiding and a cancelled pointer change the second
 * through set_held, and both ask for a redraw only on a real change. The signal has one source, a
 * release by the pointer that pressed, and the text is checked at that moment, not at the press.
 */
#include "explore/action_button.h"

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/ui/label.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::InputEvent;
using engine::Vec2;

ActionButton::ActionButton() : Control("ActionButton") {
    set_mouse_filter(MouseFilter::STOP);
    auto label = VarendaliTheme::text_label("", VarendaliTheme::FONT_SIZE_LABEL + 2, VarendaliTheme::PARCHMENT);
    label->add_theme_font_override("font", VarendaliTheme::heading_font());
    label->add_theme_constant_override("outline_size", 6);
    label->add_theme_color_override("font_outline_color", {0, 0, 0, 0.8f});
    label->set_horizontal_alignment(engine::Label::Align::CENTER);
    label->set_vertical_alignment(engine::Label::VAlign::CENTER);
    label->set_autowrap(engine::Label::Autowrap::WORD);
    label->set_mouse_filter(MouseFilter::IGNORE);
    label->set_anchors_preset(Preset::FULL_RECT);
    label->set_offset(SIDE_LEFT, LABEL_INSET);
    label->set_offset(SIDE_TOP, LABEL_INSET);
    label->set_offset(SIDE_RIGHT, -LABEL_INSET);
    label->set_offset(SIDE_BOTTOM, -LABEL_INSET);
    // Starts transparent to match the empty _text: set_action("") returns early on an unchanged
    // text and would not hide it.
    label->set_modulate({1, 1, 1, 0});
    _label = engine::Weak<engine::Label>(label.get());
    add_child(std::move(label));
}

void ActionButton::set_action(const std::string& label) {
    if (label == _text) return;
    _text = label;
    if (engine::Label* l = _label.get()) {
        l->set_text(label);
        l->set_modulate({1, 1, 1, label.empty() ? 0.0f : 1.0f});
    }
    ++_redraws;
    queue_redraw();
}

void ActionButton::_gui_input(const InputEvent& event) {
    if (!event.is_press_or_release() || !event.is_primary()) return;
    const int finger = event.type == InputEvent::Type::TOUCH ? event.finger_index : -1;
    if (event.pressed) {
        // A second finger pressed during a hold does not take over; the first one's release still
        // completes the press.
        if (!_held) _held_finger = finger;
        set_held(true);
    } else if (_held && finger == _held_finger) {
        // Lets go before the signal, so its handlers already see is_held() as false.
        set_held(false);
        if (has_action()) _pressed.emit();
    }
    accept_event();
}

void ActionButton::set_held(bool held) {
    // The mouse uses -1, so -2 stands for no pointer.
    if (!held) _held_finger = -2;
    if (held == _held) return;
    _held = held;
    ++_redraws;
    queue_redraw();
}

void ActionButton::_visibility_changed() {
    Control::_visibility_changed();
    if (!is_visible_in_tree()) set_held(false);
}

void ActionButton::_pointer_cancelled() { set_held(false); }

void ActionButton::_draw(engine::Canvas& canvas) {
    const float r = std::min(size().x, size().y) * 0.5f;
    const Vec2 centre = size() * 0.5f;
    if (const auto plate = VarendaliTheme::texture("action_plate")) {
        engine::Color tint = _held ? engine::Color{0.78f, 0.82f, 0.76f, 1} : engine::Color{1, 1, 1, 1};
        if (!has_action()) tint.a = 0.4f;
        canvas.draw_texture_rect(plate, {centre - Vec2{r, r}, {2 * r, 2 * r}}, tint);
        return;
    }
    const float a = !has_action() ? IDLE_ALPHA : (_held ? HELD_ALPHA : READY_ALPHA);
    canvas.draw_circle(centre, r, {0.08f, 0.05f, 0.03f, 0.7f * a});
    // The radius given is the middle of the stroke: at a size of 170, r is 85 and the ring covers
    // 81 to 85, staying within the disc.
    canvas.draw_arc(centre, r - RING_WIDTH * 0.5f, 0, static_cast<float>(engine::TAU),
                    VarendaliTheme::TRIM_BRIGHT.with_alpha(a + 0.15f), RING_WIDTH);
}

}  // namespace varendali
