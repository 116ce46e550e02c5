/*
 * Turns shape, picture and text calls into triangles and draws them with as few GL calls as their
 * order allows. A draw function opens a scope with prepare and lets the tessellator append
 * vertices and staged indices; when the scope ends, commit picks a batch and moves the indices
 * into its list. No draw reaches GL until end, which joins the lists, uploads both buffers once
 * and issues the batches. Indices count from the start of the shared vertex list, so triangles can
 * change batch without their vertices moving.
 */
#include "engine/render/gl_canvas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/gl_context.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

namespace {

// Positions come in target pixels and u_view maps them to clip space; texture coordinates come in
// texels and u_texel divides them by the texture size. The colour attribute is normalised to 0 to
// 1, so u_colour_range brings rgb back to its full range, while alpha needs no scaling.
// Multiplying rgb by alpha here is what the blend function in upload_frame expects.
const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_view;
uniform vec2 u_texel;
uniform float u_colour_range;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_pos.x * u_view.x + u_view.z, a_pos.y * u_view.y + u_view.w, 0.0, 1.0);
    v_uv = a_uv * u_texel;
    v_color = vec4(a_color.rgb * u_colour_range * a_color.a, a_color.a);
}
)";

const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D u_tex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv) * v_color; }
)";

// Spaces the points evenly from a0 to a1 with both ends included: three points from 0 to pi fall
// at 0, pi/2 and pi. A count of one gives only a0, which avoids dividing by zero.
std::vector<Vec2>& arc_points(std::vector<Vec2>& out, Vec2 c, float r, float a0, float a1, int count) {
    out.clear();
    for (int i = 0; i < count; ++i) {
        float t = count > 1 ? a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(count - 1) : a0;
        out.push_back(c + Vec2{std::cos(t), std::sin(t)} * r);
    }
    return out;
}

}  // namespace

GlCanvas::GlCanvas() {
    _vertices.reserve(4096);
    _indices.reserve(8192);
    _batches.reserve(64);
}

GlCanvas::~GlCanvas() {
    if (!GlContext::alive()) return;
    if (_program) glDeleteProgram(_program);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

// The program doubles as the mark that setup is done, so later frames return at once. After a
// failure it stays 0 and the next frame with triangles tries again.
bool GlCanvas::ensure_gl() {
    if (_program) return true;
    if (!GlContext::alive()) return false;
    _program = link_gl_program(VERTEX_SHADER, FRAGMENT_SHADER, "render");
    if (!_program) return false;
    _u_view = glGetUniformLocation(_program, "u_view");
    _u_tex = glGetUniformLocation(_program, "u_tex");
    _u_texel = glGetUniformLocation(_program, "u_texel");
    _u_colour_range = glGetUniformLocation(_program, "u_colour_range");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    auto stride = static_cast<GLsizei>(sizeof(CanvasVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_SHORT, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, rgba)));
    glBindVertexArray(0);
    return true;
}

void GlCanvas::clear(Color c) {
    // glClear obeys the scissor rectangle, so one left on by an earlier draw would limit the clear
    // to part of the target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlCanvas::begin(int width, int height, bool rows_top_down) {
    assert(!_in_frame && "GlCanvas: begin() while the last frame was not ended");
    reset_state();
    _width = width;
    _height = height;
    _top_down = rows_top_down;
    _vertices.clear();
    _indices.clear();
    _staging.clear();
    _batches.clear();
    _draws.clear();
    for (auto& list : _lists) list.clear();
    _in_frame = true;
}

// Remembers where this draw's vertices begin so that commit can measure or discard just those. A
// null scope means the clip is empty: the caller must return without tessellating, and no commit
// follows.
GlCanvas::DrawScope GlCanvas::prepare(const std::shared_ptr<Texture>& texture) {
    assert(_in_frame && "GlCanvas: draw only between begin() and end()");
    if (has_clip() && clip().empty()) return DrawScope(nullptr);
    _pending_texture = texture;
    _pending_vertex = _vertices.size();
    _staging.clear();
    _tess.set_transform(transform());
    _tess.set_solid_uv(GlyphAtlas::solid_texel());
    return DrawScope(this);
}

GlCanvas::DrawScope GlCanvas::prepare_solid() { return prepare(GlyphAtlas::shared().texture()); }

// Example: batch 0 holds atlas draws and batch 1 a photo. A label over the photo gets floor 1,
// finds another texture there and opens batch 2; a label that touches no part of the photo keeps
// floor 0 and joins batch 0.
GlCanvas::Batch& GlCanvas::batch_for(const Rect2& bounds) {
    // How many earlier draws are checked for overlap; older ones count as overlapping.
    constexpr std::size_t LOOK_BACK = 128;
    bool clipped = has_clip();
    // The draw must be drawn after every earlier draw it overlaps, so it may
    // only join a batch at or after the latest batch holding one of those.
    std::size_t floor = 0;
    // With 200 earlier draws, 72 to 199 are tested one by one, and draws 0 to 71 are covered by
    // the single latest_batch value of draw 71.
    std::size_t stop = _draws.size() > LOOK_BACK ? _draws.size() - LOOK_BACK : 0;
    if (stop > 0) floor = _draws[stop - 1].latest_batch;
    for (std::size_t k = stop; k < _draws.size(); ++k)
        if (_draws[k].batch > floor && _draws[k].bounds.intersects(bounds)) floor = _draws[k].batch;
    // Searches newest first, down to and including the batch at floor. Joining that one keeps the
    // order right because indices within a batch are drawn in the order they were added.
    for (std::size_t k = _batches.size(); k > floor; --k) {
        Batch& b = _batches[k - 1];
        if (b.texture == _pending_texture && b.clipped == clipped && (!clipped || b.clip == clip())) return b;
    }
    Batch& b = _batches.emplace_back();
    b.texture = _pending_texture;
    b.clipped = clipped;
    b.clip = clip();
    // A batch and its list share one index, so the numbers compared in commit and in _draws are
    // also the drawing order. At most one list is missing here, since lists from earlier frames
    // are kept.
    b.list = _batches.size() - 1;
    if (_lists.size() < _batches.size()) _lists.emplace_back();
    return b;
}

void GlCanvas::commit() {
    // A draw that produced no triangles, such as a dashed line of zero length, takes back any
    // vertices it added and opens no batch.
    if (_staging.empty()) {
        _vertices.resize(_pending_vertex);
        return;
    }
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (std::size_t i = _pending_vertex; i < _vertices.size(); ++i) {
        Vec2 p = _vertices[i].position;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Touching edges count as overlapping: feathered edges blend across them.
    Rect2 bounds{lo - Vec2{1, 1}, hi - lo + Vec2{2, 2}};
    Batch& b = batch_for(bounds);
    // A running maximum over the frame's draws, which never falls; batch_for relies on it to stand
    // for every draw older than its look-back.
    std::size_t latest = _draws.empty() ? b.list : std::max(_draws.back().latest_batch, b.list);
    _draws.push_back({bounds, b.list, latest});
    auto& list = _lists[b.list];
    list.insert(list.end(), _staging.begin(), _staging.end());
    b.count = static_cast<std::uint32_t>(list.size());
    _staging.clear();
}

// Returns true for an empty frame as long as a context exists, but false when there were triangles
// and the size is not positive or GL setup failed.
bool GlCanvas::end() {
    _in_frame = false;
    _indices.clear();
    // Lays the lists end to end in batch order, so lists of 6 and 12 indices start at 0 and 6 and
    // one index buffer serves every call.
    for (Batch& b : _batches) {
        b.first = static_cast<std::uint32_t>(_indices.size());
        _indices.insert(_indices.end(), _lists[b.list].begin(), _lists[b.list].end());
    }
    _last = {};
    _last.vertices = static_cast<int>(_vertices.size());
    _last.triangles = static_cast<int>(_indices.size() / 3);
    if (_indices.empty() || _width <= 0 || _height <= 0 || !ensure_gl()) {
        _batches.clear();
        return _indices.empty() && GlContext::alive();
    }
    upload_frame();
    for (const Batch& b : _batches) {
        if (b.count == 0 || !b.texture) continue;
        draw_batch(b);
        ++_last.draw_calls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Keep the textures of this frame only until it is drawn.
    _batches.clear();
    return true;
}

void GlCanvas::upload_frame() {
    glViewport(0, 0, _width, _height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours already carry their alpha, so the source is added as it is; a source alpha factor
    // would apply alpha twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    // Maps pixel y to clip space. At height 600, y 150 becomes 0.5 for a window, where y 0 is the
    // top of the screen, and -0.5 for a top-down target, where y 0 goes to the first row in
    // memory.
    float sy = _top_down ? 2.0f / _height : -2.0f / _height;
    glUniform4f(_u_view, 2.0f / _width, sy, -1.0f, _top_down ? -1.0f : 1.0f);
    glUniform1i(_u_tex, 0);
    glUniform1f(_u_colour_range, CanvasVertex::COLOUR_RANGE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(CanvasVertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                 _indices.data(), GL_STREAM_DRAW);
}

void GlCanvas::draw_batch(const Batch& b) {
    glBindTexture(GL_TEXTURE_2D, b.texture->gl_name());
    glUniform2f(_u_texel, 1.0f / std::max(1, b.texture->width()), 1.0f / std::max(1, b.texture->height()));
    if (b.clipped) {
        // The clip grows outwards to whole pixels, so partly covered ones are kept: 10.4 to 20.2
        // becomes 10 to 21, 11 pixels wide. In a window 600 pixels high, rows 10 to 50 become a
        // scissor starting at 550 with height 40. Sizes stop at 0 because GL rejects negative
        // ones.
        int x0 = static_cast<int>(std::floor(b.clip.position.x)), y0 = static_cast<int>(std::floor(b.clip.position.y));
        int x1 = static_cast<int>(std::ceil(b.clip.end().x)), y1 = static_cast<int>(std::ceil(b.clip.end().y));
        glEnable(GL_SCISSOR_TEST);
        // Scissor rows count from the bottom of a window's framebuffer.
        glScissor(x0, _top_down ? y0 : _height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.first) * sizeof(std::uint32_t)));
}

void GlCanvas::draw_line(Vec2 from, Vec2 to, Color color, float width, bool antialiased) {
    auto scope = prepare_solid();
    if (!scope) return;
    const Vec2 pts[2] = {from, to};
    _tess.stroke(pts, false, width, color * modulate(), antialiased);
}

void GlCanvas::draw_polyline(std::span<const Vec2> points, Color color, float width, bool closed, bool antialiased) {
    auto scope = prepare_solid();
    if (!scope) return;
    _tess.stroke(points, closed, width, color * modulate(), antialiased);
}

void GlCanvas::draw_dashed_line(Vec2 from, Vec2 to, Color color, float width, float dash, float gap, bool antialiased) {
    auto scope = prepare_solid();
    if (!scope) return;
    float length = from.distance_to(to);
    if (length <= 0) return;
    dash = std::max(dash, 0.01f);
    gap = std::max(gap, 0.0f);
    Vec2 dir = (to - from) / length;
    Color c = color * modulate();
    // The last dash is cut at the end of the line: length 9 with dash 4 and gap 2 gives 0 to 4 and
    // 6 to 9. The minimum dash above is needed because a dash and gap of 0 would never advance.
    for (float at = 0; at < length; at += dash + gap) {
        const Vec2 pts[2] = {from + dir * at, from + dir * std::min(at + dash, length)};
        _tess.stroke(pts, false, width, c, antialiased);
    }
}

void GlCanvas::draw_arc(Vec2 center, float radius, float a0, float a1, Color color, float width, int point_count,
                        bool antialiased) {
    if (radius <= 0) return;
    auto scope = prepare_solid();
    if (!scope) return;
    Color c = color * modulate();
    if (point_count > 1) {
        _tess.stroke(arc_points(_scratch, center, radius, a0, a1, point_count), false, width, c, antialiased);
        return;
    }
    // A width of zero or less means one target pixel, converted to local units: 0.5 at scale 2.
    // The lower limit avoids dividing by zero when the transform's scale is 0.
    if (width <= 0) width = 1.0f / std::max(transform().scale_factor(), 1e-6f);
    _tess.ring(center, radius - width * 0.5f, radius + width * 0.5f, a0, a1, c, antialiased);
}

void GlCanvas::draw_circle(Vec2 center, float radius, Color color) {
    auto scope = prepare_solid();
    if (!scope) return;
    _tess.ellipse(center, {radius, radius}, color * modulate());
}

void GlCanvas::draw_ellipse(Vec2 center, Vec2 radii, Color color) {
    auto scope = prepare_solid();
    if (!scope) return;
    _tess.ellipse(center, radii, color * modulate());
}

void GlCanvas::draw_ring(Vec2 center, float inner, float outer, Color color, float a0, float a1) {
    auto scope = prepare_solid();
    if (!scope) return;
    _tess.ring(center, inner, outer, a0, a1, color * modulate(), true);
}

void GlCanvas::draw_rect(const Rect2& rect, Color color, bool antialiased) {
    auto scope = prepare_solid();
    if (!scope) return;
    _tess.rect(rect, color * modulate(), antialiased);
}

void GlCanvas::draw_rect_outline(const Rect2& rect, Color color, float width, bool antialiased) {
    auto scope = prepare_solid();
    if (!scope) return;
    _tess.rect_outline(rect, width, color * modulate(), antialiased);
}

void GlCanvas::draw_polygon(std::span<const Vec2> points, Color color, bool antialiased) {
    auto scope = prepare_solid();
    if (!scope) return;
    _tess.fill_polygon(points, color * modulate(), antialiased);
}

void GlCanvas::draw_colored_polygon(std::span<const Vec2> points, std::span<const Color> colors, bool antialiased) {
    assert(colors.size() == points.size() && "a coloured polygon has one colour per point");
    // A release build draws nothing rather than read past the shorter list.
    if (colors.size() != points.size()) return;
    auto scope = prepare_solid();
    if (!scope) return;
    _tinted.assign(colors.begin(), colors.end());
    for (Color& c : _tinted) c = c * modulate();
    _tess.fill_colored_polygon(points, _tinted, antialiased);
}

void GlCanvas::draw_texture_rect(const std::shared_ptr<Texture>& texture, const Rect2& rect, Color tint,
                                 const Rect2& source) {
    if (!texture || rect.size.x == 0 || rect.size.y == 0) return;
    Rect2 src = source.empty() ? Rect2{{0, 0}, texture->size()} : source;
    // Small interface pictures still on the CPU (boxes, icons) draw from the
    // glyph atlas, so a screen's boxes, text and shapes share one batch.
    Image* pixels = texture->pixels();
    // Only an unflipped, linearly filtered picture that is small enough and not yet uploaded goes
    // through the atlas. If the atlas gives no entry, the code falls through and draws from the
    // texture itself.
    if (texture->atlased() && pixels && !texture->uploaded() && !texture->flipped() &&
        texture->filter() == Texture::Filter::LINEAR && texture->width() <= GlyphAtlas::MAX_PICTURE &&
        texture->height() <= GlyphAtlas::MAX_PICTURE) {
        GlyphAtlas& atlas = GlyphAtlas::shared();
        if (const GlyphAtlas::Entry* at = atlas.find_or_add_picture(texture->id(), texture->revision(), *pixels)) {
            auto scope = prepare(atlas.texture());
            if (!scope) return;
            Vec2 origin{static_cast<float>(at->x), static_cast<float>(at->y)};
            _tess.textured_quad(rect, origin + src.position, origin + src.end(), tint * modulate());
            return;
        }
    }
    auto scope = prepare(texture);
    if (!scope) return;
    Vec2 uv0 = src.position, uv1 = src.end();
    if (texture->flipped()) {
        // Counts rows from the other end: in a texture 64 high, source rows 0 to 16 become 64 to
        // 48.
        uv0.y = texture->height() - uv0.y;
        uv1.y = texture->height() - uv1.y;
    }
    _tess.textured_quad(rect, uv0, uv1, tint * modulate());
}

// Shaping stays in local units at the requested size, while glyphs are rasterised at their size on
// the target: size 16 at scale 1.5 uses 24 pixel glyphs. The passes run from back to front in one
// scope, so they share a batch and keep their order. The shadow pass takes the outline width too,
// so outlined text casts an outlined shadow.
void GlCanvas::draw_text(const std::shared_ptr<Font>& font, int size, Vec2 baseline, std::string_view text,
                         const TextStyle& style) {
    if (!font || text.empty() || size <= 0) return;
    auto scope = prepare_solid();
    if (!scope) return;
    float scale = transform().scale_factor();
    int px = static_cast<int>(std::lround(size * scale));
    if (px < 1) return;
    px = std::min(px, 1024);
    _placed.clear();
    font->shape(text, static_cast<float>(size), _placed);
    int outline_px = style.has_outline() ? std::max(1, static_cast<int>(std::lround(style.outline_size * scale))) : 0;
    if (style.has_shadow()) text_pass(baseline, px, outline_px, style.shadow_offset, style.shadow_color);
    if (outline_px > 0) text_pass(baseline, px, outline_px, {0, 0}, style.outline_color);
    text_pass(baseline, px, 0, {0, 0}, style.color);
}

void GlCanvas::text_pass(Vec2 baseline, int pixel_size, int outline, Vec2 offset, Color color) {
    Color c = color * modulate();
    if (c.a <= 0) return;
    const Transform2D t = transform();
    // Upright, unrotated text is placed on whole target pixels: glyphs were
    // rasterised at the target size, so they land texel for pixel and stay crisp.
    bool snap = t.is_axis_aligned() && t.x_axis.x > 0 && std::fabs(t.x_axis.x - t.y_axis.y) < 1e-4f;
    float local_per_px = 1.0f / std::max(t.scale_factor(), 1e-6f);
    if (snap) _tess.set_transform(Transform2D::identity());
    for (const Font::Placed& p : _placed) {
        const GlyphAtlas::Entry* e = p.font->atlas_glyph(p.glyph, pixel_size, outline);
        if (!e) continue;
        Vec2 origin = baseline + Vec2{p.x, 0} + offset;
        Vec2 uv0{static_cast<float>(e->x), static_cast<float>(e->y)};
        Vec2 uv1{static_cast<float>(e->x + e->w), static_cast<float>(e->y + e->h)};
        Rect2 quad;
        if (snap) {
            // Each glyph's origin is rounded on its own, so rounding errors do not add up along
            // the text. An origin at 10.4, 20.6 becomes 10, 21; with left 1 and top 12 the quad
            // starts at 11, 9, because top counts upwards from the baseline.
            Vec2 o = t.xform(origin);
            o = {std::round(o.x), std::round(o.y)};
            quad = {{o.x + e->left, o.y - e->top}, {static_cast<float>(e->w), static_cast<float>(e->h)}};
        } else {
            // Glyph sizes are in target pixels, so they are divided by the scale here and the
            // tessellator's transform then scales and turns the quad.
            quad = {origin + Vec2{static_cast<float>(e->left), static_cast<float>(-e->top)} * local_per_px,
                    Vec2{static_cast<float>(e->w), static_cast<float>(e->h)} * local_per_px};
        }
        _tess.textured_quad(quad, uv0, uv1, c);
    }
    _tess.set_transform(t);
}

}  // namespace engine
