// The game's entry point: opens the window and runs the main loop.

#include <string>

#include "audio/sfx_player.h"
#include "core/game_settings.h"
#include "engine/core/log.h"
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
    varendali::GameScenes::register_all(app.tree());
    // `--scenes` (benchmarks) opens on the first scene it names.
    const std::string first =
        options->scenes.empty() ? varendali::GameScenes::first_scene(app.tree()) : options->scenes.front();
    if (!app.tree().change_scene(first)) {
        engine::log::error("app", "no scene named " + first);
        return 2;
    }
    // The first frame shows before the sound device opens (it takes tens of
    // milliseconds); sounds asked for before then are simply not heard.
    if (!app.frame()) return app.tree().exit_code();
    // The effect player lives under the root for the whole run.
    app.tree().root().add<varendali::SfxPlayer>();
    return app.run();
}
