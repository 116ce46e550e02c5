#pragma once
// RecordingCanvas: a canvas that keeps every call as a command with its
// arguments instead of drawing. Tests inspect the geometry and colours of
// what a node drew; canvas items keep one as their redraw cache and replay
// it onto the real canvas each frame. No GL is needed.
//
// Each drawing command also carries the state it was drawn under (the full
// transform, the clip in target pixels and the modulate), so a test can ask
// where something lands without replaying the stacks. Replay applies the
// recorded pushes and pops in order and ignores those snapshots.
//
// `clear` keeps the buffers of the dropped commands for the next recording
// (never their textures or fonts), so re-recording costs no allocation once
// a canvas has seen its largest drawing.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas.h"

namespace engine {

struct CanvasCommand {
    enum class Kind {
        LINE,
        POLYLINE,
        DASHED_LINE,
        ARC,
        CIRCLE,
        ELLIPSE,
        RING,
        RECT,
        RECT_OUTLINE,
        POLYGON,
        COLORED_POLYGON,
        TEXTURE_RECT,
        TEXT,
        PUSH_TRANSFORM,
        POP_TRANSFORM,
        PUSH_CLIP,
        POP_CLIP,
        PUSH_MODULATE,
        POP_MODULATE,
    };

    Kind kind = Kind::LINE;
    // LINE and DASHED_LINE: {from, to}; POLYLINE and the polygons: the points.
    std::vector<Vec2> points;
    std::vector<Color> colors;  // COLORED_POLYGON: one per point
    // The colour; the modulate of TEXTURE_RECT; the pushed colour of PUSH_MODULATE.
    Color color{1, 1, 1, 1};
    float width = 1;
    bool antialiased = false;
    bool closed = false;  // POLYLINE

    // ARC, CIRCLE, ELLIPSE, RING: the centre and radii (ARC and CIRCLE use
    // radii.x; RING: x inner, y outer), angles and the requested point count.
    Vec2 center;
    Vec2 radii;
    float start_angle = 0, end_angle = 0;
    int point_count = 0;
    float dash = 0, gap = 0;  // DASHED_LINE

    // RECT, RECT_OUTLINE, TEXTURE_RECT: the rectangle; PUSH_CLIP: the clip
    // as given (current space). TEXTURE_RECT: the source texels.
    Rect2 rect;
    Rect2 source;
    std::shared_ptr<Texture> texture;

    // TEXT
    std::shared_ptr<Font> font;
    int font_size = 0;
    Vec2 baseline;
    std::string text;
    TextStyle style;

    // PUSH_TRANSFORM: the pushed transform. Drawing commands: the full
    // transform at the time of drawing.
    Transform2D transform;
    // Drawing commands: the clip in target pixels, when one was set.
    bool clipped = false;
    Rect2 clip;
    // Drawing commands: the modulate in effect (the product of the stack).
    Color modulate{1, 1, 1, 1};

    bool is_drawing() const { return kind < Kind::PUSH_TRANSFORM; }
    // `color` times the modulate in effect: what reaches the screen.
    Color final_color() const { return color * modulate; }
};

class RecordingCanvas : public Canvas {
public:
    const std::vector<CanvasCommand>& commands() const { return _commands; }
    // Drops the commands and unwinds any open pushes.
    void clear();
    bool empty() const { return _commands.empty(); }

    // The drawing commands of one kind, in drawing order.
    std::vector<const CanvasCommand*> of_kind(CanvasCommand::Kind kind) const;
    std::size_t count(CanvasCommand::Kind kind) const;
    // Every drawing command (no pushes and pops).
    std::vector<const CanvasCommand*> drawing() const;
    // The texts drawn, in order.
    std::vector<std::string> texts() const;

    // Draws the commands onto `target` under its current state.
    void replay(Canvas& target) const;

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

protected:
    void _transform_pushed(const Transform2D& pushed) override;
    void _transform_popped() override;
    void _clip_pushed(const Rect2& rect) override;
    void _clip_popped() override;
    void _modulate_pushed(Color pushed) override;
    void _modulate_popped() override;

private:
    CanvasCommand& add(CanvasCommand::Kind kind);
    void replay_one(const CanvasCommand& c, Canvas& target) const;

    std::vector<CanvasCommand> _commands;
    // The point, colour and text buffers of cleared commands, handed to new
    // ones, so an item redrawn every frame records without allocating.
    std::vector<std::vector<Vec2>> _spare_points;
    std::vector<std::vector<Color>> _spare_colors;
    std::vector<std::string> _spare_texts;
};

}  // namespace engine
