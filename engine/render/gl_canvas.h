#pragma once
// GlCanvas: the Canvas that draws with OpenGL ES 3.0. Every call becomes
// vertex-coloured, textured triangles in one vertex list; a new batch (one
// draw call) starts only when the texture or the clip changes. Shapes and
// text all sample the glyph atlas (shapes its white block), so a screen of
// panels and labels costs a handful of draw calls.
//
// Batches are also merged out of order when that cannot change the
// picture: a draw joins an earlier batch of its texture and clip when
// nothing drawn since then overlaps it, so a screen of buttons (box, text,
// box, text...) still costs one call for the boxes and one for the text.
//
// Use: `begin(width, height)` on the bound framebuffer (the window's or a
// RenderTarget's), draw, then `end()` uploads the vertices once and issues
// the batches. Needs the current GL context (GlContext) between the two.
// Buffers are kept between frames, so a frame allocates nothing once warm.
//
// Lifetime rules: a canvas is idle or in a frame. Drawing is only allowed in
// a frame and `begin` only when idle (both asserted); `end` returns it to
// idle and lets go of the frame's textures. The canvas may outlive the GL
// context: its destructor then skips the GL calls.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/tessellator.h"
#include "engine/text/font.h"

namespace engine {

class GlCanvas : public Canvas {
public:
    struct Stats {
        int draw_calls = 0;
        int vertices = 0;
        int triangles = 0;
    };

    GlCanvas();
    ~GlCanvas() override;
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    // Starts a frame on the bound framebuffer of `width` x `height` pixels.
    // `rows_top_down` for off-screen targets: their first row in memory is
    // the top of the picture, so read-back and sampling need no flip.
    void begin(int width, int height, bool rows_top_down = false);
    // Draws everything since `begin`; false when GL is not usable.
    bool end();
    const Stats& last_stats() const { return _last; }
    bool in_frame() const { return _in_frame; }

    // Clears the bound framebuffer (outside begin/end or before drawing).
    static void clear(Color color);

    void draw_line(Vec2 from, Vec2 to, Color color, float width = 1, bool antialiased = false) override;
    void draw_polyline(std::span<const Vec2> points, Color color, float width = 1, bool closed = false,
                       bool antialiased = false) override;
    void draw_dashed_line(Vec2 from, Vec2 to, Color color, float width = 1, float dash = 4, float gap = 4,
                          bool antialiased = false) override;
    void draw_arc(Vec2 center, float radius, float start_angle, float end_angle, Color color, float width = 1,
                  int point_count = 0, bool antialiased = true) override;
    void draw_circle(Vec2 center, float radius, Color color) override;
    void draw_ellipse(Vec2 center, Vec2 radii, Color color) override;
    void draw_ring(Vec2 center, float inner_radius, float outer_radius, Color color, float start_angle = 0,
                   float end_angle = static_cast<float>(TAU)) override;
    void draw_rect(const Rect2& rect, Color color, bool antialiased = false) override;
    void draw_rect_outline(const Rect2& rect, Color color, float width = 1, bool antialiased = false) override;
    void draw_polygon(std::span<const Vec2> points, Color color, bool antialiased = false) override;
    void draw_colored_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                              bool antialiased = false) override;
    void draw_texture_rect(const std::shared_ptr<Texture>& texture, const Rect2& rect, Color modulate = {1, 1, 1, 1},
                           const Rect2& source = {}) override;
    void draw_text(const std::shared_ptr<Font>& font, int size, Vec2 baseline, std::string_view text,
                   const TextStyle& style = {}) override;

private:
    struct Batch {
        std::shared_ptr<Texture> texture;
        bool clipped = false;
        Rect2 clip;
        std::size_t list = 0;     // its indices: _lists[list]
        std::uint32_t first = 0;  // where they start in _indices when drawn
        std::uint32_t count = 0;
    };
    struct Drawn {
        Rect2 bounds;              // of the draw's vertices, target pixels
        std::size_t batch;         // the batch it joined (also its list)
        std::size_t latest_batch;  // the highest batch of this and every earlier draw
    };
    // One draw in progress: its triangles go to the staging list and are
    // placed into a batch when the scope ends.
    class DrawScope {
    public:
        explicit DrawScope(GlCanvas* canvas) : _canvas(canvas) {}
        ~DrawScope() {
            if (_canvas) _canvas->commit();
        }
        DrawScope(const DrawScope&) = delete;
        DrawScope& operator=(const DrawScope&) = delete;
        explicit operator bool() const { return _canvas != nullptr; }

    private:
        GlCanvas* _canvas;
    };

    // Starts a draw with `texture` under the current clip and readies the
    // tessellator for the current transform; empty when clipped away.
    DrawScope prepare(const std::shared_ptr<Texture>& texture);
    DrawScope prepare_solid();
    void commit();
    Batch& batch_for(const Rect2& bounds);
    // One layer of a text (shadow, outline or fill) from the shaped glyphs.
    void text_pass(Vec2 baseline, int pixel_size, int outline, Vec2 offset, Color color);
    bool ensure_gl();
    // Sets the frame's GL state and uploads its vertices and indices.
    void upload_frame();
    void draw_batch(const Batch& batch);

    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _staging;
    std::vector<std::uint32_t> _indices;             // every batch's, in drawing order, at `end`
    std::vector<std::vector<std::uint32_t>> _lists;  // kept between frames
    std::vector<Batch> _batches;
    std::vector<Drawn> _draws;
    std::shared_ptr<Texture> _pending_texture;
    std::size_t _pending_vertex = 0;
    Tessellator _tess{_vertices, _staging};
    std::vector<Vec2> _scratch;
    std::vector<Color> _tinted;
    std::vector<Font::Placed> _placed;
    int _width = 0, _height = 0;
    bool _top_down = false;
    bool _in_frame = false;
    Stats _last;

    unsigned _program = 0, _vao = 0, _vbo = 0, _ibo = 0;
    int _u_view = -1, _u_tex = -1, _u_texel = -1, _u_colour_range = -1;
};

}  // namespace engine
