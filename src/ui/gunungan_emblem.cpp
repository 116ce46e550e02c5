/*
 * Draws the emblem afresh from one fixed outline, scaled to the control's current size. The
 * outline serves three times: enlarged as a dark halo, plain as the shaded body, and shrunk as an
 * inner contour. The parts are painted from back to front, so the order of the draw calls decides
 * what covers what.
 */
#include "ui/gunungan_emblem.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Color;
using engine::Vec2;

GununganEmblem::GununganEmblem(float height) : Control("GununganEmblem") {
    set_mouse_filter(MouseFilter::IGNORE);
    set_custom_minimum_size({height * ASPECT, height});
}

Color GununganEmblem::shade(float v) {
    // Both branches give MIDDLE at 0.55, so the bands meet without a jump. A height of 0.275 is
    // halfway from TOP to MIDDLE.
    if (v < 0.55f) return TOP.lerp(MIDDLE, v / 0.55f);
    return MIDDLE.lerp(BOTTOM, (v - 0.55f) / 0.45f);
}

void GununganEmblem::_draw(engine::Canvas& canvas) {
    const float W = size().x, H = size().y;
    auto at = [&](float u, float v) { return Vec2{u * W, v * H}; };
    std::array<Vec2, SHAPE.size()> outline, halo;
    std::array<Color, SHAPE.size()> shades;
    for (std::size_t i = 0; i < SHAPE.size(); ++i) {
        Vec2 p = SHAPE[i];
        outline[i] = at(p.x, p.y);
        // Grows each point by 6 percent about (0.5, 0.55). The top moves to -0.033 and the foot to
        // 1.027, just beyond the control's own box.
        Vec2 grown = Vec2{0.5f, 0.55f} + (p - Vec2{0.5f, 0.55f}) * 1.06f;
        halo[i] = at(grown.x, grown.y);
        shades[i] = shade(p.y);
    }
    canvas.draw_polygon(halo, Color{0, 0, 0, 0.45f}, true);
    canvas.draw_colored_polygon(outline, shades, true);
    canvas.draw_polyline(outline, EDGE, std::max(0.025f * H, 2.0f), true, true);

    // The inner contour leaves out the foot (points 8 to 13).
    std::array<Vec2, 15> contour;
    // Six of the 21 points are skipped, which fills the 15 places exactly; a change to SHAPE or to
    // the skipped range must keep these in step.
    std::size_t n = 0;
    for (std::size_t i = 0; i < SHAPE.size(); ++i) {
        if (i >= 8 && i <= 13) continue;
        Vec2 p = Vec2{0.5f, 0.5f} + (SHAPE[i] - Vec2{0.5f, 0.5f}) * 0.82f;
        contour[n++] = at(p.x, p.y);
    }
    canvas.draw_polyline(contour, VarendaliTheme::TRIM_BRIGHT.with_alpha(0.8f), std::max(0.012f * H, 1.0f), true, true);

    const float w = std::max(0.018f * H, 1.5f);
    canvas.draw_line(at(0.5f, 0.8f), at(0.5f, 0.2f), LEAF, 1.3f * w, true);
    for (int k = 0; k < 3; ++k) {
        // Lower branches reach further: y runs 0.34, 0.47, 0.6 and reach 0.14, 0.2, 0.26.
        const float y = 0.34f + 0.13f * static_cast<float>(k), reach = 0.14f + 0.06f * static_cast<float>(k);
        for (float s : {-1.0f, 1.0f}) {
            const std::array<Vec2, 3> branch = {at(0.5f, y + 0.08f), at(0.5f + 0.55f * s * reach, y + 0.02f),
                                                at(0.5f + s * reach, y - 0.05f)};
            canvas.draw_polyline(branch, LEAF, w, false, true);
            canvas.draw_circle(branch[2], 0.018f * H, VarendaliTheme::TRIM_BRIGHT);
        }
    }
    canvas.draw_circle(at(0.5f, 0.17f), 0.045f * H, Color::hex("fff1c4"));
    canvas.draw_arc(at(0.5f, 0.17f), 0.045f * H, 0, static_cast<float>(engine::TAU), LEAF, 0.7f * w, 0, true);

    // The gate must follow the trunk, whose lower end at 0.8 it hides.
    const engine::Rect2 gate{at(0.4f, 0.7f), {0.2f * W, 0.2f * H}};
    canvas.draw_rect(gate, EDGE);
    canvas.draw_rect_outline(gate, VarendaliTheme::TRIM_BRIGHT, std::max(0.012f * H, 1.0f), true);
    canvas.draw_line(at(0.5f, 0.7f), at(0.5f, 0.9f), VarendaliTheme::TRIM, std::max(0.01f * H, 1.0f), true);
}

}  // namespace varendali
