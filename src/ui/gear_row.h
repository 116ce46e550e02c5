#pragma once
// GearRow is the board HUD's row of the own hero's four gear slots: one
// glyph per slot in slot order, muted when empty and gold from tier 3, each
// with a tooltip naming what is worn and where the next piece is sold. A
// selecting press (left button or finger) on the row announces `pressed`;
// the board opens the gear panel on it.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/equipment.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace varendali {

class GlyphIcon;

class GearRow : public engine::Control {
public:
    static constexpr float GEAR_ICON_SIZE = 22;
    static constexpr float GAP = 4;
    static constexpr int SLOT_COUNT = 4;

    using IslandNames = std::map<int, std::string>;

    GearRow();

    // Shows the worn rows (slot order) with their tooltips.
    void show_rows(const std::vector<WornRow>& rows, const GearGuide& guide, const IslandNames& islands);
    const GlyphIcon& glyph(int slot) const { return *_glyphs.at(static_cast<std::size_t>(slot)); }
    const std::string& tooltip_of(int slot) const { return _tooltips.at(static_cast<std::size_t>(slot)); }

    // The tooltip of one worn row.
    static std::string tooltip_for(const WornRow& row, const GearGuide& guide, const IslandNames& islands);

    std::string tooltip_at(engine::Vec2 local) const override;
    engine::Sink<>& pressed() { return _pressed; }

protected:
    engine::Vec2 _get_minimum_size() const override;
    void _layout_children() override;
    void _gui_input(const engine::InputEvent& event) override;

private:
    std::array<GlyphIcon*, SLOT_COUNT> _glyphs{};
    std::array<std::string, SLOT_COUNT> _tooltips;
    engine::Signal<> _pressed;
};

}  // namespace varendali
