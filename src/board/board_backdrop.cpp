#include "board/board_backdrop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/ui/draw_control.h"
#include "engine/ui/texture_rect.h"

namespace varendali {

namespace {

// One pass of the grid along rows (horizontal) or columns, edges clamped;
// works on premultiplied sums so that the tint is applied once at the end.
void average_pass(const std::vector<float>& in, std::vector<float>& out, int w, int h, bool horizontal) {
    constexpr int HALF = BoardBackdrop::SAMPLES / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::array<float, 4> sum{0, 0, 0, 0};
            for (int k = -HALF; k <= HALF; ++k) {
                int sx = horizontal ? std::clamp(x + k * BoardBackdrop::SPACING, 0, w - 1) : x;
                int sy = horizontal ? y : std::clamp(y + k * BoardBackdrop::SPACING, 0, h - 1);
                const float* p = &in[(static_cast<std::size_t>(sy) * w + sx) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += p[c];
            }
            float* q = &out[(static_cast<std::size_t>(y) * w + x) * 4];
            for (int c = 0; c < 4; ++c) q[c] = sum[c] / BoardBackdrop::SAMPLES;
        }
    }
}

}  // namespace

engine::Image BoardBackdrop::blurred(const engine::Image& art, engine::Color tint) {
    const int w = art.width(), h = art.height();
    if (w <= 0 || h <= 0) return {};
    std::vector<float> a(static_cast<std::size_t>(w) * h * 4), b(a.size());
    const std::vector<std::uint8_t>& pixels = art.data();
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = pixels[i] / 255.0f;
    average_pass(a, b, w, h, true);
    average_pass(b, a, w, h, false);
    engine::Image out(w, h);
    std::vector<std::uint8_t>& target = out.data();
    const std::array<float, 4> factor{tint.r, tint.g, tint.b, tint.a};
    for (std::size_t i = 0; i < a.size(); ++i) {
        float v = std::clamp(a[i] * factor[i % 4], 0.0f, 1.0f);
        target[i] = static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
    return out;
}

BoardBackdrop::BoardBackdrop(const engine::Image& art)
    : CanvasLayer(NODE_NAME, LAYER), _texture(engine::Texture::from_image(blurred(art))) {
    _picture = &add<engine::DrawControl>("Picture");
    _picture->set_anchors_preset(engine::Control::Preset::FULL_RECT);
    _picture->set_mouse_filter(engine::Control::MouseFilter::IGNORE);
    _picture->set_draw_function([this](engine::Canvas& canvas, engine::Vec2 size) { draw(canvas, size); });
}

void BoardBackdrop::set_board_rect(engine::Rect2 board) {
    if (board == _board) return;
    _board = board;
    _picture->queue_redraw();
}

std::array<engine::Rect2, 4> BoardBackdrop::bands(engine::Vec2 window, engine::Rect2 board) {
    const float top = std::clamp(board.position.y, 0.0f, window.y);
    const float bottom = std::clamp(board.end().y, top, window.y);
    const float left = std::clamp(board.position.x, 0.0f, window.x);
    const float right = std::clamp(board.end().x, left, window.x);
    return {{
        {{0, 0}, {window.x, top}},
        {{0, bottom}, {window.x, window.y - bottom}},
        {{0, top}, {left, bottom - top}},
        {{right, top}, {window.x - right, bottom - top}},
    }};
}

void BoardBackdrop::draw(engine::Canvas& canvas, engine::Vec2 size) const {
    if (!_texture) return;
    // The picture covers the window with its aspect kept; each band shows its own part of it.
    const auto placement =
        engine::TextureRect::place(_texture->size(), size, engine::TextureRect::Stretch::KEEP_ASPECT_COVERED);
    const engine::Vec2 texels_per_pixel{placement.source.size.x / placement.rect.size.x,
                                        placement.source.size.y / placement.rect.size.y};
    auto show = [&](const engine::Rect2& band) {
        if (band.empty()) return;
        const engine::Rect2 source{
            placement.source.position + (band.position - placement.rect.position) * texels_per_pixel,
            band.size * texels_per_pixel};
        canvas.draw_texture_rect(_texture, band, {1, 1, 1, 1}, source);
    };
    if (_board.empty()) {
        show({{0, 0}, size});
        return;
    }
    for (const engine::Rect2& band : bands(size, _board)) show(band);
}

}  // namespace varendali
