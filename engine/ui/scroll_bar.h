#pragma once
// ScrollBar: a track with a grabber that shows and sets which part of a
// longer content is in view (used by ScrollContainer). The value runs from 0
// to `max_value - page`; dragging the grabber or pressing the track moves it.
// Theme (types "VScrollBar"/"HScrollBar", base "ScrollBar"): boxes "scroll"
// (the track), "grabber", "grabber_highlight" (hovered), "grabber_pressed".

#include "engine/ui/control.h"

namespace engine {

class ScrollBar : public Control {
public:
    explicit ScrollBar(bool vertical, std::string name = "ScrollBar");

    bool is_vertical() const { return _vertical; }
    float value() const { return _value; }
    float max_value() const { return _max; }
    float page() const { return _page; }
    void set_range(float max_value, float page);
    // Clamped into 0..max_value - page; announces `value_changed` when it moves.
    void set_value(float value);
    Sink<float>& value_changed() { return _value_changed; }

    // The grabber's rectangle in local space; empty when all is in view.
    Rect2 grabber_rect() const;

    std::string_view theme_type() const override { return _vertical ? "VScrollBar" : "HScrollBar"; }
    std::string_view theme_base_type() const override { return "ScrollBar"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _gui_input(const InputEvent& event) override;
    void _draw(Canvas& canvas) override;
    void _pointer_cancelled() override { _dragging = false; }

private:
    float along(Vec2 v) const { return _vertical ? v.y : v.x; }
    float track_length() const { return along(size()); }

    bool _vertical;
    float _value = 0;
    float _max = 0;
    float _page = 0;
    bool _dragging = false;
    float _drag_from = 0;
    float _drag_value = 0;
    Signal<float> _value_changed;
};

}  // namespace engine
