#pragma once
// StyleBoxTexture: a box cut from a picture as a nine-slice: the corners
// drawn unscaled, the edges and the middle stretched. Content margins
// default to the slice margins; `modulate` tints the whole picture.

#include <array>
#include <memory>

#include "engine/ui/style_box.h"

namespace engine {

class Texture;

class StyleBoxTexture final : public StyleBox {
public:
    StyleBoxTexture() = default;
    explicit StyleBoxTexture(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    void draw(Canvas& canvas, const Rect2& rect) const override;
    std::shared_ptr<StyleBox> duplicate() const override { return std::make_shared<StyleBoxTexture>(*this); }

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void set_texture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    // The texels used; empty means the whole picture.
    Rect2 region() const { return _region; }
    void set_region(Rect2 region) { _region = region; }

    // Texels from each edge of the region that are not stretched.
    float texture_margin(Side side) const { return _slice[side]; }
    void set_texture_margin(Side side, float value) { _slice[side] = std::max(0.0f, value); }
    void set_texture_margins(float left, float top, float right, float bottom) {
        _slice = {std::max(0.0f, left), std::max(0.0f, top), std::max(0.0f, right), std::max(0.0f, bottom)};
    }
    void set_texture_margin_all(float value) { set_texture_margins(value, value, value, value); }

    Color modulate() const { return _modulate; }
    void set_modulate(Color color) { _modulate = color; }
    bool draw_center() const { return _draw_center; }
    void set_draw_center(bool draw) { _draw_center = draw; }

protected:
    float default_margin(Side side) const override { return _slice[side]; }

private:
    std::shared_ptr<Texture> _texture;
    Rect2 _region;
    std::array<float, 4> _slice{0, 0, 0, 0};
    Color _modulate{1, 1, 1, 1};
    bool _draw_center = true;
};

}  // namespace engine
