#pragma once
// The backdrops uiart paints for the town visit: a market street at dusk
// and a shop's interior, soft shapes in the game's palette, no words.

#include <span>

namespace engine {
class Canvas;
}

namespace uiart {

struct Scene {
    const char* name;
    int width, height;
    // How far the finished picture is softened, in pixels.
    float blur;
    void (*draw)(engine::Canvas& canvas);
};

std::span<const Scene> scenes();

}  // namespace uiart
