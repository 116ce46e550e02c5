#pragma once
// TravelDialog is the board HUD's travel confirmation: a veil over the whole
// window and a centred panel asking whether to travel to a destination,
// with an optional warning (another player stands there) and yes / no
// buttons. It starts hidden; `ask` shows it, either button hides it again
// and announces the answer.
//
// It covers the board on purpose while it asks (the veil takes the
// pointer), so taps never reach nodes behind it.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
}  // namespace engine

namespace varendali {

class TravelDialog : public engine::Control {
public:
    static constexpr float PANEL_WIDTH = 560;
    static constexpr engine::Vec2 BUTTON_SIZE{200, 72};
    static constexpr engine::Color VEIL_COLOUR = engine::Color::rgb8(0x05, 0x08, 0x0d).with_alpha(0.55f);

    TravelDialog();

    // Shows the question for `destination`; an empty warning hides the warning line.
    void ask(const std::string& destination, const std::string& warning);
    bool is_asking() const { return is_visible(); }

    engine::PanelContainer& panel() const { return *_panel; }
    engine::Label& title() const { return *_title; }
    engine::Label& warning() const { return *_warning; }
    engine::Button& yes() const { return *_yes; }
    engine::Button& no() const { return *_no; }

    // After "yes" (the dialog has hidden) and after "no" ("ui_back" played, hidden).
    engine::Sink<>& confirmed() { return _confirmed; }
    engine::Sink<>& cancelled() { return _cancelled; }

private:
    engine::Weak<engine::PanelContainer> _panel;
    engine::Weak<engine::Label> _title;
    engine::Weak<engine::Label> _warning;
    engine::Weak<engine::Button> _yes;
    engine::Weak<engine::Button> _no;
    engine::Signal<> _confirmed;
    engine::Signal<> _cancelled;
};

}  // namespace varendali
