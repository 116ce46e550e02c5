#pragma once
// BoardBackdrop is the blurred, darkened copy of the map that lies behind
// the board (layer -1) and fills the window where the board, fitted with
// its aspect kept, leaves bands free. The blur is made once, when the
// backdrop is made; every frame draws one picture.

#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_layer.h"

namespace engine {
class TextureRect;
}

namespace varendali {

class BoardBackdrop : public engine::CanvasLayer {
public:
    static constexpr const char* NODE_NAME = "Backdrop";
    static constexpr int LAYER = -1;
    static constexpr engine::Color TINT{0.42f, 0.38f, 0.36f, 1};
    // Each pixel averages a grid of SAMPLES x SAMPLES texels, SPACING apart.
    static constexpr int SAMPLES = 5;
    static constexpr int SPACING = 5;

    explicit BoardBackdrop(const engine::Image& art);

    // The art blurred over the sample grid and multiplied by the tint.
    static engine::Image blurred(const engine::Image& art, engine::Color tint = TINT);

    engine::TextureRect& picture() const { return *_picture; }

private:
    engine::TextureRect* _picture = nullptr;
};

}  // namespace varendali
