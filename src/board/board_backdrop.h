#pragma once
// BoardBackdrop is the blurred, darkened copy of the map that lies behind
// the board (layer -1) and fills the window where the board, fitted with
// its aspect kept, leaves bands free. The blur is made once, the first time
// a band shows (where the board fills the window it never is); every frame
// draws one picture, and only into the bands the board leaves uncovered
// (the board hides the rest anyway). The map's own edge runs on, mirrored,
// a little way into each band and fades out there, so the board blends into
// the blur instead of ending at a hard seam.

#include <array>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_layer.h"

namespace engine {
class Canvas;
class DrawControl;
class Texture;
}  // namespace engine

namespace varendali {

class BoardBackdrop : public engine::CanvasLayer {
public:
    static constexpr const char* NODE_NAME = "Backdrop";
    static constexpr int LAYER = -1;
    static constexpr engine::Color TINT{0.42f, 0.38f, 0.36f, 1};
    // Each pixel averages a grid of SAMPLES x SAMPLES texels, SPACING apart.
    static constexpr int SAMPLES = 5;
    static constexpr int SPACING = 5;
    // How far (in window units) the map's mirrored edge runs into a band, in how many steps.
    static constexpr float FADE_WIDTH = 72;
    static constexpr int FADE_STEPS = 12;

    // The art to blur comes from `art`, asked once, when a band first shows;
    // `map` is the board's own map texture, whose edges fade into the bands.
    explicit BoardBackdrop(std::function<engine::Image()> art, std::shared_ptr<engine::Texture> map = {});

    // The art blurred over the sample grid and multiplied by the tint.
    static engine::Image blurred(const engine::Image& art, engine::Color tint = TINT);

    // Where the board lies on screen; empty (the default) draws the whole window.
    void set_board_rect(engine::Rect2 board);
    // The parts of a window that a board rectangle leaves free: top, bottom,
    // left and right, each empty when there is no such band.
    static std::array<engine::Rect2, 4> bands(engine::Vec2 window, engine::Rect2 board);

    engine::DrawControl& picture() const { return *_picture; }
    // The blurred picture, made on the first call.
    const std::shared_ptr<engine::Texture>& texture();

private:
    void draw(engine::Canvas& canvas, engine::Vec2 size);
    void draw_fades(engine::Canvas& canvas, engine::Vec2 size) const;

    std::function<engine::Image()> _art;
    std::shared_ptr<engine::Texture> _edge;  // the board's own map, for the fades
    std::shared_ptr<engine::Texture> _texture;
    engine::DrawControl* _picture = nullptr;
    engine::Rect2 _board;
};

}  // namespace varendali
