#pragma once
// Canvas: the 2D drawing interface every drawable node draws through. The
// GL canvas turns the calls into batched triangles; the recording canvas
// keeps them as commands for tests and for canvas items' redraw caches.
//
// Coordinates: points are in the current transform's space. With an empty
// transform stack that is the target's pixels (the window or an off-screen
// target), origin at the top-left corner, x to the right and y DOWN. Angles
// are radians, measured from +x towards +y, so on screen they turn
// clockwise. Widths and radii are in the current space too: under the
// board's uniform scale a 2-unit line is 2 board units wide.
//
// State stacks (each push needs its pop; the scopes below do it for you):
// - transform: `push_transform(t)` composes t inside the current transform
//   (current * t), so nested items stack their offsets;
// - clip: `push_clip(rect)` intersects the current clip with `rect` given in
//   the current space (a rotated clip clips to its bounding box); drawing
//   outside the clip is cut away. The clip is kept in target pixels;
// - modulate: `push_modulate(c)` multiplies every colour drawn afterwards,
//   texture and text colours included, by c (times the enclosing modulate).
//
// Anti-aliasing: `antialiased` primitives get a one-pixel feathered edge (in
// target pixels, whatever the transform), so they look smooth without MSAA.
// Filled circles, ellipses and rings are always anti-aliased; rectangles are
// not by default since they usually sit on whole pixels.
//
// Text: `draw_text` draws one line of already laid-out text (engine/text's
// TextLayout does wrapping, ellipsis and line limits) with its baseline's
// left end at `baseline`. The font is a handle from engine/text; the size is
// the font size in pixels of the current space.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/transform2d.h"

namespace engine {

class Font;     // engine/text/font.h: a face (optionally a variation) usable at any size
class Texture;  // engine/render/texture.h: pixels that the GL canvas uploads on first use

// How a line of text is drawn: fill, an outline around each glyph and a
// drop shadow (drawn first, offset, with the outline's shape when the text
// has an outline). A fully transparent colour switches a part off.
struct TextStyle {
    Color color{1, 1, 1, 1};
    int outline_size = 0;  // pixels of the current space; 0 = no outline
    Color outline_color{0, 0, 0, 1};
    Color shadow_color{0, 0, 0, 0};
    Vec2 shadow_offset{1, 1};

    bool operator==(const TextStyle&) const = default;
    bool has_outline() const { return outline_size > 0 && outline_color.a > 0; }
    bool has_shadow() const { return shadow_color.a > 0; }
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // --- state stacks -------------------------------------------------------
    void push_transform(const Transform2D& transform);
    void push_translation(Vec2 by) { push_transform(Transform2D::translation(by)); }
    void push_scale(float uniform) { push_transform(Transform2D::scaling(uniform)); }
    void pop_transform();
    const Transform2D& transform() const { return _transforms.back(); }

    void push_clip(const Rect2& rect);
    void pop_clip();
    // The clip in target pixels; with no clip pushed, `has_clip` is false.
    bool has_clip() const { return _clips.size() > 1; }
    const Rect2& clip() const { return _clips.back(); }

    void push_modulate(Color color);
    void pop_modulate();
    const Color& modulate() const { return _modulates.back(); }

    // Pops everything still pushed (through the hooks, so a recording stays balanced).
    void unwind_stacks();
    // True when every push has been popped (checked at the end of a frame).
    bool stacks_balanced() const { return _transforms.size() == 1 && _clips.size() == 1 && _modulates.size() == 1; }

    // --- lines --------------------------------------------------------------
    virtual void draw_line(Vec2 from, Vec2 to, Color color, float width = 1, bool antialiased = false) = 0;
    // Joined segments through `points`; `closed` joins the last back to the first.
    virtual void draw_polyline(std::span<const Vec2> points, Color color, float width = 1, bool closed = false,
                               bool antialiased = false) = 0;
    // Dashes of `dash` length with `gap` between, starting with a dash at
    // `from`; the last dash is shortened to end at `to`.
    virtual void draw_dashed_line(Vec2 from, Vec2 to, Color color, float width = 1, float dash = 4, float gap = 4,
                                  bool antialiased = false) = 0;
    // An arc stroke of `width` centred on the circle of `radius`, from
    // `start_angle` to `end_angle` (either direction); `point_count` 0 picks
    // enough points for a smooth curve at the current scale.
    virtual void draw_arc(Vec2 center, float radius, float start_angle, float end_angle, Color color, float width = 1,
                          int point_count = 0, bool antialiased = true) = 0;

    // --- filled shapes --------------------------------------------------------
    virtual void draw_circle(Vec2 center, float radius, Color color) = 0;
    virtual void draw_ellipse(Vec2 center, Vec2 radii, Color color) = 0;
    // A filled annulus sector between two radii (a gauge, a full ring by default).
    virtual void draw_ring(Vec2 center, float inner_radius, float outer_radius, Color color, float start_angle = 0,
                           float end_angle = static_cast<float>(TAU)) = 0;
    virtual void draw_rect(const Rect2& rect, Color color, bool antialiased = false) = 0;
    // The outline drawn inside the rectangle: `width` pixels in from each edge.
    virtual void draw_rect_outline(const Rect2& rect, Color color, float width = 1, bool antialiased = false) = 0;
    // Any simple polygon, convex or concave, either winding. Fewer than three
    // points or a degenerate (zero-area) outline draws nothing.
    virtual void draw_polygon(std::span<const Vec2> points, Color color, bool antialiased = false) = 0;
    // A polygon with one colour per point (gradients, shading); `colors`
    // must be as long as `points`.
    virtual void draw_colored_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                                      bool antialiased = false) = 0;

    // --- textures and text ----------------------------------------------------
    // Draws `source` (texel rectangle of the texture; empty = the whole
    // texture) into `rect`, multiplied by `modulate`. A null texture draws nothing.
    virtual void draw_texture_rect(const std::shared_ptr<Texture>& texture, const Rect2& rect,
                                   Color modulate = {1, 1, 1, 1}, const Rect2& source = {}) = 0;
    // A nine-slice: corners drawn unscaled, edges and middle stretched.
    // Margins (left, top, right, bottom) are texels of `source` and also the
    // drawn corner sizes; they shrink proportionally when `rect` is smaller.
    void draw_nine_patch(const std::shared_ptr<Texture>& texture, const Rect2& rect, const Rect2& source,
                         const float (&margins)[4], Color modulate = {1, 1, 1, 1}, bool draw_center = true);
    virtual void draw_text(const std::shared_ptr<Font>& font, int size, Vec2 baseline, std::string_view text,
                           const TextStyle& style = {}) = 0;

    // --- scopes -----------------------------------------------------------------
    class TransformScope {
    public:
        TransformScope(Canvas& canvas, const Transform2D& t) : _canvas(canvas) { canvas.push_transform(t); }
        ~TransformScope() { _canvas.pop_transform(); }
        TransformScope(const TransformScope&) = delete;
        TransformScope& operator=(const TransformScope&) = delete;

    private:
        Canvas& _canvas;
    };
    class ClipScope {
    public:
        ClipScope(Canvas& canvas, const Rect2& rect) : _canvas(canvas) { canvas.push_clip(rect); }
        ~ClipScope() { _canvas.pop_clip(); }
        ClipScope(const ClipScope&) = delete;
        ClipScope& operator=(const ClipScope&) = delete;

    private:
        Canvas& _canvas;
    };
    class ModulateScope {
    public:
        ModulateScope(Canvas& canvas, Color c) : _canvas(canvas) { canvas.push_modulate(c); }
        ~ModulateScope() { _canvas.pop_modulate(); }
        ModulateScope(const ModulateScope&) = delete;
        ModulateScope& operator=(const ModulateScope&) = delete;

    private:
        Canvas& _canvas;
    };

protected:
    Canvas();
    // Empties the stacks without telling the hooks (a canvas reused from scratch).
    void reset_state();
    // Told after each push and pop (the state above already holds the new
    // value), so an implementation can record it or break its batch.
    virtual void _transform_pushed(const Transform2D& /*pushed*/) {}
    virtual void _transform_popped() {}
    virtual void _clip_pushed(const Rect2& /*rect_in_current_space*/) {}
    virtual void _clip_popped() {}
    virtual void _modulate_pushed(Color /*pushed*/) {}
    virtual void _modulate_popped() {}

private:
    std::vector<Transform2D> _transforms;
    std::vector<Rect2> _clips;
    std::vector<Color> _modulates;
};

}  // namespace engine
