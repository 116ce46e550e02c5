#pragma once
// StyleBox: a drawable box behind a control (a panel, a button state, a text
// field) with content margins that say how far in the content sits. Boxes
// are shared between controls and themes; `duplicate` makes an independent
// copy to change.

#include <array>
#include <memory>

#include "engine/core/math.h"

namespace engine {

class Canvas;

class StyleBox {
public:
    enum Side : int { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };

    virtual ~StyleBox() = default;

    virtual void draw(Canvas& canvas, const Rect2& rect) const = 0;
    virtual std::shared_ptr<StyleBox> duplicate() const = 0;

    // A margin below 0 means the box's own default (its border or slice).
    void set_content_margin(Side side, float value) { _content_margin[side] = value; }
    void set_content_margins(float left, float top, float right, float bottom) {
        _content_margin = {left, top, right, bottom};
    }
    void set_content_margin_all(float value) { _content_margin = {value, value, value, value}; }
    float content_margin(Side side) const {
        return _content_margin[side] >= 0 ? _content_margin[side] : default_margin(side);
    }
    // The size of the margins alone: the least a box can be.
    Vec2 minimum_size() const {
        return {content_margin(SIDE_LEFT) + content_margin(SIDE_RIGHT),
                content_margin(SIDE_TOP) + content_margin(SIDE_BOTTOM)};
    }
    Vec2 content_offset() const { return {content_margin(SIDE_LEFT), content_margin(SIDE_TOP)}; }
    // Where the content goes inside a box drawn at `rect`.
    Rect2 content_rect(const Rect2& rect) const {
        Vec2 offset = content_offset();
        return {rect.position + offset, rect.size - minimum_size()};
    }

protected:
    virtual float default_margin(Side /*side*/) const { return 0; }

private:
    std::array<float, 4> _content_margin{-1, -1, -1, -1};
};

}  // namespace engine
