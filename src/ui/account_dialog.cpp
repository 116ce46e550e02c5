/*
 * Builds a modal panel from the top down: the constructor makes the veil, panel and prompt, and
 * each add method appends to the same column, so the order of calls is the order on screen. The
 * dialog keeps only weak references to the parts it needs again, since the node tree owns them.
 * Focus is given to the first field when the dialog is ready, and leaving the tree wipes the
 * secret fields.
 */
#include "ui/account_dialog.h"

#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/separator.h"
#include "engine/ui/v_box_container.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Label;
using VT = VarendaliTheme;

AccountDialog::AccountDialog(std::string name, std::string prompt) : Control(std::move(name)) {
    set_anchors_preset(Preset::FULL_RECT);
    set_mouse_filter(MouseFilter::STOP);
    set_theme(VT::create());
    auto& veil = add<engine::ColorRect>(engine::Color{0.02f, 0.01f, 0.0f, VEIL_ALPHA}, "Shade");
    veil.set_anchors_preset(Preset::FULL_RECT);
    veil.set_mouse_filter(MouseFilter::STOP);
    auto& centre = add<engine::CenterContainer>("Centre");
    centre.set_anchors_preset(Preset::FULL_RECT);
    // The centring container also fills the screen; ignoring the mouse lets presses beside the
    // panel fall to the veil, which stops them.
    centre.set_mouse_filter(MouseFilter::IGNORE);
    auto& panel = centre.add<engine::PanelContainer>("Panel");
    panel.set_custom_minimum_size({LEAST_WIDTH, 0});
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", static_cast<int>(GAP));
    _column = &column;
    auto heading = VT::heading(std::move(prompt), VT::FONT_SIZE_BUTTON, VT::PARCHMENT);
    heading->set_name("Prompt");
    heading->set_autowrap(Label::Autowrap::WORD_SMART);
    heading->set_horizontal_alignment(Label::Align::CENTER);
    // A wrapping label needs a width to wrap at: here 560 - 40 = 520.
    heading->set_custom_minimum_size({LEAST_WIDTH - 40, 0});
    _prompt = static_cast<Label*>(&column.add_child(std::move(heading)));
}

void AccountDialog::_ready() {
    // Fields must be added before this runs, or none of them gets the focus. A dialog without
    // fields leaves the focus as it is.
    if (_first_field) _first_field->grab_focus();
}

void AccountDialog::_exit_tree() {
    // What was typed into a password field does not outlive the dialog.
    std::function<void(engine::Node&)> wipe = [&](engine::Node& at) {
        // Only fields marked secret are emptied, so a typed username stays. The walk covers the
        // whole subtree, so fields placed inside rows are reached as well.
        if (auto* field = dynamic_cast<engine::LineEdit*>(&at); field && field->is_secret()) field->set_text("");
        for (const auto& child : at.children()) wipe(*child);
    };
    wipe(*this);
    Control::_exit_tree();
}

Label& AccountDialog::add_note(std::string text) {
    auto note = VT::text_label(std::move(text), VT::FONT_SIZE_LABEL, VT::PARCHMENT_DIM);
    note->set_name("Note");
    note->set_autowrap(Label::Autowrap::WORD_SMART);
    note->set_custom_minimum_size({LEAST_WIDTH - 40, 0});
    return _column->add_child(std::move(note));
}

Label& AccountDialog::add_caption(std::string text) {
    auto caption = VT::text_label(std::move(text), VT::FONT_SIZE_LABEL, VT::TRIM);
    caption->set_name("Caption");
    return _column->add_child(std::move(caption));
}

engine::Button& AccountDialog::add_action(std::string text, std::string name) {
    auto& button = _column->add<engine::Button>(std::move(text), std::move(name));
    button.set_custom_minimum_size({0, 56});
    return button;
}

engine::LineEdit& AccountDialog::add_field(std::string placeholder, bool secret) {
    auto& field = _column->add<engine::LineEdit>(secret ? "Password" : "Username");
    field.set_placeholder(std::move(placeholder));
    field.set_secret(secret);
    field.set_custom_minimum_size({0, FIELD_HEIGHT});
    // The first field added keeps this place, whether it is secret or not.
    if (!_first_field) _first_field = &field;
    return field;
}

void AccountDialog::add_separator() { _column->add<engine::Separator>(); }

engine::Control& AccountDialog::add_row(std::string name) {
    auto& row = _column->add<engine::HBoxContainer>(std::move(name));
    row.add_theme_constant_override("separation", 12);
    return row;
}

// Call this after the other add methods, as the status line and buttons land at the column's end.
// Cancel is connected here, but the returned confirm button does nothing until the caller connects
// it.
engine::Button& AccountDialog::add_confirm_row(std::string confirm_text) {
    auto status = VT::text_label("", VT::FONT_SIZE_LABEL, VT::DANGER);
    status->set_name("Status");
    status->set_autowrap(Label::Autowrap::WORD_SMART);
    status->set_custom_minimum_size({LEAST_WIDTH - 40, 0});
    _status = static_cast<Label*>(&_column->add_child(std::move(status)));
    engine::Control& row = add_row("ConfirmRow");
    auto& confirm = row.add<engine::Button>(std::move(confirm_text), "Confirm");
    auto& cancel = row.add<engine::Button>(Text::of("COMMON_CANCEL"), "Cancel");
    for (engine::Button* button : {&confirm, &cancel}) {
        button->set_h_size_flags(SIZE_EXPAND_FILL);
        button->set_custom_minimum_size({0, 60});
    }
    cancel.pressed().connect(*this, [this] { close(); });
    _confirm = &confirm;
    return confirm;
}

void AccountDialog::set_status(std::string text) {
    // Without a confirm row there is no status line, and the text is dropped silently.
    if (_status) _status->set_text(std::move(text));
}

// Hiding takes effect at once, while the deletion is deferred: Cancel calls this from its own
// press handler, and freeing the dialog there would destroy the button while its signal is still
// running.
void AccountDialog::close() {
    hide();
    queue_free();
}

}  // namespace varendali
