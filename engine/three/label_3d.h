#pragma once
// Label3D: a line of text standing in a 3D world, always turned to face the
// camera (a marker over a figure's head). Its picture is the text with an
// outline, drawn once into a texture when first shown and again after it
// changes; it is `pixel_size` world units per pixel of the text's size.
// With `no_depth_test` it is drawn over everything, after the world.
//
// The label's position is its centre. The texture is made by the renderer
// (it needs the GL context); without GL the label only holds its settings.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/three/node_3d.h"

namespace engine {

class Font;
class Mesh;
class Texture;
struct Material;

class Label3D : public Node3D {
public:
    explicit Label3D(std::string text = {}, std::string name = "Label3D");
    ~Label3D() override;

    const std::string& text() const { return _text; }
    void set_text(std::string text);
    const std::shared_ptr<Font>& font() const { return _font; }
    // nullptr uses the default face.
    void set_font(std::shared_ptr<Font> font);
    int font_size() const { return _font_size; }
    void set_font_size(int size);
    int outline_size() const { return _outline_size; }
    void set_outline_size(int size);
    Color outline_color() const { return _outline_color; }
    void set_outline_color(Color color);
    Color modulate() const { return _modulate; }
    void set_modulate(Color color);
    float pixel_size() const { return _pixel_size; }
    void set_pixel_size(float size) { _pixel_size = size; }
    bool no_depth_test() const { return _no_depth_test; }
    void set_no_depth_test(bool no_depth_test) { _no_depth_test = no_depth_test; }

    // The size of the text's picture in pixels (text, outline and a margin).
    Vec2 picture_size() const;
    // The size it stands in the world.
    Vec2 world_size() const { return picture_size() * _pixel_size; }

    // Used by the renderer: the quad, and its material with the text's
    // picture, made again when the text or its look changed. nullptr
    // without GL or text.
    const std::shared_ptr<Mesh>& quad();
    const std::shared_ptr<Material>& material();

private:
    void rasterize();

    std::string _text;
    std::shared_ptr<Font> _font;
    int _font_size = 32;
    int _outline_size = 0;
    Color _outline_color{0, 0, 0, 1};
    Color _modulate{1, 1, 1, 1};
    float _pixel_size = 0.005f;
    bool _no_depth_test = false;
    bool _dirty = true;
    std::shared_ptr<Mesh> _quad;
    std::shared_ptr<Material> _material;
};

}  // namespace engine
