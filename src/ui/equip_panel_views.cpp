// The gear panel's views: the member view, the slot view, the wearer picker
// and the stat lines that each choice shows.

#include <map>

#include "audio/audio.h"
#include "battle/battle_roster.h"
#include "battle/folklore_roster.h"
#include "core/character_models.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "ui/equip_panel.h"
#include "ui/fighter_portrait.h"
#include "ui/glyph_icon.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Label;
using VT = VarendaliTheme;

namespace {

constexpr int ROW_NAME_SIZE = VT::FONT_SIZE_BUTTON;
constexpr int ROW_LINE_SIZE = VT::FONT_SIZE_LABEL;

// Adds one label that the pointer passes through, so a press on the text goes to what lies under
// it. The label is returned so that a caller can change it afterwards: the stat lines and the worn
// detail replace the ellipsis with NO_TRIMMING that way.
Label& add_line(engine::Control& parent, std::string text, int size, engine::Color colour, bool heading = false) {
    auto label = VT::text_label(std::move(text), size, colour);
    label->set_mouse_filter(engine::Control::MouseFilter::IGNORE);
    label->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    if (heading) label->add_theme_font_override("font", VT::heading_font());
    return parent.add_child(std::move(label));
}

void add_glyph(engine::Control& parent, int kind) {
    auto& glyph = parent.add<GlyphIcon>(kind, EquipPanel::ICON_SIZE);
    glyph.set_mouse_filter(engine::Control::MouseFilter::IGNORE);
}

std::string slot_caption(std::string_view slot) { return Text::of("GEAR_SLOT_" + engine::utf8::to_upper(slot)); }

// A slot with nothing in it gives a default GearPiece instead of an error, so callers can subtract
// its stats or ask empty() without checking first.
GearPiece worn_piece(const PlayerState& state, std::string_view member, std::string_view slot) {
    const WornPieces worn = state.worn_by(member);
    const auto found = worn.find(std::string(slot));
    return found == worn.end() ? GearPiece{} : Equipment::by_id(found->second);
}

}  // namespace

// Compares the piece with the one worn in the same slot, not with the bare total. With an attack
// total of 20, a worn piece of 5 and a new piece of 8, the difference is 3 and the line reads 20 >
// 23 in the UP colour. This relies on stats_of already counting the worn piece.
std::vector<EquipPanel::StatLine> EquipPanel::stat_changes(const PlayerState& state, std::string_view member,
                                                           std::string_view slot, const GearPiece& piece) {
    const BattleRoster::Stats now = BattleRoster::stats_of(state, member);
    const GearPiece worn = worn_piece(state, member, slot);
    struct Stat {
        const char* label;
        std::int64_t current, difference;
    };
    const Stat stats[] = {
        {"STAT_ATTACK", now.attack, piece.attack - worn.attack},
        {"STAT_DEFENSE", now.defense, piece.defense - worn.defense},
        {"STAT_MAX_HP", now.max_hp, piece.hp - worn.hp},
    };
    std::vector<StatLine> lines;
    for (const Stat& stat : stats) {
        // A stat that the swap leaves as it is gets no line. When that holds for all three, the
        // list stays empty and the EQUIP_SAME line below fills it, so the result always has at
        // least one line.
        if (stat.difference == 0) continue;
        const std::string label = Text::of(stat.label);
        // The casts match %lld, since std::int64_t is plain long on some platforms.
        lines.push_back({engine::str_format("%s  %lld  >  %lld", label.c_str(), static_cast<long long>(stat.current),
                                            static_cast<long long>(stat.current + stat.difference)),
                         stat.difference > 0 ? UP : DOWN});
    }
    if (lines.empty()) lines.push_back({Text::of("EQUIP_SAME"), VT::PARCHMENT_DIM});
    return lines;
}

void EquipPanel::add_stat_lines(engine::VBoxContainer& column, const std::vector<StatLine>& lines) {
    for (const StatLine& line : lines) {
        Label& label = add_line(column, line.text, ROW_LINE_SIZE, line.colour);
        // The numbers are what the row is for: they keep their width.
        label.set_overrun(Label::Overrun::NO_TRIMMING);
        label.set_horizontal_alignment(Label::Align::RIGHT);
    }
}

// --- the member view --------------------------------------------------------------------

void EquipPanel::build_tabs(const PlayerState& state) {
    // The tabs are made anew each time the member view is shown, so the old ones must go first or
    // they would pile up.
    clear_tabs();
    for (const std::string& member : state.members()) {
        auto& tab = _tab_row->add<engine::Button>(EncounterResolver::wearer_name(state, member), "Tab");
        tab.set_custom_minimum_size(TAB_SIZE);
        tab.set_clip_text(true);
        tab.set_focus_mode(engine::Control::FocusMode::ALL);
        // The tab of the member on view is disabled, which marks it and keeps it from being
        // pressed again.
        tab.set_disabled(member == _member);
        // The name is captured by value because the handler runs long after the loop. _member must
        // be set before the view is rebuilt: show_member_view reads it for the totals and the worn
        // rows, and build_tabs for the disabled tab.
        tab.pressed().connect(*this, [this, member] {
            Audio::play("ui_select");
            _member = member;
            show_member_view();
        });
        _tabs.emplace_back(tab);
    }
}

void EquipPanel::show_member_view() {
    const PlayerState* state = _state.get();
    // The state can be gone by the time a view is built or a button is pressed. For that reason no
    // handler captures the pointer; each view and each change fetches it again and closes with an
    // empty answer when it is null.
    if (!state) return finish({});
    clear_body();
    // _slot is set only while the slot view is open; the member view and the wearer picker both
    // empty it.
    _slot.clear();
    _title->set_text(Text::of("EQUIP_TITLE"));
    const BattleRoster::Stats stats = BattleRoster::stats_of(*state, _member);
    const auto value = [](const char* key, std::int64_t number) {
        return Text::of(key) + " " + std::to_string(number);
    };
    // The bag figure counts every entry, copies included: two of one piece and one of another show
    // as 3, although the slot view would list them in two rows.
    _subtitle->set_text(value("STAT_ATTACK", stats.attack) + "     " + value("STAT_DEFENSE", stats.defense) + "     " +
                        value("STAT_MAX_HP", stats.max_hp) + "     " +
                        Text::fill("EQUIP_IN_BAG", {static_cast<std::int64_t>(state->bag.size())}));
    // The wearer picker hides the tab row, so it has to be shown again here.
    _tab_row->show();
    build_tabs(*state);
    for (const WornRow& worn : Equipment::worn(state->worn_by(_member))) {
        RowParts row = add_row();
        add_glyph(row.lead, worn.icon);
        add_line(row.lines, slot_caption(worn.slot), ROW_LINE_SIZE, VT::PARCHMENT_DIM);
        // An empty name means that nothing is worn there. The row still gets its button, since
        // that is the way to fill the slot.
        if (worn.name.empty())
            add_line(row.lines, Text::of("EQUIP_NOTHING"), ROW_NAME_SIZE, VT::PARCHMENT_DIM, true);
        else
            add_line(row.lines, worn.name, ROW_NAME_SIZE, VT::PARCHMENT, true);
        if (!worn.detail.empty())
            add_line(row.stats, worn.detail, ROW_LINE_SIZE, VT::TRIM_BRIGHT).set_overrun(Label::Overrun::NO_TRIMMING);
        // The handler needs its own copy of the slot, because the worn rows are a temporary that
        // ends with the loop.
        const std::string slot = worn.slot;
        row.button.pressed().connect(*this, [this, slot] {
            Audio::play("ui_select");
            show_slot_view(slot);
        });
    }
    add_footer_button(Text::of("EQUIP_DONE"), "Done").pressed().connect(*this, [this] {
        Audio::play("ui_back");
        finish({});
    });
    start(focus_next_frame());
}

// --- the slot view ----------------------------------------------------------------------

void EquipPanel::show_slot_view(const std::string& slot) {
    const PlayerState* state = _state.get();
    if (!state) return finish({});
    clear_body();
    _slot = slot;
    // One row per distinct piece, in the order the bag holds them.
    std::vector<std::string> order;
    std::map<std::string, int> copies;
    for (const std::string& id : state->bag) {
        if (Equipment::by_id(id).slot != slot) continue;
        // operator[] starts a new count at 0, so the test is true only the first time an id is
        // met. A bag of a, b, a gives the order a, b with counts 2 and 1. The separate list is
        // needed because the map sorts by id and would lose the bag's order.
        if (copies[id]++ == 0) order.push_back(id);
    }
    for (const std::string& id : order) {
        const GearPiece piece = Equipment::by_id(id);
        RowParts row = add_row();
        add_glyph(row.lead, Equipment::icon_of(piece));
        const int count = copies[id];
        // The count is added from two copies up, as in "  x2"; a single piece shows its name
        // alone.
        add_line(row.lines, Equipment::name_of(piece) + (count > 1 ? engine::str_format("  x%d", count) : ""),
                 ROW_NAME_SIZE, VT::PARCHMENT, true);
        add_line(row.lines, Equipment::detail_of(piece), ROW_LINE_SIZE, VT::TRIM_BRIGHT);
        add_stat_lines(row.stats, stat_changes(*state, _member, slot, piece));
        row.button.pressed().connect(*this, [this, id] { choose_piece(id); });
    }
    if (order.empty()) {
        Label& empty = add_line(*_body, Text::of("EQUIP_BAG_EMPTY"), VT::FONT_SIZE_BODY, VT::PARCHMENT_DIM);
        empty.set_name("BagEmpty");
        // This label goes straight into _body without add_row, so it is recorded here apart from
        // the rows.
        _body_extras.emplace_back(empty);
    }
    // Remove is offered only when the slot holds something. Back is added in either case and after
    // it, so it stays the last button.
    if (!worn_piece(*state, _member, slot).empty())
        add_footer_button(Text::of("EQUIP_REMOVE"), "Remove").pressed().connect(*this, [this, slot] {
            take_off(slot);
        });
    add_footer_button(Text::of("BATTLE_BACK"), "Back").pressed().connect(*this, [this] {
        Audio::play("ui_back");
        show_member_view();
    });
    start(focus_next_frame());
}

// The seat may refuse a change; the view is rebuilt from the seat either way.
void EquipPanel::choose_piece(const std::string& piece_id) {
    PlayerState* state = _state.get();
    if (!state) return finish({});
    // equip reports whether the change was taken, and only the sound depends on that.
    if (state->equip(_member, piece_id))
        Audio::play("gear_equip");
    else
        Audio::play("denied");
    // The way back leads to the member view, not to the piece list, so the totals and worn rows
    // show the state as it now stands.
    show_member_view();
}

void EquipPanel::take_off(const std::string& slot) {
    PlayerState* state = _state.get();
    if (!state) return finish({});
    // unequip runs first, as the argument, and its result picks the sound before the view is
    // rebuilt.
    Audio::play(state->unequip(_member, slot) ? "ui_back" : "denied");
    show_member_view();
}

// --- the wearer picker ------------------------------------------------------------------

void EquipPanel::show_wearers(const GearPiece& piece) {
    // Nothing is equipped here. A pressed row passes its member's key to finish and Cancel passes
    // an empty answer, so acting on the choice is left to whoever receives it. _member is not
    // touched; each row works with its own member.
    const PlayerState* state = _state.get();
    if (!state) return finish({});
    clear_body();
    clear_tabs();
    _slot.clear();
    // The rows themselves list the members here, so the tabs would only repeat them.
    _tab_row->hide();
    _title->set_text(Text::fill("EQUIP_WHO", {Equipment::name_of(piece)}));
    _subtitle->set_text(Equipment::detail_of(piece) + "   " + Text::fill("LABEL_GOLD", {piece.price}));
    for (const std::string& member : state->members()) {
        RowParts row = add_row();
        auto& portrait = row.lead.add<FighterPortrait>();
        portrait.set_custom_minimum_size({PORTRAIT_SIZE, PORTRAIT_SIZE});
        portrait.set_mouse_filter(engine::Control::MouseFilter::IGNORE);
        portrait.set_ring_colour(VT::TRIM_BRIGHT);
        const std::string name = EncounterResolver::wearer_name(*state, member);
        // The avatar's model and tint come from the player state. Any other member's key serves as
        // the model id as well, with the tint taken from the roster, or plain white when the
        // roster has no entry for it.
        if (member == PlayerState::AVATAR_KEY) {
            portrait.show_fighter(state->model_for(CharacterModels::AVATAR), name, state->tint);
        } else {
            const CharacterRow character = FolkloreRoster::by_id(member);
            portrait.show_fighter(member, name, character.empty() ? engine::Color{1, 1, 1, 1} : character.tint);
        }
        add_line(row.lines, name, ROW_NAME_SIZE, VT::PARCHMENT, true);
        const std::string worn = Equipment::name_of(worn_piece(*state, member, piece.slot));
        add_line(row.lines, Text::fill("EQUIP_NOW", {worn.empty() ? Text::of("EQUIP_NOTHING") : worn}), ROW_LINE_SIZE,
                 VT::PARCHMENT_DIM);
        // Each member is compared with what that member wears in this slot, so one piece can be a
        // gain for one and a loss for another.
        add_stat_lines(row.stats, stat_changes(*state, member, piece.slot, piece));
        row.button.pressed().connect(*this, [this, member] {
            Audio::play("ui_confirm");
            finish(member);
        });
    }
    add_footer_button(Text::of("EQUIP_CANCEL"), "Cancel").pressed().connect(*this, [this] {
        Audio::play("ui_back");
        finish({});
    });
    start(focus_next_frame());
}

}  // namespace varendali
