/*
 * Builds a column of logo, prompts and buttons once the panel enters the tree; each button hands
 * its locale code to choose, which stores it and then signals it.
 */
#include "ui/language_picker.h"

#include "core/game_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "ui/game_logo.h"
#include "ui/varendali_theme.h"

namespace varendali {

LanguagePicker::LanguagePicker() : PanelContainer("LanguagePicker") { set_theme(VarendaliTheme::create()); }

void LanguagePicker::_ready() {
    auto& column = add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", GAP);
    auto& logo = column.add<GameLogo>(GameLogo::Layout::STACKED, LOGO_SIZE);
    logo.set_h_size_flags(SIZE_SHRINK_CENTER);
    auto english = VarendaliTheme::heading("Choose your language", PROMPT_SIZE, VarendaliTheme::TRIM_BRIGHT);
    english->set_horizontal_alignment(engine::Label::Align::CENTER);
    column.add_child(std::move(english));
    auto indonesian = VarendaliTheme::heading("Pilih bahasa", 44, VarendaliTheme::PARCHMENT);
    indonesian->set_horizontal_alignment(engine::Label::Align::CENTER);
    column.add_child(std::move(indonesian));
    add_choice(column, "English", "en");
    add_choice(column, "Bahasa Indonesia", "id");
}

// The locale also names the node, such as "Choice_id", so each choice needs its own code.
void LanguagePicker::add_choice(engine::Node& column, const char* text, const char* locale) {
    auto& button = column.add<engine::Button>(text, std::string("Choice_") + locale);
    button.set_custom_minimum_size(BUTTON_SIZE);
    button.add_theme_font_size_override("font_size", CHOICE_SIZE);
    button.set_h_size_flags(SIZE_SHRINK_CENTER);
    // The handler keeps its own string, so it does not depend on how long the caller's pointer
    // lives.
    std::string code = locale;
    button.pressed().connect(*this, [this, code] { choose(code); });
}

void LanguagePicker::choose(const std::string& locale) {
    // The setting is written before the signal, so listeners already run with the new locale in
    // place.
    GameSettings::set_locale(locale);
    _chosen.emit(locale);
}

}  // namespace varendali
