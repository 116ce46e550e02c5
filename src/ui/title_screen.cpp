/*
 * Runs the opening screen: it restores the saved language, asks for one if none was ever chosen,
 * and then builds the menu that leads into the game or out of it. Both routes end in build_menu(),
 * which reads its texts as it creates the controls, so the language has to be settled before it
 * runs.
 */
#include "ui/title_screen.h"

#include "audio/audio.h"
#include "core/game_settings.h"
#include "core/text.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "ui/game_logo.h"
#include "ui/language_picker.h"
#include "ui/menu_backdrop.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

TitleScreen::TitleScreen() : Control("TitleScreen") {
    set_anchors_preset(Preset::FULL_RECT);
    set_theme(VT::create());
}

// The saved locale is applied before any text is fetched. The backdrop is added first, ahead of
// the picker or the menu.
void TitleScreen::_ready() {
    GameSettings::apply_saved_locale();
    add<MenuBackdrop>(MenuBackdrop::Veil::FLAT);
    if (GameSettings::has_chosen_locale())
        build_menu();
    else
        ask_language();
}

void TitleScreen::ask_language() {
    auto& centre = add<engine::CenterContainer>("PickerCentre");
    centre.set_anchors_preset(Preset::FULL_RECT);
    centre.set_mouse_filter(MouseFilter::IGNORE);
    auto& picker = centre.add<LanguagePicker>();
    _picker = &picker;
    // The capture refers to the node itself, not to a local, so it stays valid after this function
    // returns. The container is queued for deletion rather than deleted on the spot, because the
    // picker inside it is still sending the signal that runs this code.
    picker.chosen().connect(*this, [this, &centre](const std::string&) {
        centre.queue_free();
        build_menu();
    });
}

void TitleScreen::build_menu() {
    // _play doubles as the sign that the menu exists, so a repeated choice does not build a second
    // one.
    if (_play) return;
    auto& centre = add<engine::CenterContainer>("Menu");
    centre.set_anchors_preset(Preset::FULL_RECT);
    centre.set_mouse_filter(MouseFilter::IGNORE);
    auto& column = centre.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 14);
    column.add<GameLogo>(GameLogo::Layout::STACKED, LOGO_SIZE).set_h_size_flags(SIZE_SHRINK_CENTER);
    auto subtitle = VT::text_label(Text::of("TITLE_SUBTITLE"), VT::FONT_SIZE_BODY, VT::PARCHMENT_DIM);
    subtitle->set_name("Subtitle");
    subtitle->set_horizontal_alignment(Label::Align::CENTER);
    column.add_child(std::move(subtitle));
    column.add<Control>("Gap").set_custom_minimum_size({0, GAP});

    auto& play_button = column.add<engine::Button>(Text::of("TITLE_PLAY"), "Play");
    VT::make_primary(play_button, VT::FONT_SIZE_HEADING);
    auto& quit_button = column.add<engine::Button>(Text::of("TITLE_QUIT"), "Quit");
    quit_button.add_theme_font_size_override("font_size", VT::FONT_SIZE_BUTTON);
    for (engine::Button* button : {&play_button, &quit_button}) {
        button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
        button->set_h_size_flags(SIZE_SHRINK_CENTER);
        button->set_focus_mode(FocusMode::ALL);
    }
    play_button.pressed().connect(*this, [this] { play(); });
    quit_button.pressed().connect(*this, [this] { quit(); });
    _play = &play_button;
    _quit = &quit_button;

    auto hint = VT::text_label(Text::of("TITLE_HOTSEAT"), VT::FONT_SIZE_LABEL, VT::PARCHMENT_DIM);
    hint->set_name("Hint");
    hint->set_horizontal_alignment(Label::Align::CENTER);
    column.add_child(std::move(hint));
}

void TitleScreen::play() {
    Audio::play("ui_confirm");
    engine::SceneTree* scenes = tree();
    if (!scenes) return;
    // Goes to the lobby when that scene is registered, otherwise straight to the board.
    scenes->change_scene(scenes->has_scene(LOBBY_SCENE) ? LOBBY_SCENE : BOARD_SCENE);
}

// Ends with exit code 0; outside a scene tree it does nothing.
void TitleScreen::quit() {
    if (engine::SceneTree* scenes = tree()) scenes->quit(0);
}

}  // namespace varendali
