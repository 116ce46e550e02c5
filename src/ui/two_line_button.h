#pragma once
// TwoLineButton: a button with a heading line over an optional detail line,
// and an optional glyph at its left. The lines sit in a column inset from
// the button's edges; neither takes the pointer, so a press anywhere
// presses the button. Screens may restyle the lines and move the column
// through the protected members (the prize wheel's spin buttons do).

#include <cstdint>
#include <string>

#include "engine/ui/button.h"

namespace engine {
class Label;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class GlyphIcon;

class TwoLineButton : public engine::Button {
public:
    static constexpr float COLUMN_INSET_X = 60;
    // On the right the lines may run up to the face's own margin: a title is
    // cut only when it does not fit the button.
    static constexpr float COLUMN_INSET_RIGHT = 24;
    static constexpr float COLUMN_INSET_Y = 8;
    static constexpr float GLYPH_X = 54;
    static constexpr float GLYPH_GAP = 12;
    static constexpr float DISABLED_OPACITY = 0.45f;

    explicit TwoLineButton(std::string title, std::string detail = {}, engine::Vec2 minimum_size = {300, 80});

    // A glyph of `span` GLYPH_X from the left edge, vertically centred; the
    // column then starts right of it.
    GlyphIcon& set_glyph(std::int64_t kind, float span = 26);
    void set_detail_colour(engine::Color colour);
    void set_title(std::string title);
    void set_detail(std::string detail);

    engine::Label& heading_line() { return *_heading; }
    engine::Label& detail_line() { return *_detail; }
    engine::VBoxContainer& column() { return *_column; }

protected:
    void _disabled_changed(bool disabled) override;

    engine::Label* _heading = nullptr;
    engine::Label* _detail = nullptr;
    engine::VBoxContainer* _column = nullptr;

private:
    GlyphIcon* _glyph = nullptr;
};

}  // namespace varendali
