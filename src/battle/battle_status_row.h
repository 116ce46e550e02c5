#pragma once
// BattleStatusRow is one fighter's row in the battle HUD's status columns:
// its portrait, name, level tag, worn gear, status note and its HP and MP
// gauges. `show` refills the row in place on every refresh: texts and
// colours are set only when they changed, and the portrait is shown anew
// only for another fighter, so a refresh after every exchange redraws
// little and allocates no controls.

#include <array>
#include <string>

#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "ui/fighter_portrait.h"
#include "ui/gauge_bar.h"
#include "ui/glyph_icon.h"

namespace varendali {

class Combatant;

class BattleStatusRow : public engine::HBoxContainer {
public:
    static constexpr float GEAR_ICON_SIZE = 18;
    static constexpr float PORTRAIT_SIZE = 64;
    static constexpr float GAUGE_WIDTH = 220;
    static constexpr float HP_HEIGHT = 24;
    static constexpr float MP_HEIGHT = 19;
    static constexpr int NAME_SIZE = 20;
    static constexpr int NOTE_SIZE = 16;
    static constexpr engine::Color FOE_RING = engine::Color::rgb8(0xd8, 0x57, 0x4e);

    BattleStatusRow();

    // Shows the fighter, ringed as the viewer's side (`ours`) or the other.
    void show(const Combatant& fighter, bool ours);
    // A compact row (no portrait, no MP gauge), for a side too long for full rows.
    void set_compact(bool compact);
    bool compact() const { return _compact; }
    // The status note of a fighter ("" for none).
    static std::string note_for(const Combatant& fighter);
    // HP gauge colours (top, bottom) by state and health.
    static std::pair<engine::Color, engine::Color> hp_colours(const Combatant& fighter);

    FighterPortrait& portrait() const { return *_portrait; }
    engine::Label& name() const { return *_name; }
    engine::Label& level() const { return *_level; }
    engine::Label& note() const { return *_note; }
    GaugeBar& hp() const { return *_hp; }
    GaugeBar& mp() const { return *_mp; }
    const GlyphIcon& gear(int slot) const { return *_gear.at(static_cast<std::size_t>(slot)); }
    int portraits_shown() const { return _portraits_shown; }

private:
    void show_gear(const Combatant& fighter);

    engine::Weak<FighterPortrait> _portrait;
    engine::Weak<engine::Label> _name, _level, _note;
    engine::Weak<GaugeBar> _hp, _mp;
    std::array<engine::Weak<GlyphIcon>, 4> _gear;
    std::string _shown_model, _shown_name;
    engine::Color _shown_tint;
    int _portraits_shown = 0;
    bool _compact = false;
};

}  // namespace varendali
