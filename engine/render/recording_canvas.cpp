/*
 * Turns each draw call, push and pop into an entry of _commands, which replay later issues again
 * in the same order. Entries are made by add, which supplies a spare buffer where the kind needs
 * one and, for drawing commands, a snapshot of the canvas state; the calling method then fills in
 * the arguments. clear moves the buffers into the spare pools before it drops the entries, so the
 * same memory goes back and forth between recordings.
 */
#include "engine/render/recording_canvas.h"

namespace engine {

using Kind = CanvasCommand::Kind;

namespace {

// Moves a spare buffer into `into` when there is one; `into` is empty.
template <typename Buffer>
void reuse(std::vector<Buffer>& spares, Buffer& into) {
    if (spares.empty()) return;
    into = std::move(spares.back());
    spares.pop_back();
}

// Keeps an emptied buffer for a later command, when it holds memory of its
// own (a short string lives inside the command anyway).
template <typename Buffer>
void keep(std::vector<Buffer>& spares, Buffer& buffer) {
    // A default string may already have capacity inside the object, so only a buffer that outgrew
    // it is worth pooling. For a vector that bound is normally 0.
    if (buffer.capacity() <= Buffer{}.capacity()) return;
    // clear leaves the capacity in place, and the move then carries that memory into the pool
    // without copying.
    buffer.clear();
    spares.push_back(std::move(buffer));
}

}  // namespace

// The returned reference holds only until the next add, since the vector may relocate its elements
// as it grows; callers fill the command in at once.
CanvasCommand& RecordingCanvas::add(Kind kind) {
    CanvasCommand& c = _commands.emplace_back();
    c.kind = kind;
    switch (kind) {
        // A coloured polygon needs both kinds of buffer, so it falls through to the cases that
        // take points.
        case Kind::COLORED_POLYGON: reuse(_spare_colors, c.colors); [[fallthrough]];
        case Kind::LINE:
        case Kind::POLYLINE:
        case Kind::DASHED_LINE:
        case Kind::POLYGON: reuse(_spare_points, c.points); break;
        case Kind::TEXT: reuse(_spare_texts, c.text); break;
        default: break;
    }
    // Pushes and pops get no snapshot; PUSH_TRANSFORM uses the transform field for its own
    // argument. is_drawing compares enum order, so a new drawing kind must stand before
    // PUSH_TRANSFORM.
    if (c.is_drawing()) {
        c.transform = transform();
        c.clipped = has_clip();
        c.clip = clip();
        c.modulate = modulate();
    }
    return c;
}

void RecordingCanvas::clear() {
    // Resetting comes before the list is emptied, so a command recorded while open pushes unwind
    // would be dropped with the rest.
    reset_state();
    for (CanvasCommand& c : _commands) {
        keep(_spare_points, c.points);
        keep(_spare_colors, c.colors);
        keep(_spare_texts, c.text);
    }
    _commands.clear();
}

// The pointers refer into _commands and must not be used after another call is recorded or the
// canvas is cleared.
std::vector<const CanvasCommand*> RecordingCanvas::of_kind(Kind kind) const {
    std::vector<const CanvasCommand*> out;
    for (const auto& c : _commands)
        if (c.kind == kind) out.push_back(&c);
    return out;
}

std::size_t RecordingCanvas::count(Kind kind) const {
    std::size_t n = 0;
    for (const auto& c : _commands) n += c.kind == kind;
    return n;
}

std::vector<const CanvasCommand*> RecordingCanvas::drawing() const {
    std::vector<const CanvasCommand*> out;
    for (const auto& c : _commands)
        if (c.is_drawing()) out.push_back(&c);
    return out;
}

// Copies the strings, so the result outlives the recording, unlike the pointers from drawing.
std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const auto& c : _commands)
        if (c.kind == Kind::TEXT) out.push_back(c.text);
    return out;
}

// The target must not be this canvas, or the list would grow while it is walked. Pushes go on top
// of the target's own state, and one left open in the recording stays open there.
void RecordingCanvas::replay(Canvas& target) const {
    for (const auto& c : _commands) replay_one(c, target);
}

void RecordingCanvas::replay_one(const CanvasCommand& c, Canvas& target) const {
    switch (c.kind) {
        // draw_line stores exactly two points, so both indices exist.
        case Kind::LINE: target.draw_line(c.points[0], c.points[1], c.color, c.width, c.antialiased); break;
        case Kind::POLYLINE: target.draw_polyline(c.points, c.color, c.width, c.closed, c.antialiased); break;
        case Kind::DASHED_LINE:
            target.draw_dashed_line(c.points[0], c.points[1], c.color, c.width, c.dash, c.gap, c.antialiased);
            break;
        case Kind::ARC:
            target.draw_arc(c.center, c.radii.x, c.start_angle, c.end_angle, c.color, c.width, c.point_count,
                            c.antialiased);
            break;
        case Kind::CIRCLE: target.draw_circle(c.center, c.radii.x, c.color); break;
        case Kind::ELLIPSE: target.draw_ellipse(c.center, c.radii, c.color); break;
        case Kind::RING: target.draw_ring(c.center, c.radii.x, c.radii.y, c.color, c.start_angle, c.end_angle); break;
        case Kind::RECT: target.draw_rect(c.rect, c.color, c.antialiased); break;
        case Kind::RECT_OUTLINE: target.draw_rect_outline(c.rect, c.color, c.width, c.antialiased); break;
        case Kind::POLYGON: target.draw_polygon(c.points, c.color, c.antialiased); break;
        case Kind::COLORED_POLYGON: target.draw_colored_polygon(c.points, c.colors, c.antialiased); break;
        case Kind::TEXTURE_RECT: target.draw_texture_rect(c.texture, c.rect, c.color, c.source); break;
        // The text colour travels inside the style; c.color is a copy for code that inspects
        // commands.
        case Kind::TEXT: target.draw_text(c.font, c.font_size, c.baseline, c.text, c.style); break;
        case Kind::PUSH_TRANSFORM: target.push_transform(c.transform); break;
        case Kind::POP_TRANSFORM: target.pop_transform(); break;
        case Kind::PUSH_CLIP: target.push_clip(c.rect); break;
        case Kind::POP_CLIP: target.pop_clip(); break;
        case Kind::PUSH_MODULATE: target.push_modulate(c.color); break;
        case Kind::POP_MODULATE: target.pop_modulate(); break;
    }
}

void RecordingCanvas::draw_line(Vec2 from, Vec2 to, Color color, float width, bool antialiased) {
    auto& c = add(Kind::LINE);
    // Assigning in place reuses the spare buffer's memory when it is large enough.
    c.points = {from, to};
    c.color = color;
    c.width = width;
    c.antialiased = antialiased;
}

void RecordingCanvas::draw_polyline(std::span<const Vec2> points, Color color, float width, bool closed,
                                    bool antialiased) {
    auto& c = add(Kind::POLYLINE);
    // The span only views the caller's points, which may be gone by the time of replay, so they
    // are copied.
    c.points.assign(points.begin(), points.end());
    c.color = color;
    c.width = width;
    c.closed = closed;
    c.antialiased = antialiased;
}

void RecordingCanvas::draw_dashed_line(Vec2 from, Vec2 to, Color color, float width, float dash, float gap,
                                       bool antialiased) {
    auto& c = add(Kind::DASHED_LINE);
    c.points = {from, to};
    c.color = color;
    c.width = width;
    c.dash = dash;
    c.gap = gap;
    c.antialiased = antialiased;
}

void RecordingCanvas::draw_arc(Vec2 center, float radius, float start_angle, float end_angle, Color color, float width,
                               int point_count, bool antialiased) {
    auto& c = add(Kind::ARC);
    c.center = center;
    // Both components get the radius, though replay passes on x alone.
    c.radii = {radius, radius};
    c.start_angle = start_angle;
    c.end_angle = end_angle;
    c.color = color;
    c.width = width;
    c.point_count = point_count;
    c.antialiased = antialiased;
}

void RecordingCanvas::draw_circle(Vec2 center, float radius, Color color) {
    auto& c = add(Kind::CIRCLE);
    c.center = center;
    c.radii = {radius, radius};
    c.color = color;
    // The call has no such argument; the field informs readers of the command, and replay does not
    // pass it.
    c.antialiased = true;
}

void RecordingCanvas::draw_ellipse(Vec2 center, Vec2 radii, Color color) {
    auto& c = add(Kind::ELLIPSE);
    c.center = center;
    c.radii = radii;
    c.color = color;
    c.antialiased = true;
}

void RecordingCanvas::draw_ring(Vec2 center, float inner_radius, float outer_radius, Color color, float start_angle,
                                float end_angle) {
    auto& c = add(Kind::RING);
    c.center = center;
    c.radii = {inner_radius, outer_radius};
    c.color = color;
    c.start_angle = start_angle;
    c.end_angle = end_angle;
    c.antialiased = true;
}

void RecordingCanvas::draw_rect(const Rect2& rect, Color color, bool antialiased) {
    auto& c = add(Kind::RECT);
    c.rect = rect;
    c.color = color;
    c.antialiased = antialiased;
}

void RecordingCanvas::draw_rect_outline(const Rect2& rect, Color color, float width, bool antialiased) {
    auto& c = add(Kind::RECT_OUTLINE);
    c.rect = rect;
    c.color = color;
    c.width = width;
    c.antialiased = antialiased;
}

void RecordingCanvas::draw_polygon(std::span<const Vec2> points, Color color, bool antialiased) {
    auto& c = add(Kind::POLYGON);
    c.points.assign(points.begin(), points.end());
    c.color = color;
    c.antialiased = antialiased;
}

void RecordingCanvas::draw_colored_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                                           bool antialiased) {
    auto& c = add(Kind::COLORED_POLYGON);
    c.points.assign(points.begin(), points.end());
    c.colors.assign(colors.begin(), colors.end());
    c.antialiased = antialiased;
}

void RecordingCanvas::draw_texture_rect(const std::shared_ptr<Texture>& texture, const Rect2& rect, Color modulate,
                                        const Rect2& source) {
    auto& c = add(Kind::TEXTURE_RECT);
    // Shared ownership keeps the texture alive for replay until the command is dropped.
    c.texture = texture;
    c.rect = rect;
    c.color = modulate;
    c.source = source;
}

void RecordingCanvas::draw_text(const std::shared_ptr<Font>& font, int size, Vec2 baseline, std::string_view text,
                                const TextStyle& style) {
    auto& c = add(Kind::TEXT);
    c.font = font;
    c.font_size = size;
    c.baseline = baseline;
    // Pointer and length are passed because a string_view need not end in a zero byte.
    c.text.assign(text.data(), text.size());
    c.style = style;
    c.color = style.color;
}

// These hooks store the pushed value by itself, not the combined state, because replay pushes it
// again and the target does the combining. Storing the full transform here would apply the outer
// ones twice.
void RecordingCanvas::_transform_pushed(const Transform2D& pushed) { add(Kind::PUSH_TRANSFORM).transform = pushed; }
void RecordingCanvas::_transform_popped() { add(Kind::POP_TRANSFORM); }
void RecordingCanvas::_clip_pushed(const Rect2& rect) { add(Kind::PUSH_CLIP).rect = rect; }
void RecordingCanvas::_clip_popped() { add(Kind::POP_CLIP); }
void RecordingCanvas::_modulate_pushed(Color pushed) { add(Kind::PUSH_MODULATE).color = pushed; }
void RecordingCanvas::_modulate_popped() { add(Kind::POP_MODULATE); }

}  // namespace engine
