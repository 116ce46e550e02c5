// The game's entry point: opens the window and runs the main loop.

#include "audio/sfx_player.h"
#include "core/game_settings.h"
#include "engine/core/math.h"
#include "engine/platform/app.h"
#include "scenes/game_scenes.h"

int main(int argc, char** argv) {
    engine::AppOptions defaults;
    // The darkest wood of the interface palette, shown behind every screen.
    defaults.background = engine::Color::hex("24100a");
    auto options = engine::App::parse_args(argc, argv, defaults);
    if (!options) return 2;
    engine::App app(*options);
    if (!app.init()) return 1;
    varendali::GameSettings::apply_saved_locale();
    // The effect player lives under the root for the whole run.
    app.tree().root().add<varendali::SfxPlayer>();
    varendali::GameScenes::register_all(app.tree());
    app.tree().change_scene(varendali::GameScenes::first_scene(app.tree()));
    return app.run();
}
