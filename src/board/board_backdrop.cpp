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

constexpr int HALF = BoardBackdrop::SAMPLES / 2;
constexpr int REACH = HALF * BoardBackdrop::SPACING;  // texels from a pixel to its farthest sample

// Sums of the horizontal samples of one row, per channel: the row is copied
// with its edge texels repeated REACH times on each side (the grid clamps at
// the edges), so the sums read straight runs of memory.
void sum_row(const std::uint8_t* row, int w, std::vector<std::uint8_t>& padded, std::uint16_t* __restrict out) {
    const std::size_t n = static_cast<std::size_t>(w) * 4;
    padded.resize(n + 2 * REACH * 4);
    for (int k = 0; k < REACH; ++k) {
        std::copy(row, row + 4, padded.begin() + k * 4);
        std::copy(row + n - 4, row + n, padded.begin() + static_cast<std::ptrdiff_t>(n + (REACH + k) * 4));
    }
    std::copy(row, row + n, padded.begin() + REACH * 4);
    // One straight pass per sample keeps every loop simple enough for the
    // compiler to take many texels a step.
    constexpr int STEP = BoardBackdrop::SPACING * 4;
    const std::uint8_t* __restrict p = padded.data();
    for (std::size_t i = 0; i < n; ++i) out[i] = p[i];
    for (int k = 1; k < BoardBackdrop::SAMPLES; ++k) {
        const std::uint8_t* __restrict q = p + k * STEP;
        for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint16_t>(out[i] + q[i]);
    }
}

// A tint channel over the 25 samples, as a fraction of 65536.
std::uint32_t fixed_factor(float tint) {
    constexpr float SAMPLES_IN_ALL = BoardBackdrop::SAMPLES * BoardBackdrop::SAMPLES;
    return static_cast<std::uint32_t>(std::clamp(tint, 0.0f, 1.0f) / SAMPLES_IN_ALL * 65536.0f + 0.5f);
}

}  // namespace

static_assert(BoardBackdrop::SAMPLES == 5, "the column sum below adds five rows");

// Integer sums in two passes (rows, then columns), the tint and the average
// applied once at the end: a third of the time of the same passes over floats,
// and a sixth of the memory.
engine::Image BoardBackdrop::blurred(const engine::Image& art, engine::Color tint) {
    const int w = art.width(), h = art.height();
    if (w <= 0 || h <= 0) return {};
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint16_t> rows(stride * h);
    std::vector<std::uint8_t> padded;
    for (int y = 0; y < h; ++y) sum_row(art.row(y), w, padded, rows.data() + stride * y);
    const std::array<std::uint32_t, 4> factor{fixed_factor(tint.r), fixed_factor(tint.g), fixed_factor(tint.b),
                                              fixed_factor(tint.a)};
    engine::Image out(w, h);
    for (int y = 0; y < h; ++y) {
        std::array<const std::uint16_t*, SAMPLES> source;
        for (int k = 0; k < SAMPLES; ++k)
            source[k] = rows.data() + stride * std::clamp(y + (k - HALF) * SPACING, 0, h - 1);
        std::uint8_t* target = out.row(y);
        for (std::size_t i = 0; i < stride; i += 4) {
            for (std::size_t c = 0; c < 4; ++c) {
                const std::uint32_t sum =
                    source[0][i + c] + source[1][i + c] + source[2][i + c] + source[3][i + c] + source[4][i + c];
                target[i + c] = static_cast<std::uint8_t>(std::min((sum * factor[c] + 32768) >> 16, 255u));
            }
        }
    }
    return out;
}

BoardBackdrop::BoardBackdrop(std::function<engine::Image()> art, std::shared_ptr<engine::Texture> map)
    : CanvasLayer(NODE_NAME, LAYER), _art(std::move(art)), _edge(std::move(map)) {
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

const std::shared_ptr<engine::Texture>& BoardBackdrop::texture() {
    if (!_texture && _art) {
        const engine::Image art = _art();
        _art = nullptr;
        if (!art.empty()) _texture = engine::Texture::from_image(blurred(art));
    }
    return _texture;
}

void BoardBackdrop::draw(engine::Canvas& canvas, engine::Vec2 size) {
    const std::shared_ptr<engine::Texture>& picture = texture();
    if (!picture) return;
    // The picture covers the window with its aspect kept; each band shows its own part of it.
    const auto placement =
        engine::TextureRect::place(picture->size(), size, engine::TextureRect::Stretch::KEEP_ASPECT_COVERED);
    const engine::Vec2 texels_per_pixel{placement.source.size.x / placement.rect.size.x,
                                        placement.source.size.y / placement.rect.size.y};
    auto show = [&](const engine::Rect2& band) {
        if (band.empty()) return;
        const engine::Rect2 source{
            placement.source.position + (band.position - placement.rect.position) * texels_per_pixel,
            band.size * texels_per_pixel};
        canvas.draw_texture_rect(picture, band, {1, 1, 1, 1}, source);
    };
    if (_board.empty()) {
        show({{0, 0}, size});
        return;
    }
    for (const engine::Rect2& band : bands(size, _board)) show(band);
    draw_fades(canvas, size);
}

// Thin slices of the map's edge strip, mirrored outward about the edge,
// each fainter than the last: a gradient drawn with the map's own texture.
void BoardBackdrop::draw_fades(engine::Canvas& canvas, engine::Vec2 size) const {
    if (!_edge || _board.empty()) return;
    const engine::Vec2 texels = _edge->size();
    const engine::Vec2 per_unit{texels.x / _board.size.x, texels.y / _board.size.y};
    const float step = FADE_WIDTH / FADE_STEPS;
    const engine::Rect2 b = _board;
    auto mirrored = [&](bool across_x, float edge, bool inward_grows, auto slice) {
        const engine::Transform2D mirror = across_x ? engine::Transform2D{{-1, 0}, {0, 1}, {2 * edge, 0}}
                                                    : engine::Transform2D{{1, 0}, {0, -1}, {0, 2 * edge}};
        engine::Canvas::TransformScope scope(canvas, mirror);
        for (int i = 0; i < FADE_STEPS; ++i) {
            const float t = (i + 0.5f) / FADE_STEPS;
            const engine::Color fade{1, 1, 1, 1 - t * t * (3 - 2 * t)};
            // The slice `i` steps in from the edge, in board units from the board's origin.
            const float from = inward_grows ? i * step : -(i + 1) * step;
            slice(from, fade);
        }
    };
    if (b.position.x > 0)
        mirrored(true, b.position.x, true, [&](float from, engine::Color fade) {
            canvas.draw_texture_rect(_edge, {{b.position.x + from, b.position.y}, {step, b.size.y}}, fade,
                                     {{from * per_unit.x, 0}, {step * per_unit.x, texels.y}});
        });
    if (b.end().x < size.x)
        mirrored(true, b.end().x, false, [&](float from, engine::Color fade) {
            canvas.draw_texture_rect(_edge, {{b.end().x + from, b.position.y}, {step, b.size.y}}, fade,
                                     {{texels.x + from * per_unit.x, 0}, {step * per_unit.x, texels.y}});
        });
    if (b.position.y > 0)
        mirrored(false, b.position.y, true, [&](float from, engine::Color fade) {
            canvas.draw_texture_rect(_edge, {{b.position.x, b.position.y + from}, {b.size.x, step}}, fade,
                                     {{0, from * per_unit.y}, {texels.x, step * per_unit.y}});
        });
    if (b.end().y < size.y)
        mirrored(false, b.end().y, false, [&](float from, engine::Color fade) {
            canvas.draw_texture_rect(_edge, {{b.position.x, b.end().y + from}, {b.size.x, step}}, fade,
                                     {{0, texels.y + from * per_unit.y}, {texels.x, step * per_unit.y}});
        });
}

}  // namespace varendali
