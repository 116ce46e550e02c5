/*
 * Builds the card's controls once and afterwards only rewrites them for the chosen hero. `show`
 * looks the hero up in the roster, takes ownership and party membership from the profile, and
 * stores the result of `action_for` in `_state`. That state sets the button's text, whether it is
 * enabled and shown, and what a press announces. The card changes no profile itself; it only emits
 * the action.
 */
#include "ui/hero_card.h"

#include <algorithm>

#include "battle/battle_move.h"
#include "battle/folklore_roster.h"
#include "core/player_profile.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/separator.h"
#include "engine/ui/v_box_container.h"
#include "play/player_state.h"
#include "ui/character_card.h"
#include "ui/stat_bar.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Label;
using VT = VarendaliTheme;

namespace {

std::int64_t stat_of(const CharacterRow& row, std::string_view stat) {
    if (stat == "hp") return row.hp;
    if (stat == "attack") return row.attack;
    if (stat == "defense") return row.defense;
    // Any other name falls through to speed, as it does to the speed colour in `bar_colour`. A new
    // entry in STATS therefore needs a case in both functions.
    return row.speed;
}

engine::Color bar_colour(std::string_view stat) {
    if (stat == "hp") return VT::GOOD;
    if (stat == "attack") return VT::DANGER;
    if (stat == "defense") return VT::TRIM_BRIGHT;
    return VT::MANA;
}

Label& add_label(engine::Node& parent, std::unique_ptr<Label> label, const char* name) {
    // The name is set before ownership passes to the parent. The returned reference stays usable
    // only as long as the parent keeps the label.
    label->set_name(name);
    return parent.add_child(std::move(label));
}

}  // namespace

HeroCard::ActionState HeroCard::action_for(const PlayerProfile& profile, std::string_view id) {
    if (!profile.has_member(id)) return {"LOBBY_BUY", true, Action::BUY};
    // Tested before the party size, so that a member of a full party can still be removed. Only an
    // owned hero outside a full party gets the disabled button.
    if (profile.in_party(id)) return {"LOBBY_REMOVE_PARTY", true, Action::TOGGLE_PARTY};
    if (profile.party.size() >= PlayerState::MAX_PARTY) return {"LOBBY_PARTY_FULL", false, Action::NONE};
    return {"LOBBY_ADD_PARTY", true, Action::TOGGLE_PARTY};
}

HeroCard::HeroCard() : PanelContainer("HeroCard") {
    set_custom_minimum_size({LEAST_WIDTH, 0});
    add_theme_stylebox_override("panel", CharacterCard::card_box());
    build();
}

void HeroCard::build() {
    auto& column = add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 6);
    auto& name = add_label(column, VT::heading("", NAME_SIZE, VT::TRIM_BRIGHT), "Name");
    name.set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    name.set_custom_minimum_size({LEAST_WIDTH - 40, 0});
    _name = &name;
    _status = &add_label(column, VT::text_label("", VT::FONT_SIZE_LABEL, VT::GOOD), "Status");
    // Three columns, so the children must be added as caption, bar, value for each stat to fill
    // one row.
    auto& stats = column.add<engine::GridContainer>(3, "Stats");
    stats.add_theme_constant_override("h_separation", 12);
    stats.add_theme_constant_override("v_separation", 4);
    _stats = &stats;
    column.add<engine::Separator>();
    add_label(column, VT::text_label(Text::of("LOBBY_SIGNATURE"), VT::FONT_SIZE_LABEL, VT::TRIM), "Signature");
    _skill_name = &add_label(column, VT::heading("", VT::FONT_SIZE_BUTTON, VT::PARCHMENT), "SkillName");
    auto& text = add_label(column, VT::text_label("", VT::FONT_SIZE_LABEL, VT::PARCHMENT_DIM), "SkillText");
    text.set_autowrap(Label::Autowrap::WORD_SMART);
    // The text takes the spare height, which keeps the button at the foot of the card.
    text.set_v_size_flags(SIZE_EXPAND_FILL);
    text.set_custom_minimum_size({LEAST_WIDTH - 40, 0});
    _skill_text = &text;
    auto& action = column.add<engine::Button>("", "Action");
    action.set_custom_minimum_size({0, 56});
    action.add_theme_font_size_override("font_size", VT::FONT_SIZE_BODY);
    // A long action in another language is cut, never widening the card.
    action.set_clip_text(true);
    // Reads `_state` at the time of the press, so the one connection made here serves each hero
    // shown later.
    action.pressed().connect(*this, [this] { _action_pressed.emit(_state.action); });
    _action = &action;
}

void HeroCard::show(const PlayerProfile& profile, std::string_view id, bool can_buy) {
    CharacterRow row = FolkloreRoster::by_id(id);
    // An unknown id leaves the whole card, including `_state`, on the hero shown before.
    if (row.empty()) return;
    _name->set_text(row.name);
    const bool owned = profile.has_member(id);
    std::string status = Text::of(owned ? "LOBBY_OWNED" : "HERO_LOCKED");
    if (profile.in_party(id)) status += "  -  " + Text::of("LOBBY_IN_PARTY");
    _status->set_text(status);
    _status->add_theme_color_override("font_color", owned ? VT::GOOD : VT::PARCHMENT_DIM);
    fill_stats(id);
    if (auto move = FolkloreRoster::skill_move(id)) {
        _skill_name->set_text(move->label());
        _skill_text->set_text(move->describe());
    }
    // Stored before the button is updated, so the label, the enabled flag and the emitted action
    // come from the same state.
    _state = action_for(profile, id);
    _action->set_text(Text::of(_state.key));
    _action->set_disabled(!_state.enabled);
    // Set on each call, not just when hiding, because a button hidden for a locked hero has to
    // return for an owned one.
    _action->set_visible(_state.action != Action::BUY || can_buy);
}

void HeroCard::fill_stats(std::string_view id) {
    CharacterRow row = FolkloreRoster::by_id(id);
    // Four fixed rows: made once, then only their values change.
    if (_stats->child_count() == 0) {
        for (const StatLine& line : STATS) {
            auto& caption =
                add_label(*_stats, VT::text_label(Text::of(line.caption), VT::FONT_SIZE_LABEL, VT::TRIM), line.caption);
            caption.set_custom_minimum_size({56, 0});
            auto& bar = _stats->add<StatBar>();
            // This name and the value label's are the keys by which the loop below finds the
            // controls again, so both places must build them alike.
            bar.set_name(std::string("Bar_") + line.stat);
            bar.set_custom_minimum_size({130, 14});
            bar.set_h_size_flags(SIZE_EXPAND_FILL);
            bar.set_v_size_flags(SIZE_SHRINK_CENTER);
            bar.set_colour(bar_colour(line.stat));
            auto& value = add_label(*_stats, VT::text_label("", VT::FONT_SIZE_LABEL, VT::PARCHMENT),
                                    (std::string("Value_") + line.stat).c_str());
            value.set_custom_minimum_size({34, 0});
        }
    }
    for (const StatLine& line : STATS) {
        const std::int64_t value = stat_of(row, line.stat);
        auto* bar = _stats->get_node_as<StatBar>(std::string("Bar_") + line.stat);
        auto* label = _stats->get_node_as<Label>(std::string("Value_") + line.stat);
        // The casts avoid an integer division, which would give 0 for a value below its ceiling.
        // An attack of 9 against 18 fills half the bar, and a value above the ceiling passes a
        // fraction above 1.
        if (bar) bar->set_fraction(static_cast<float>(value) / static_cast<float>(line.ceiling));
        if (label) label->set_text(std::to_string(value));
    }
}

}  // namespace varendali
