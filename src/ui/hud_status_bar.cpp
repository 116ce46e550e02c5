/*
 * Builds one row of labels, pips, gear and toggle buttons in the constructor, and keeps weak
 * handles to the parts that change later. The tree owns the controls; the setters write through
 * the handles without a null check, so they need the constructor to have run its build steps and
 * the children to stay in place. Input goes the other way: presses on the gear row and the drawer
 * buttons are emitted again as the bar's own signals. Drawer buttons are matched by index with
 * DRAWERS, and looked up by id from outside.
 */
#include "ui/hud_status_bar.h"

#include <algorithm>
#include <cassert>

#include "audio/audio.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/separator.h"
#include "engine/ui/style_box.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/v_box_container.h"
#include "play/player_state.h"
#include "ui/gear_row.h"
#include "ui/glyph_icon.h"
#include "ui/movement_pips.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

namespace {

constexpr int CAPTION_SIZE = 16;
constexpr int VALUE_SIZE = 30;
constexpr int STAT_SIZE = 24;
constexpr int NAME_SIZE = 24;
constexpr int PHASE_SIZE = 15;
constexpr int HINT_SIZE = 16;
// The hint keeps room for a few words even when the bar has to shrink.
constexpr float HINT_WIDTH = 150;
constexpr float DRAWER_BUTTON_SIZE = 52;
constexpr float DRAWER_GLYPH_SIZE = 30;
constexpr int BADGE_SIZE = 16;

// The text is looked up once, when the bar is built; no setter touches a caption afterwards.
std::unique_ptr<Label> caption(const char* key) {
    auto label = VT::text_label(Text::of(key), CAPTION_SIZE, VT::TRIM);
    label->set_name("Caption");
    return label;
}

// Compares with the colour the label shows now and adds an override only on a difference, so the
// timer, which sets its colour on each update, normally changes nothing in the theme.
void set_colour(Label& label, engine::Color colour) {
    if (label.theme_color("font_color") != colour) label.add_theme_color_override("font_color", colour);
}

void style_drawer_button(Button& button) {
    button.set_focus_mode(Control::FocusMode::NONE);
    // Without the painted box the button keeps the boxes of the bar's theme; only the font colours
    // below are then overridden.
    if (auto normal = VT::painted_box("hud_hint", 14, 6, 14, 6)) {
        // The pressed look is a tinted duplicate, because set_modulate on the box itself would
        // brighten the normal, hover and disabled states that share it.
        auto bright = normal->duplicate();
        static_cast<engine::StyleBoxTexture&>(*bright).set_modulate({1.25f, 1.2f, 1.1f, 1});
        button.add_theme_stylebox_override("normal", normal);
        button.add_theme_stylebox_override("hover", normal);
        button.add_theme_stylebox_override("disabled", normal);
        button.add_theme_stylebox_override("pressed", bright);
    }
    for (const char* state :
         {"font_color", "font_hover_color", "font_pressed_color", "font_hover_pressed_color", "font_focus_color"})
        button.add_theme_color_override(state, VT::PARCHMENT);
}

}  // namespace

HudStatusBar::HudStatusBar() : PanelContainer("StatusBar") {
    set_theme(VT::create());
    // When no painted box is available, the plain panel box stands in with the same four margins,
    // so the row sits at the same place inside either one.
    if (auto painted = VT::painted_box("hud_hint", 40, 8, 32, 8)) {
        add_theme_stylebox_override("panel", painted);
    } else {
        // The margins go on a duplicate, so the box that panel_box returned keeps its own.
        auto box = VT::panel_box()->duplicate();
        box->set_content_margins(40, 8, 32, 8);
        add_theme_stylebox_override("panel", box);
    }
    // A width of 0 leaves the least width to the row's contents; only the height is fixed.
    set_custom_minimum_size({0, HEIGHT});
    auto& row = add<engine::HBoxContainer>("Items");
    row.add_theme_constant_override("separation", 12);
    row.set_mouse_filter(MouseFilter::IGNORE);
    // The order of these calls is the order on screen, from left to right.
    _turn.reset(&add_caption_column(row, "Turn", "HUD_TURN", VT::heading("1", VALUE_SIZE, VT::PARCHMENT)));
    row.add<engine::Separator>(true, "Divider");
    build_seat(row);
    build_stats(row);
    build_drawer_buttons(row);
}

// Stacks a caption over a value label and returns that same label. The column takes ownership, so
// the reference holds only while the column lives, which is why callers store it weakly. The label
// is renamed to "Value", so columns are told apart by their own names.
Label& HudStatusBar::add_caption_column(Control& parent, const char* name, const char* caption_key,
                                        std::unique_ptr<Label> value) {
    auto& column = parent.add<engine::VBoxContainer>(name);
    column.add_theme_constant_override("separation", 0);
    column.set_v_size_flags(SIZE_SHRINK_CENTER);
    column.set_mouse_filter(MouseFilter::IGNORE);
    column.add_child(caption(caption_key));
    value->set_name("Value");
    return column.add_child(std::move(value));
}

// Adds three neighbours to the row: the name and phase column, the clock, and the movement column,
// with a divider after the clock and another after the pips.
void HudStatusBar::build_seat(Control& row) {
    auto& seat = row.add<engine::VBoxContainer>("Seat");
    seat.add_theme_constant_override("separation", 0);
    seat.set_v_size_flags(SIZE_SHRINK_CENTER);
    // A fixed least width with ellipsis trimming on both lines keeps a long name or phase from
    // pushing the clock and what follows to the right.
    seat.set_custom_minimum_size({NAME_COLUMN_WIDTH, 0});
    auto name = VT::heading("Player 1", NAME_SIZE, VT::TRIM_BRIGHT);
    name->set_name("Name");
    name->set_uppercase(true);
    name->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    _name.reset(&seat.add_child(std::move(name)));
    auto phase = VT::text_label("", PHASE_SIZE, VT::PARCHMENT_DIM);
    phase->set_name("Phase");
    phase->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    _phase.reset(&seat.add_child(std::move(phase)));

    auto clock = VT::heading("20.0s", VALUE_SIZE, VT::PARCHMENT);
    clock->set_name("Clock");
    // The least width keeps the items to the right still when 10.0s becomes 9.9s, as long as both
    // texts fit in it.
    clock->set_custom_minimum_size({CLOCK_WIDTH, 0});
    clock->set_v_size_flags(SIZE_SHRINK_CENTER);
    _clock.reset(&row.add_child(std::move(clock)));
    row.add<engine::Separator>(true, "Divider");

    auto& move = row.add<engine::VBoxContainer>("Move");
    move.add_theme_constant_override("separation", 4);
    move.set_v_size_flags(SIZE_SHRINK_CENTER);
    move.add_child(caption("HUD_MOVE"));
    _pips.reset(&move.add<MovementPips>());
    row.add<engine::Separator>(true, "Divider");
}

// The numbers given here only fill the labels until set_own_status writes real ones. Each label
// gets its least width before it moves into its column, so that short and long values take the
// same room while they fit.
void HudStatusBar::build_stats(Control& row) {
    auto level = VT::heading("1", STAT_SIZE, VT::PARCHMENT);
    level->set_custom_minimum_size({92, 0});
    _level.reset(&add_caption_column(row, "Level", "HUD_LEVEL", std::move(level)));
    auto& gear = row.add<GearRow>();
    gear.set_v_size_flags(SIZE_SHRINK_CENTER);
    gear.pressed().connect(*this, [this] { _gear_pressed.emit(); });
    _gear.reset(&gear);
    auto mana = VT::heading("30", STAT_SIZE, VT::MANA);
    mana->set_custom_minimum_size({64, 0});
    _mana.reset(&add_caption_column(row, "Mana", "HUD_MP", std::move(mana)));
    auto gold = VT::heading("0", STAT_SIZE, VT::TRIM_BRIGHT);
    gold->set_custom_minimum_size({56, 0});
    _gold.reset(&add_caption_column(row, "Gold", "HUD_GOLD", std::move(gold)));

    auto hint = VT::text_label("", HINT_SIZE, VT::PARCHMENT_DIM);
    hint->set_name("Hint");
    hint->set_horizontal_alignment(Label::Align::RIGHT);
    hint->set_autowrap(Label::Autowrap::WORD_SMART);
    hint->set_max_lines_visible(2);
    hint->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    // The hint takes up the spare width of the row, which pushes the drawer buttons to the right
    // end. Its text wraps to two lines and is then cut with an ellipsis.
    hint->set_h_size_flags(SIZE_EXPAND_FILL);
    hint->set_custom_minimum_size({HINT_WIDTH, 0});
    hint->set_v_size_flags(SIZE_SHRINK_CENTER);
    _hint.reset(&row.add_child(std::move(hint)));
}

void HudStatusBar::build_drawer_buttons(Control& row) {
    auto& buttons = row.add<engine::HBoxContainer>("DrawerButtons");
    buttons.add_theme_constant_override("separation", 6);
    buttons.set_v_size_flags(SIZE_SHRINK_CENTER);
    // KEYS, GLYPHS, DRAWERS and _drawer_buttons share one index. A new drawer needs an entry at
    // the same position in the first three and a larger size in all four.
    static constexpr std::array<const char*, 4> KEYS = {"DRAWER_PLAYERS", "DRAWER_QUEST", "DRAWER_STORY",
                                                        "DRAWER_MUSIC"};
    static constexpr std::array<std::int64_t, 4> GLYPHS = {GlyphIcon::PLAYERS, GlyphIcon::QUEST, GlyphIcon::STORY,
                                                           GlyphIcon::MUSIC};
    for (std::size_t i = 0; i < DRAWERS.size(); ++i) {
        // A glyph with the drawer's name as its tooltip keeps the bar short
        // enough to stay readable on a 4:3 screen.
        auto& button = buttons.add<Button>("", "Drawer_" + std::string(DRAWERS[i]));
        style_drawer_button(button);
        // A toggle button can stay down, which is how set_open_drawer marks the open drawer.
        button.set_toggle_mode(true);
        button.set_custom_minimum_size({DRAWER_BUTTON_SIZE, DRAWER_BUTTON_SIZE});
        button.set_tooltip_text(Text::of(KEYS[i]));
        auto& glyph = button.add<GlyphIcon>(GLYPHS[i], DRAWER_GLYPH_SIZE);
        glyph.set_anchors_preset(Preset::CENTER);
        glyph.set_grow(Grow::BOTH, Grow::BOTH);
        // The view points into a string literal held by DRAWERS, so the handler may keep it
        // without copying the text.
        std::string_view id = DRAWERS[i];
        button.pressed().connect(*this, [this, id] {
            Audio::play("ui_select");
            _drawer_pressed.emit(id);
        });
        _drawer_buttons[i].reset(&button);
        // Only the quests button goes on to get a badge.
        if (id != "quest") continue;
        auto badge = VT::heading("", BADGE_SIZE, VT::PARCHMENT);
        badge->set_name("Badge");
        badge->set_anchors_preset(Preset::TOP_RIGHT);
        // Left and right offsets are both -5 from the right edge, so the badge starts with no
        // width and grows to the left as its number gets longer; its right end stays 5 inside the
        // button.
        badge->set_grow(Grow::BEGIN, Grow::END);
        badge->set_offset(SIDE_RIGHT, -5);
        badge->set_offset(SIDE_LEFT, -5);
        badge->set_offset(SIDE_TOP, 1);
        badge->hide();
        _quest_badge.reset(&button.add_child(std::move(badge)));
    }
}

// Expects an id from DRAWERS. An unknown one stops at the assert in debug builds; where asserts
// are compiled out the first button, "players", is returned.
Button& HudStatusBar::drawer_button(std::string_view id) const {
    for (std::size_t i = 0; i < DRAWERS.size(); ++i)
        if (DRAWERS[i] == id) return *_drawer_buttons[i];
    assert(false && "no such drawer");
    return *_drawer_buttons[0];
}

// --- setters ------------------------------------------------------------------------------

void HudStatusBar::set_turn(std::int64_t turn) { _turn->set_text(std::to_string(turn)); }

// The location text goes to the seat's name line, the label that name_line() returns.
void HudStatusBar::set_location(const std::string& text) { _name->set_text(text); }

void HudStatusBar::set_phase(const std::string& text) { _phase->set_text(text); }

void HudStatusBar::set_timer(double seconds_left, bool warning) {
    // Time that has run out shows as 0.0s and not as a negative number: -0.3 is raised to 0.0
    // first, while 4.26 prints as 4.3s.
    _clock->set_text(engine::str_format("%.1fs", std::max(seconds_left, 0.0)));
    set_colour(*_clock, warning ? TIMER_WARNING : VT::PARCHMENT);
}

void HudStatusBar::set_hint(const std::string& text) { _hint->set_text(text); }

void HudStatusBar::set_movement(int left, int total) {
    _pips->set_total(total);
    _pips->set_left(left);
}

void HudStatusBar::set_own_status(const PlayerState* own, const GearGuide& guide,
                                  const std::map<int, std::string>& islands) {
    // With no own seat only the gold changes; level, mana and gear keep what they last showed.
    if (!own) {
        _gold->set_text("-");
        return;
    }
    _gold->set_text(std::to_string(own->gold));
    // At the top level there is no next level to fill, so the number stands without a percentage.
    if (own->level >= PlayerState::MAX_LEVEL) {
        _level->set_text(std::to_string(own->level));
    } else {
        // Negative experience counts as 0, and the integer division rounds down: if a level took
        // 300, then 200 experience would give 20000 / 300 = 66, shown at level 4 as "4 (66%)".
        const long long share = std::max<std::int64_t>(own->experience, 0) * 100 / PlayerState::EXP_PER_LEVEL;
        _level->set_text(engine::str_format("%lld (%lld%%)", static_cast<long long>(own->level), share));
    }
    // The casts make the arguments match %lld on platforms where the 64-bit type is a plain long.
    _mana->set_text(
        engine::str_format("%lld/%lld", static_cast<long long>(own->mp), static_cast<long long>(own->max_mp)));
    _gear->show_rows(Equipment::worn(own->gear()), guide, islands);
}

// With 3 open quests the tooltip ends in " 3" and the badge reads "3"; with 0 the tooltip is the
// bare drawer name and the badge is emptied and hidden.
void HudStatusBar::set_quest_count(std::size_t open, bool any_ready) {
    std::string label = Text::of("DRAWER_QUEST");
    if (open > 0) label += ' ' + std::to_string(open);
    drawer_button("quest").set_tooltip_text(label);
    _quest_badge->set_text(open == 0 ? std::string() : std::to_string(open));
    _quest_badge->set_visible(open > 0);
    set_colour(*_quest_badge, any_ready ? VT::GOOD : VT::PARCHMENT);
}

void HudStatusBar::set_open_drawer(std::string_view id) {
    // The ids differ, so at most one button ends up down. An id that matches none releases all
    // four, without the assert of drawer_button.
    for (std::size_t i = 0; i < DRAWERS.size(); ++i) _drawer_buttons[i]->set_pressed(DRAWERS[i] == id);
}

}  // namespace varendali
