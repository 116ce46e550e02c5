#pragma once
// ActionButton is the forest's round button at the bottom right: its label
// names the action in reach (open a chest, talk, fight) and it announces
// `pressed` on a completed press only while an action is set. It draws the
// theme's "action_plate" art, or a dark disc with a gold ring without it.
//
// A press (a finger or the left button) captures that pointer, so the
// release reaches the button wherever it happens; hiding the button while
// held lets it go without announcing anything.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Label;
}

namespace varendali {

class ActionButton : public engine::Control {
public:
    static constexpr float IDLE_ALPHA = 0.22f;
    static constexpr float READY_ALPHA = 0.5f;
    static constexpr float HELD_ALPHA = 0.75f;
    static constexpr float RING_WIDTH = 4.0f;
    static constexpr float LABEL_INSET = 14.0f;

    ActionButton();

    // The action's label, "" for none; redraws only when it changes.
    void set_action(const std::string& label);
    bool has_action() const { return !_text.empty(); }
    const std::string& action() const { return _text; }
    bool is_held() const { return _held; }
    engine::Sink<>& pressed() { return _pressed; }
    // Redraws asked for so far (a label set to the same text again asks for none).
    int redraws() const { return _redraws; }

protected:
    void _gui_input(const engine::InputEvent& event) override;
    void _draw(engine::Canvas& canvas) override;
    void _visibility_changed() override;
    void _pointer_cancelled() override;

private:
    void set_held(bool held);

    engine::Weak<engine::Label> _label;
    std::string _text;
    bool _held = false;
    int _held_finger = -2;  // the finger that pressed, -1 for the mouse
    int _redraws = 0;
    engine::Signal<> _pressed;
};

}  // namespace varendali
