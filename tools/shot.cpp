// shot: renders a named screen to a PNG without a display, so a person can
// look at it. Usage: shot <screen> <out.png> [--size WxH] [--frames N]
//        shot --list

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/app.h"
#include "engine/ui/gui.h"
#include "shot_screens.h"

namespace {
int usage() {
    std::fprintf(stderr, "usage: shot <screen> <out.png> [--size WxH] [--frames N]\n       shot --list\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& s : shot::screens()) std::printf("%-16s %s\n", s.name, s.about);
        return 0;
    }
    if (argc < 3) return usage();
    const shot::ShotScreen* screen = shot::find_screen(argv[1]);
    if (!screen) {
        std::fprintf(stderr, "shot: no screen named '%s' (try --list)\n", argv[1]);
        return 2;
    }
    // Leave out the screen's name and the output path; the rest are App options.
    std::string out = argv[2];
    argv[2] = argv[0];
    engine::AppOptions defaults;
    defaults.title = "shot";
    defaults.hidden = true;
    defaults.vsync = false;
    defaults.frames = 3;
    defaults.background = engine::Color::hex("24100a");
    auto options = engine::App::parse_args(argc - 2, argv + 2, defaults);
    if (!options) return usage();
    options->screenshot = out;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::App app(*options);
    if (!app.init()) return 1;
    app.tree().root().add_child(screen->make(engine::Gui::of(app.tree()).viewport_size()));
    return app.run();
}
