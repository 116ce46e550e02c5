#pragma once
// The pictures uiart draws on transparent ground: the four prize pictures
// (a gold coin, a cut diamond, an item chest and a costume, squares of
// SIZE pixels) and the prize wheel's rim, pointer and spin button plate.

#include <span>

namespace engine {
class Canvas;
}

namespace uiart {

constexpr int SIZE = 256;

struct Picture {
    const char* name;
    void (*draw)(engine::Canvas& canvas);
    int width = SIZE;
    int height = SIZE;
};

std::span<const Picture> pictures();
// The prize wheel's pictures (wheel_art.cpp).
std::span<const Picture> wheel_pictures();

}  // namespace uiart
