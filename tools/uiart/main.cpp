// uiart: draws the four prize pictures of the prize wheel with the game's
// own canvas and writes them to assets/ui (run by hand; the PNGs are
// committed). Usage: uiart [output folder], default "assets/ui".

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/gl_canvas.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_target.h"
#include "prize_art.h"

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : "assets/ui";
    if (!engine::GlContext::ensure_headless()) {
        std::fprintf(stderr, "uiart: no GL context\n");
        return 1;
    }
    std::filesystem::create_directories(out);
    auto target = engine::RenderTarget::create(uiart::SIZE, uiart::SIZE);
    if (!target) {
        std::fprintf(stderr, "uiart: no render target\n");
        return 1;
    }
    for (const uiart::Picture& picture : uiart::pictures()) {
        target->bind();
        engine::GlCanvas::clear({0, 0, 0, 0});
        engine::GlCanvas canvas;
        canvas.begin(uiart::SIZE, uiart::SIZE, true);
        picture.draw(canvas);
        canvas.end();
        std::filesystem::path file = out / (std::string(picture.name) + ".png");
        if (!target->read_pixels().save_png(file.string())) {
            std::fprintf(stderr, "uiart: cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("wrote %s\n", file.string().c_str());
    }
    return 0;
}
