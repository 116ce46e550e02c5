#pragma once
// GaugeBar: a rounded horizontal gauge (health, magic, progress) with an
// optional text centred over it. A small but non-zero fill is still drawn
// as a pill as long as the bar is high.

#include <string>

#include "engine/ui/control.h"

namespace varendali {

class GaugeBar : public engine::Control {
public:
    static constexpr engine::Color TRACK = engine::Color::rgb8(0x14, 0x09, 0x05);

    GaugeBar();

    double fraction() const { return _fraction; }
    // Clamped into 0..1.
    void set_fraction(double fraction);
    engine::Color fill_top() const { return _fill_top; }
    engine::Color fill_bottom() const { return _fill_bottom; }
    void set_colours(engine::Color top, engine::Color bottom);
    const std::string& text() const { return _text; }
    void set_text(std::string text);

    // The fill's rectangle for a bar of `size`; empty for no fill.
    static engine::Rect2 fill_rect(engine::Vec2 size, double fraction);
    // The text's font size for a bar height.
    static int text_size(float height);

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    double _fraction = 1.0;
    engine::Color _fill_top = engine::Color::rgb8(0x8f, 0xe3, 0x9a);
    engine::Color _fill_bottom = engine::Color::rgb8(0x3f, 0x9a, 0x52);
    std::string _text;
};

}  // namespace varendali
