// The game's entry point: opens the window and runs the main loop.

#include "audio/sfx_player.h"
#include "engine/core/math.h"
#include "engine/platform/app.h"

int main(int argc, char** argv) {
    engine::AppOptions defaults;
    // The darkest wood of the interface palette, shown behind every screen.
    defaults.background = engine::Color::hex("24100a");
    auto options = engine::App::parse_args(argc, argv, defaults);
    if (!options) return 2;
    engine::App app(*options);
    if (!app.init()) return 1;
    // The effect player lives under the root for the whole run.
    app.tree().root().add<varendali::SfxPlayer>();
    return app.run();
}
