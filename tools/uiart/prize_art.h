#pragma once
// The prize pictures uiart draws: a gold coin, a cut diamond, an item chest
// and a costume, each on a transparent square of SIZE pixels.

#include <span>

namespace engine {
class Canvas;
}

namespace uiart {

constexpr int SIZE = 256;

struct Picture {
    const char* name;
    void (*draw)(engine::Canvas& canvas);
};

std::span<const Picture> pictures();

}  // namespace uiart
