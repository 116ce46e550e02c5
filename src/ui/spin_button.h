#pragma once
// SpinButton is one of the prize wheel screen's three spin buttons: a
// two-line button on the painted spin plate, tinted by its state (a hovered
// plate brightens), with a dark medallion at its left holding the mark of
// how the spin is paid (the free or advertisement glyph, or a diamond).
// Without the plate it keeps the theme's button look.

#include <cstdint>

#include "ui/two_line_button.h"

namespace engine {
class DrawControl;
}

namespace varendali {

class SpinButton : public TwoLineButton {
public:
    using Color = engine::Color;

    static constexpr const char* PLATE_NAME = "spin_button";
    static constexpr float MIN_HEIGHT = 102;
    static constexpr Color DISABLED_TINT{0.65f, 0.6f, 0.53f, 1};
    static constexpr Color PRESSED_TINT{0.78f, 0.74f, 0.67f, 1};
    static constexpr Color HOVER_TINT{1.15f, 1.12f, 1.06f, 1};
    static constexpr float DISABLED_HEADING_ALPHA = 0.72f;
    static constexpr float FOCUS_OUTLINE = 3;
    static constexpr int HEADING_SIZE = 26;
    static constexpr float MEDALLION = 66;
    static constexpr float MEDALLION_X = 18;
    // What the medallion shows: a glyph kind, or the diamond picture.
    enum class Mark { FREE, AD, DIAMOND };

    SpinButton(Mark mark, float width);

    Mark mark() const { return _mark; }
    // The plate's five state boxes, or none when the plate is missing.
    static bool apply_plate(engine::Button& button);

protected:
    void _disabled_changed(bool disabled) override;

private:
    Mark _mark;
};

}  // namespace varendali
