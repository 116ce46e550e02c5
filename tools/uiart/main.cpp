// uiart: draws the prize wheel's pictures (the four prizes, the rim, the
// pointer and the spin button plate) with the game's own canvas and writes
// them to assets/ui, and paints the town visit's two backdrops into
// assets/backdrops (run by hand; the PNGs are committed).
// Usage: uiart [ui folder] [backdrops folder], by default "assets/ui" and
// "assets/backdrops".

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/gl_canvas.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_target.h"
#include "prize_art.h"
#include "scene_art.h"

namespace {

bool write(const uiart::Picture& picture, const std::filesystem::path& out) {
    auto target = engine::RenderTarget::create(picture.width, picture.height);
    if (!target) {
        std::fprintf(stderr, "uiart: no render target\n");
        return false;
    }
    target->bind();
    engine::GlCanvas::clear({0, 0, 0, 0});
    engine::GlCanvas canvas;
    canvas.begin(picture.width, picture.height, true);
    picture.draw(canvas);
    canvas.end();
    std::filesystem::path file = out / (std::string(picture.name) + ".png");
    if (!target->read_pixels().save_png(file.string())) {
        std::fprintf(stderr, "uiart: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("wrote %s\n", file.string().c_str());
    return true;
}

// A backdrop is softened after painting, so its shapes read as a scene behind the talk.
bool write(const uiart::Scene& scene, const std::filesystem::path& out) {
    auto target = engine::RenderTarget::create(scene.width, scene.height);
    if (!target) {
        std::fprintf(stderr, "uiart: no render target\n");
        return false;
    }
    target->bind();
    engine::GlCanvas::clear({0, 0, 0, 1});
    engine::GlCanvas canvas;
    canvas.begin(scene.width, scene.height, true);
    scene.draw(canvas);
    canvas.end();
    std::filesystem::path file = out / (std::string(scene.name) + ".png");
    if (!target->read_pixels().blurred(scene.blur).save_png(file.string())) {
        std::fprintf(stderr, "uiart: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("wrote %s\n", file.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : "assets/ui";
    std::filesystem::path backdrops = argc > 2 ? argv[2] : "assets/backdrops";
    if (!engine::GlContext::ensure_headless()) {
        std::fprintf(stderr, "uiart: no GL context\n");
        return 1;
    }
    std::filesystem::create_directories(out);
    std::filesystem::create_directories(backdrops);
    for (auto list : {uiart::pictures(), uiart::wheel_pictures()})
        for (const uiart::Picture& picture : list)
            if (!write(picture, out)) return 1;
    for (const uiart::Scene& scene : uiart::scenes())
        if (!write(scene, backdrops)) return 1;
    return 0;
}
