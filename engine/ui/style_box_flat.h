#pragma once
// StyleBoxFlat: a box drawn from shapes: a fill, a border with its own width
// on each side, a radius on each corner, an optional soft shadow. Curved
// edges are anti-aliased. Content margins default to the border widths.

#include <array>

#include "engine/ui/style_box.h"

namespace engine {

class StyleBoxFlat final : public StyleBox {
public:
    enum Corner : int { CORNER_TOP_LEFT = 0, CORNER_TOP_RIGHT = 1, CORNER_BOTTOM_RIGHT = 2, CORNER_BOTTOM_LEFT = 3 };
    static constexpr int MAX_CORNER_DETAIL = 12;

    void draw(Canvas& canvas, const Rect2& rect) const override;
    std::shared_ptr<StyleBox> duplicate() const override { return std::make_shared<StyleBoxFlat>(*this); }

    Color bg_color() const { return _bg_color; }
    void set_bg_color(Color color) { _bg_color = color; }
    bool draw_center() const { return _draw_center; }
    void set_draw_center(bool draw) { _draw_center = draw; }

    float border_width(Side side) const { return _border[side]; }
    void set_border_width(Side side, float width) { _border[side] = std::max(0.0f, width); }
    void set_border_width_all(float width) { _border.fill(std::max(0.0f, width)); }
    Color border_color() const { return _border_color; }
    void set_border_color(Color color) { _border_color = color; }

    float corner_radius(Corner corner) const { return _radius[corner]; }
    void set_corner_radius(Corner corner, float radius) { _radius[corner] = std::max(0.0f, radius); }
    void set_corner_radius_all(float radius) { _radius.fill(std::max(0.0f, radius)); }
    // The most segments on a rounded corner's curve (small radii use fewer).
    int corner_detail() const { return _corner_detail; }
    void set_corner_detail(int detail) { _corner_detail = std::clamp(detail, 1, MAX_CORNER_DETAIL); }

    Color shadow_color() const { return _shadow_color; }
    void set_shadow_color(Color color) { _shadow_color = color; }
    float shadow_size() const { return _shadow_size; }
    void set_shadow_size(float size) { _shadow_size = std::max(0.0f, size); }
    Vec2 shadow_offset() const { return _shadow_offset; }
    void set_shadow_offset(Vec2 offset) { _shadow_offset = offset; }

    bool anti_aliased() const { return _anti_aliased; }
    void set_anti_aliased(bool on) { _anti_aliased = on; }

    // Every colour multiplied by `by` (alpha included): the look of a
    // pressed or disabled copy.
    void multiply_colors(Color by);

protected:
    float default_margin(Side side) const override { return _border[side]; }

private:
    Color _bg_color{0.6f, 0.6f, 0.6f, 1};
    bool _draw_center = true;
    std::array<float, 4> _border{0, 0, 0, 0};
    Color _border_color{0.8f, 0.8f, 0.8f, 1};
    std::array<float, 4> _radius{0, 0, 0, 0};
    int _corner_detail = 8;
    Color _shadow_color{0, 0, 0, 0.6f};
    float _shadow_size = 0;
    Vec2 _shadow_offset{0, 0};
    bool _anti_aliased = true;
};

}  // namespace engine
