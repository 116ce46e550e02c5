/*
 * Keeps the transform, clip and modulate stacks behind every drawing call, and builds a nine-slice
 * out of textured rectangles. Each stack holds accumulated values, so its top is ready to use and
 * a pop merely drops it. The constructor seeds each with a neutral bottom entry that no pop
 * removes. Hooks run after the stack has changed and get the value as it was pushed, not the
 * accumulated one.
 */
#include "engine/render/canvas.h"

#include <cassert>

namespace engine {

namespace {
// Stands for "no clip": far larger than any target.
constexpr Rect2 UNCLIPPED{{-1e9f, -1e9f}, {2e9f, 2e9f}};
}  // namespace

Canvas::Canvas() {
    _transforms.reserve(16);
    _clips.reserve(16);
    _modulates.reserve(16);
    _transforms.push_back(Transform2D::identity());
    _clips.push_back(UNCLIPPED);
    _modulates.push_back({1, 1, 1, 1});
}

void Canvas::reset_state() {
    _transforms.resize(1);
    _clips.resize(1);
    _modulates.resize(1);
}

void Canvas::unwind_stacks() {
    while (_transforms.size() > 1) pop_transform();
    while (_clips.size() > 1) pop_clip();
    while (_modulates.size() > 1) pop_modulate();
}

void Canvas::push_transform(const Transform2D& t) {
    _transforms.push_back(_transforms.back() * t);
    _transform_pushed(t);
}

void Canvas::pop_transform() {
    assert(_transforms.size() > 1 && "pop_transform without a push");
    // With asserts compiled out, an extra pop is ignored and its hook stays silent, so the bottom
    // entry survives.
    if (_transforms.size() <= 1) return;
    _transforms.pop_back();
    _transform_popped();
}

void Canvas::push_clip(const Rect2& rect) {
    // Fixed in target pixels at push time, so transforms pushed later do not move the clip.
    Rect2 in_target = transform().xform_rect(rect);
    Rect2 cut = _clips.back().intersection(in_target);
    // Without overlap the clip ends up with zero size instead of a negative one.
    if (cut.size.x < 0) cut.size.x = 0;
    if (cut.size.y < 0) cut.size.y = 0;
    _clips.push_back(cut);
    _clip_pushed(rect);
}

void Canvas::pop_clip() {
    assert(_clips.size() > 1 && "pop_clip without a push");
    if (_clips.size() <= 1) return;
    _clips.pop_back();
    _clip_popped();
}

void Canvas::push_modulate(Color color) {
    _modulates.push_back(_modulates.back() * color);
    _modulate_pushed(color);
}

void Canvas::pop_modulate() {
    assert(_modulates.size() > 1 && "pop_modulate without a push");
    if (_modulates.size() <= 1) return;
    _modulates.pop_back();
    _modulate_popped();
}

void Canvas::draw_nine_patch(const std::shared_ptr<Texture>& texture, const Rect2& rect, const Rect2& source,
                             const float (&margins)[4], Color modulate, bool draw_center) {
    if (!texture || rect.empty() || source.empty()) return;
    float l = margins[0], t = margins[1], r = margins[2], b = margins[3];
    // Corners that would overlap are shrunk together, keeping their ratio.
    float sx = (l + r) > rect.size.x && l + r > 0 ? rect.size.x / (l + r) : 1.0f;
    float sy = (t + b) > rect.size.y && t + b > 0 ? rect.size.y / (t + b) : 1.0f;
    // Margins of 20 and 20 in a rectangle 30 wide give sx = 30 / 40 = 0.75, so both corners are 15
    // wide and the middle column is 0.
    float dl = l * sx, dr = r * sx, dt = t * sy, db = b * sy;

    const float dx[4] = {rect.position.x, rect.position.x + dl, rect.end().x - dr, rect.end().x};
    const float dy[4] = {rect.position.y, rect.position.y + dt, rect.end().y - db, rect.end().y};
    // The source cuts keep the unscaled margins: a shrunk corner still shows all its texels,
    // squeezed.
    const float ux[4] = {source.position.x, source.position.x + l, source.end().x - r, source.end().x};
    const float uy[4] = {source.position.y, source.position.y + t, source.end().y - b, source.end().y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !draw_center) continue;
            Rect2 d{{dx[col], dy[row]}, {dx[col + 1] - dx[col], dy[row + 1] - dy[row]}};
            Rect2 s{{ux[col], uy[row]}, {ux[col + 1] - ux[col], uy[row + 1] - uy[row]}};
            // An empty source must not get through, because draw_texture_rect takes it to mean the
            // whole texture.
            if (d.empty() || s.empty()) continue;
            draw_texture_rect(texture, d, modulate, s);
        }
    }
}

}  // namespace engine
