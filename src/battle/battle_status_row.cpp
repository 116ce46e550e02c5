/*
 * Shows one fighter as a row of portrait, name, level, worn gear, status note and HP and MP
 * gauges. The controls are built once, and each refresh then writes the fighter's current values
 * into them, mostly only where a value differs from the one on screen, so frequent refreshes stay
 * cheap. The note and the HP colours are worked out by functions that depend on the fighter alone.
 * Compact mode is a stored flag that each refresh applies again.
 */
#include "battle/battle_status_row.h"

#include "battle/combatant.h"
#include "core/equipment.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/ui/v_box_container.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Color;
using engine::Label;
using VT = VarendaliTheme;

namespace {

// The parent takes ownership of the label; the reference returned is valid as long as the parent
// keeps it.
Label& add_label(engine::Control& parent, const char* name, int size, Color colour) {
    auto label = VT::text_label("", size, colour);
    label->set_name(name);
    return parent.add_child(std::move(label));
}

// A refresh with the same text leaves the label untouched.
void set_text(Label& label, const std::string& text) {
    if (label.text() != text) label.set_text(text);
}

void set_colour(Label& label, Color colour) {
    if (label.theme_color("font_color") != colour) label.add_theme_color_override("font_color", colour);
}

}  // namespace

BattleStatusRow::BattleStatusRow() : HBoxContainer("StatusRow") {
    add_theme_constant_override("separation", 10);
    // The row and its containers ignore the mouse, so they do not block what lies behind them.
    set_mouse_filter(MouseFilter::IGNORE);
    auto& portrait = add<FighterPortrait>();
    portrait.set_custom_minimum_size({PORTRAIT_SIZE, PORTRAIT_SIZE});
    portrait.set_v_size_flags(SIZE_SHRINK_CENTER);
    _portrait = portrait;
    auto& column = add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 3);
    column.set_mouse_filter(MouseFilter::IGNORE);
    auto& line = column.add<engine::HBoxContainer>("NameLine");
    line.add_theme_constant_override("separation", 6);
    line.set_mouse_filter(MouseFilter::IGNORE);
    _name = add_label(line, "Name", NAME_SIZE, VT::PARCHMENT);
    _level = add_label(line, "Level", NOTE_SIZE, VT::TRIM_BRIGHT);
    // One glyph per equipment slot, made in slot order. show_gear matches glyphs to worn rows by
    // index, so both must keep the same order.
    for (std::size_t i = 0; i < _gear.size(); ++i) {
        auto& glyph = line.add<GlyphIcon>(Equipment::SLOT_ICONS[i], GEAR_ICON_SIZE);
        glyph.set_custom_minimum_size({GEAR_ICON_SIZE, GEAR_ICON_SIZE});
        glyph.set_v_size_flags(SIZE_SHRINK_CENTER);
        // An icon appears only when show_gear finds a piece in its slot.
        glyph.hide();
        _gear[i] = glyph;
    }
    _note = add_label(line, "Note", NOTE_SIZE, VT::DANGER);
    auto& hp = column.add<GaugeBar>();
    hp.set_custom_minimum_size({GAUGE_WIDTH, HP_HEIGHT});
    _hp = hp;
    auto& mp = column.add<GaugeBar>();
    mp.set_custom_minimum_size({GAUGE_WIDTH, MP_HEIGHT});
    // The MP colours are set once, here; the HP colours follow the fighter's health and are set in
    // show.
    mp.set_colours(Color::hex("9fd0ff"), Color::hex("2f6fc0"));
    _mp = mp;
}

std::string BattleStatusRow::note_for(const Combatant& fighter) {
    // Fled comes before down, so a fighter that ran is not reported as felled. Either one replaces
    // the status words below.
    if (fighter.has_fled) return Text::of("BATTLE_FLED");
    if (!fighter.is_active()) return Text::of("BATTLE_DOWN");
    std::string note;
    // Puts a space before each word but the first: a stunned fighter with a shield gets the two
    // words with one space between them.
    auto add = [&note](const char* key) { note += (note.empty() ? "" : " ") + Text::of(key); };
    if (fighter.is_stunned()) add("STATUS_STUN");
    if (fighter.shield_turns > 0) add("STATUS_SHIELD");
    if (fighter.is_defending) add("STATUS_GUARD");
    return note;
}

std::pair<Color, Color> BattleStatusRow::hp_colours(const Combatant& fighter) {
    // A fighter out of the battle is grey whatever HP it has left, so this comes before the
    // thresholds.
    if (!fighter.is_active()) return {Color::hex("8a7a6a"), Color::hex("4a3f36")};
    const double f = fighter.health_fraction();
    // The limits belong to the lower band: exactly 0.25 is red and exactly 0.5 is amber. For a
    // monster with 70 HP, 35 is amber, 18 (0.257) is still amber and 17 (0.243) is red.
    if (f <= 0.25) return {Color::hex("ff9a8a"), Color::hex("b83a32")};
    if (f <= 0.5) return {Color::hex("ffe08a"), Color::hex("c08a24")};
    return {Color::hex("9ff0a8"), Color::hex("3a9a4e")};
}

void BattleStatusRow::show(const Combatant& fighter, bool ours) {
    FighterPortrait& portrait = *_portrait;
    // The portrait is set again only when the model, name or tint changes. The count covers the
    // first call, when a fighter whose values equal the blank ones would otherwise get no
    // portrait.
    if (fighter.model_id != _shown_model || fighter.display_name != _shown_name || !(fighter.tint == _shown_tint) ||
        _portraits_shown == 0) {
        portrait.show_fighter(fighter.model_id, fighter.display_name, fighter.tint);
        _shown_model = fighter.model_id;
        _shown_name = fighter.display_name;
        _shown_tint = fighter.tint;
        ++_portraits_shown;
    }
    const Color ring = ours ? VT::TRIM_BRIGHT : FOE_RING;
    if (portrait.ring_colour() != ring) portrait.set_ring_colour(ring);
    // Equal flags mean the portrait is wrong: dimmed though the fighter is active, or bright
    // though it is not. If they differ, it is already right.
    if (portrait.dimmed() == fighter.is_active()) portrait.set_dimmed(!fighter.is_active());
    set_text(*_name, fighter.display_name);
    set_colour(*_name, fighter.is_active() ? VT::PARCHMENT : VT::PARCHMENT_DIM);
    set_text(*_level, fighter.level > 0 ? Text::of("LEVEL_SHORT") + " " + std::to_string(fighter.level) : "");
    // A fighter whose level is 0 has no level to show, so its label is emptied and hidden.
    _level->set_visible(fighter.level > 0);
    show_gear(fighter);
    const std::string note = note_for(fighter);
    set_text(*_note, note);
    // An empty note is hidden rather than left as a blank label in the name line.
    _note->set_visible(!note.empty());
    GaugeBar& hp = *_hp;
    hp.set_fraction(fighter.health_fraction());
    const auto [top, bottom] = hp_colours(fighter);
    // Either end of the gradient may have changed, and both are set together.
    if (hp.fill_top() != top || hp.fill_bottom() != bottom) hp.set_colours(top, bottom);
    const std::string hp_text =
        engine::str_format("%d / %d", static_cast<int>(fighter.hp), static_cast<int>(fighter.max_hp));
    if (hp.text() != hp_text) hp.set_text(hp_text);
    _portrait->set_visible(!_compact);
    GaugeBar& mp = *_mp;
    // The MP gauge needs both a fighter that has MP and the full layout. Its fraction and text are
    // written even while it is hidden, so they are current when it appears.
    mp.set_visible(fighter.max_mp > 0 && !_compact);
    mp.set_fraction(fighter.mp_fraction());
    const std::string mp_text = engine::str_format("%d / %d %s", static_cast<int>(fighter.mp),
                                                   static_cast<int>(fighter.max_mp), Text::of("HUD_MP").c_str());
    if (mp.text() != mp_text) mp.set_text(mp_text);
}

void BattleStatusRow::set_compact(bool compact) {
    _compact = compact;
    _portrait->set_visible(!compact);
    // Leaving compact mode brings back the portrait at once but not the MP gauge: whether the
    // fighter has MP is known only in show, so the gauge returns at the next refresh.
    if (compact) _mp->hide();
}

void BattleStatusRow::show_gear(const Combatant& fighter) {
    // Without gear the lookup is skipped, and the empty list hides all the glyphs below.
    const std::vector<WornRow> rows = fighter.gear.empty() ? std::vector<WornRow>{} : Equipment::worn(fighter.gear);
    for (std::size_t i = 0; i < _gear.size(); ++i) {
        GlyphIcon& glyph = *_gear[i];
        // There may be fewer rows than glyphs, so the index is tested before the row is read.
        const bool worn = i < rows.size() && !rows[i].piece.empty();
        glyph.set_visible(worn);
        // A hidden glyph keeps its old colour and tooltip; both are brought up to date when a
        // piece is worn again.
        if (!worn) continue;
        // Grades of 3 and above are tinted; white leaves the icon's own colours as they are.
        const Color look = rows[i].grade > 2 ? VT::TRIM_BRIGHT : Color{1, 1, 1, 1};
        if (glyph.modulate() != look) glyph.set_modulate(look);
        const std::string tip = rows[i].name + "  -  " + rows[i].detail;
        if (glyph.tooltip_text() != tip) glyph.set_tooltip_text(tip);
    }
}

}  // namespace varendali
