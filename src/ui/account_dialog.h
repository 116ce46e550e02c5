#pragma once
// AccountDialog is the frame of the lobby's account menu and its dialogs:
// a veil over the whole lobby that takes every press, and on it a centred
// panel with a prompt, then notes, actions, fields and a confirm row.
//
// A dialog's request runs as a flow owned by the dialog: closing it (Cancel,
// or the lobby reloading) ends the flow, so a late reply never writes into
// a dialog that is gone. While a request runs the confirm button is
// disabled, so it cannot be sent twice.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
class Label;
class LineEdit;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class AccountDialog : public engine::Control {
public:
    static constexpr float LEAST_WIDTH = 560;
    static constexpr float VEIL_ALPHA = 0.8f;
    static constexpr float GAP = 14;
    static constexpr float FIELD_HEIGHT = 64;

    // `name` begins with "Veil" so the lobby knows something covers it.
    AccountDialog(std::string name, std::string prompt);

    engine::Label& add_note(std::string text);
    engine::Button& add_action(std::string text, std::string name);
    engine::LineEdit& add_field(std::string placeholder, bool secret);
    engine::Label& add_caption(std::string text);
    void add_separator();
    engine::Control& add_row(std::string name);
    // The status line and the confirm and cancel buttons; cancel closes.
    engine::Button& add_confirm_row(std::string confirm_text);

    engine::Label& prompt() const { return *_prompt; }
    engine::Label* status_line() const { return _status.get(); }
    engine::Button* confirm_button() const { return _confirm.get(); }
    engine::LineEdit* first_field() const { return _first_field.get(); }
    void set_status(std::string text);
    // Removes the veil and everything on it at the end of the frame.
    void close();

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    engine::Weak<engine::VBoxContainer> _column;
    engine::Weak<engine::Label> _prompt;
    engine::Weak<engine::Label> _status;
    engine::Weak<engine::Button> _confirm;
    engine::Weak<engine::LineEdit> _first_field;
};

}  // namespace varendali
