#pragma once
// TitleScreen is the root of the title scene, the first screen of the app:
// it applies the saved language (or the system's), asks for one on the
// first run with the language picker, and then offers Play, which goes on
// to the lobby scene, and Quit.
//
// Lifetime: the picker lives until it announces a choice and is freed at
// the end of that frame; the menu is built once, after it (or at once when
// a language was chosen in an earlier run).

#include "engine/core/object.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
}

namespace varendali {

class LanguagePicker;

class TitleScreen : public engine::Control {
public:
    static constexpr const char* LOBBY_SCENE = "lobby";
    // Where Play goes in a build without a lobby scene.
    static constexpr const char* BOARD_SCENE = "board";
    static constexpr float BUTTON_WIDTH = 300;
    static constexpr float BUTTON_HEIGHT = 76;
    static constexpr int LOGO_SIZE = 64;
    static constexpr float GAP = 8;

    TitleScreen();

    // Null until the menu is built.
    engine::Button* play_button() const { return _play.get(); }
    engine::Button* quit_button() const { return _quit.get(); }
    LanguagePicker* picker() const { return _picker.get(); }

protected:
    void _ready() override;

private:
    void ask_language();
    void build_menu();
    void play();
    void quit();

    engine::Weak<LanguagePicker> _picker;
    engine::Weak<engine::Button> _play;
    engine::Weak<engine::Button> _quit;
};

}  // namespace varendali
