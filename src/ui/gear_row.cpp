/*
 * Shows one icon for each equipment slot, with a tooltip per icon and one press signal for the
 * whole row. The constructor creates the glyphs, _layout_children places them, and show_rows
 * updates their look and the texts that tooltip_at later returns. Glyphs, tooltips and incoming
 * rows share one index, so show_rows needs its rows in the order of Equipment::SLOTS.
 */
#include "ui/gear_row.h"

#include "audio/audio.h"
#include "core/game_input.h"
#include "core/text.h"
#include "ui/glyph_icon.h"
#include "ui/varendali_theme.h"

namespace varendali {

namespace {
constexpr const char* PIECE_SEPARATOR = "  -  ";
}  // namespace

GearRow::GearRow() : Control("GearRow") {
    set_mouse_filter(MouseFilter::STOP);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        auto& glyph = add<GlyphIcon>(Equipment::SLOT_ICONS[static_cast<std::size_t>(i)], GEAR_ICON_SIZE);
        glyph.set_name(std::string("Slot_") + Equipment::SLOTS[static_cast<std::size_t>(i)]);
        glyph.set_muted(true);
        _glyphs[static_cast<std::size_t>(i)] = &glyph;
    }
}

engine::Vec2 GearRow::_get_minimum_size() const {
    // There is one gap fewer than there are icons, as none follows the last.
    return {SLOT_COUNT * GEAR_ICON_SIZE + (SLOT_COUNT - 1) * GAP, GEAR_ICON_SIZE};
}

void GearRow::_layout_children() {
    const float top = (size().y - GEAR_ICON_SIZE) * 0.5f;
    for (int i = 0; i < SLOT_COUNT; ++i)
        _glyphs[static_cast<std::size_t>(i)]->fit_rect(
            {{static_cast<float>(i) * (GEAR_ICON_SIZE + GAP), top}, {GEAR_ICON_SIZE, GEAR_ICON_SIZE}});
}

// Joins what is worn with where the next grade is sold: a worn piece of grade 2 looks up grade 3
// in the guide. With no next piece the worn text stands alone, and with neither the GEAR_NONE_LEFT
// text is used. An island missing from the names leaves its place in the text empty.
std::string GearRow::tooltip_for(const WornRow& row, const GearGuide& guide, const IslandNames& islands) {
    const bool worn = !row.piece.empty();
    std::string worn_text = worn ? row.name + PIECE_SEPARATOR + row.detail : std::string();
    std::string next_text;
    if (auto slot = guide.find(row.slot); slot != guide.end()) {
        if (auto next = slot->second.find(row.grade + 1); next != slot->second.end()) {
            auto island = islands.find(next->second.island);
            next_text = Text::fill("GEAR_SOLD_AT", {Equipment::name_of(next->second.piece),
                                                    island == islands.end() ? std::string() : island->second});
        }
    }
    if (next_text.empty()) return worn ? worn_text : Text::fill("GEAR_NONE_LEFT", {std::string()});
    return worn ? worn_text + "\n" + next_text : next_text;
}

void GearRow::show_rows(const std::vector<WornRow>& rows, const GearGuide& guide, const IslandNames& islands) {
    // Stops at the shorter of the two lists; glyphs beyond the given rows keep their former look
    // and tooltip.
    for (std::size_t i = 0; i < _glyphs.size() && i < rows.size(); ++i) {
        const WornRow& row = rows[i];
        GlyphIcon& glyph = *_glyphs[i];
        // The HUD pushes every frame while a clock runs: only changes redraw.
        if (glyph.kind() != row.icon) glyph.set_kind(row.icon);
        if (glyph.muted() != row.piece.empty()) glyph.set_muted(row.piece.empty());
        engine::Color look = row.grade >= 3 ? VarendaliTheme::TRIM_BRIGHT : engine::Color{1, 1, 1, 1};
        if (glyph.modulate() != look) glyph.set_modulate(look);
        _tooltips[i] = tooltip_for(row, guide, islands);
    }
}

std::string GearRow::tooltip_at(engine::Vec2 local) const {
    // Each icon's area grows by half the gap, so neighbours meet in the middle and the pointer
    // finds no dead strip between them.
    for (std::size_t i = 0; i < _glyphs.size(); ++i)
        if (_glyphs[i]->rect().grown(GAP * 0.5f).has_point(local)) return _tooltips[i];
    return {};
}

void GearRow::_gui_input(const engine::InputEvent& event) {
    // Other input is left unaccepted, so only a select is used up here.
    if (GameInput::intent_from(event) != GameInput::SELECT) return;
    accept_event();
    Audio::play("ui_select");
    _pressed.emit();
}

}  // namespace varendali
