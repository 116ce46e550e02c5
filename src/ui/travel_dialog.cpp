/*
 * Builds a modal question once, hidden, and reuses its labels and buttons for each trip. A call to
 * `ask` writes the texts and shows the dialog; a press on either button hides it and emits one of
 * two signals, which is how the answer reaches the caller. The question itself does not wait:
 * `ask` returns at once.
 */
#include "ui/travel_dialog.h"

#include "audio/audio.h"
#include "core/text.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Label;
using VT = VarendaliTheme;

TravelDialog::TravelDialog() : Control("TravelDialog") {
    set_theme(VT::create());
    set_anchors_preset(Preset::FULL_RECT);
    set_mouse_filter(MouseFilter::STOP);
    hide();
    auto& panel = VT::veiled_panel(*this, VEIL_COLOUR, "TravelPanel");
    // Only the width is fixed; the zero height lets the panel grow with a wrapped title or a
    // warning.
    panel.set_custom_minimum_size({PANEL_WIDTH, 0});
    _panel.reset(&panel);
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 14);
    auto title = VT::heading("", VT::FONT_SIZE_HEADING, VT::TRIM_BRIGHT);
    title->set_name("Title");
    title->set_horizontal_alignment(Label::Align::CENTER);
    title->set_autowrap(Label::Autowrap::WORD_SMART);
    // The column takes ownership and leaves `title` empty, so the handle is made from the
    // reference that add_child returns.
    _title.reset(&column.add_child(std::move(title)));
    auto warning = VT::text_label("", VT::FONT_SIZE_BODY, VT::DANGER);
    warning->set_name("Warning");
    warning->set_horizontal_alignment(Label::Align::CENTER);
    warning->set_autowrap(Label::Autowrap::WORD_SMART);
    warning->hide();
    _warning.reset(&column.add_child(std::move(warning)));
    auto& buttons = column.add<engine::HBoxContainer>("Buttons");
    buttons.add_theme_constant_override("separation", 16);
    buttons.set_alignment(engine::BoxContainer::Alignment::CENTER);
    auto& yes = buttons.add<Button>(Text::of("TRAVEL_YES"), "Yes");
    VT::make_primary(yes, VT::FONT_SIZE_BUTTON);
    auto& no = buttons.add<Button>(Text::of("TRAVEL_NO"), "No");
    for (Button* button : {&yes, &no}) {
        // The board is played by pointer: the dialog never steals the keyboard.
        button->set_focus_mode(FocusMode::NONE);
        button->set_custom_minimum_size(BUTTON_SIZE);
    }
    _yes.reset(&yes);
    _no.reset(&no);
    // Hidden before the signal goes out, so a listener that calls `ask` again at once does not
    // have its new question hidden.
    yes.pressed().connect(*this, [this] {
        hide();
        _confirmed.emit();
    });
    no.pressed().connect(*this, [this] {
        Audio::play("ui_back");
        hide();
        _cancelled.emit();
    });
}

void TravelDialog::ask(const std::string& destination, const std::string& warning) {
    _title->set_text(Text::fill("TRAVEL_CONFIRM", {destination}));
    _warning->set_text(warning);
    // Set on each call, so a warning from an earlier question does not linger.
    _warning->set_visible(!warning.empty());
    show();
}

}  // namespace varendali
