/*
 * Draws the text into a texture lazily: setters that change the picture only mark it dirty, and
 * the next quad() or material() call runs rasterize(). The text colour is the exception, as it
 * lives in the material's albedo and needs no redraw. Quad and material are kept across redraws
 * and share one Material object, so a new picture only replaces the texture.
 */
#include "engine/three/label_3d.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/gl_canvas.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"

namespace engine {

namespace {

// A unit square facing +Z, its texture's top row at the top.
std::shared_ptr<Mesh> make_quad(const std::shared_ptr<Material>& material) {
    MeshSurface s;
    const Vec3 corners[4] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Two triangles, 0-1-2 and 0-2-3, both clockwise when seen from +Z, which is the engine's
    // front side.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        s.positions.push_back(corners[i]);
        s.normals.push_back({0, 0, 1});
        s.uvs.push_back(uvs[i]);
    }
    s.material = material;
    auto mesh = std::make_shared<Mesh>();
    mesh->add_surface(std::move(s));
    return mesh;
}

}  // namespace

Label3D::Label3D(std::string text, std::string name) : Node3D(std::move(name)), _text(std::move(text)) {}

Label3D::~Label3D() = default;

void Label3D::set_text(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _dirty = true;
}

void Label3D::set_font(std::shared_ptr<Font> font) {
    _font = std::move(font);
    _dirty = true;
}

void Label3D::set_font_size(int size) {
    if (size == _font_size) return;
    _font_size = size;
    _dirty = true;
}

void Label3D::set_outline_size(int size) {
    if (size == _outline_size) return;
    _outline_size = size;
    _dirty = true;
}

void Label3D::set_outline_color(Color color) {
    _outline_color = color;
    _dirty = true;
}

void Label3D::set_modulate(Color color) {
    _modulate = color;
    // Before the first rasterize() there is no material to update; rasterize() then copies the
    // stored colour into it.
    if (_material) _material->albedo = color;
}

Vec2 Label3D::picture_size() const {
    const std::shared_ptr<Font> font = _font ? _font : Font::default_font();
    if (!font || _text.empty()) return {};
    const float size = static_cast<float>(_font_size);
    const float pad = static_cast<float>(_outline_size) + 2.0f;
    // The margin counts on both sides: outline 3 gives a pad of 5, so text 100.4 wide needs 111
    // pixels.
    return {std::ceil(font->string_width(_text, size) + 2 * pad), std::ceil(font->line_height(size) + 2 * pad)};
}

const std::shared_ptr<Mesh>& Label3D::quad() {
    if (_dirty) rasterize();
    return _quad;
}

const std::shared_ptr<Material>& Label3D::material() {
    if (_dirty) rasterize();
    return _material;
}

void Label3D::rasterize() {
    // Leaves the dirty flag set, so the picture is made on the first request after a context
    // exists.
    if (!GlContext::alive()) return;
    _dirty = false;
    const std::shared_ptr<Font> font = _font ? _font : Font::default_font();
    const Vec2 size = picture_size();
    // Empty text has size zero and ends here; dropping both makes quad() and material() return
    // nullptr.
    if (!font || size.x < 1 || size.y < 1) {
        _quad.reset();
        _material.reset();
        return;
    }
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    std::unique_ptr<RenderTarget> target = RenderTarget::create(w, h);
    if (!target) return;
    // Remembers the bound framebuffer and binds it again after drawing, since the caller may be in
    // the middle of rendering to it.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    target->bind();
    GlCanvas::clear({0, 0, 0, 0});
    GlCanvas canvas;
    canvas.begin(w, h, true);
    TextStyle style;
    // White, so that the albedo alone decides the text's colour.
    style.color = {1, 1, 1, 1};
    style.outline_size = _outline_size;
    style.outline_color = _outline_color;
    const float pad = static_cast<float>(_outline_size) + 2.0f;
    const float fsize = static_cast<float>(_font_size);
    // The pad must match the one in picture_size(), or the outline would run off the texture;
    // adding the ascent moves from the top margin down to the baseline.
    canvas.draw_text(font, _font_size, {pad, pad + font->ascent(fsize)}, _text, style);
    canvas.end();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!_material) {
        _material = std::make_shared<Material>();
        _material->shading = Material::Shading::UNSHADED;
        _material->transparency = Material::Transparency::ALPHA;
        _material->cull = Material::Cull::DISABLED;
    }
    _material->albedo = _modulate;
    _material->albedo_texture = target->texture();
    // An existing quad already holds this material and so shows the new texture without being
    // rebuilt.
    if (!_quad) _quad = make_quad(_material);
}

}  // namespace engine
