// The battle HUD's panels: status columns, banner, watch bar, speech panel,
// and where the menu sits.

#include "battle/battle_hud.h"

#include <algorithm>

#include "battle/battle_status_row.h"
#include "battle/combatant.h"
#include "core/game_input.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "ui/fighter_portrait.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using engine::Label;
using engine::Vec2;
using VT = VarendaliTheme;

namespace {

constexpr int PROMPT_SIZE = 24;
constexpr int CLOCK_SIZE = 30;
constexpr int LOG_SIZE = 20;
constexpr int SPEECH_SIZE = 26;
// Also the space kept between the watch bar and the status columns.
constexpr float BANNER_GAP = 12;

// The parent takes ownership of the label; the returned reference lets the caller style it further
// or keep a handle to it.
Label& add_label(Control& parent, const char* name, const std::string& text, int size, engine::Color colour) {
    auto label = VT::text_label(text, size, colour);
    label->set_name(name);
    return parent.add_child(std::move(label));
}

// Offsets count from the anchors, so a control held at the right or bottom edge needs negative
// values to sit inside the window.
void offsets(Control& control, float left, float top, float right, float bottom) {
    control.set_offset(Control::SIDE_LEFT, left);
    control.set_offset(Control::SIDE_TOP, top);
    control.set_offset(Control::SIDE_RIGHT, right);
    control.set_offset(Control::SIDE_BOTTOM, bottom);
}

// Panels let the mouse through unless their builder says otherwise; the menu and the speech panel
// switch to STOP afterwards.
engine::PanelContainer& add_panel(Control& parent, const char* name) {
    auto& panel = parent.add<engine::PanelContainer>(name);
    panel.set_mouse_filter(Control::MouseFilter::IGNORE);
    return panel;
}

}  // namespace

BattleHud::BattleHud() : CanvasLayer("BattleHud", LAYER) {
    auto& root = add<Control>("Root");
    root.set_theme(VT::create());
    root.set_anchors_preset(Control::Preset::FULL_RECT);
    root.set_mouse_filter(Control::MouseFilter::IGNORE);
    // Must be set before the builders run, as each of them adds its panel to this root.
    _root = root;
    build_columns();
    build_banner();
    build_menu();
    build_watch_bar();
    build_speech();
}

BattleHud::~BattleHud() = default;

void BattleHud::_ready() {
    // Needs the tree, so the connections are made here and not in the constructor. The new size
    // passed by the signal is ignored, because the placing methods ask for the area themselves.
    engine::Gui& gui = engine::Gui::of(*tree());
    _viewport_connection = gui.viewport_resized().connect(*this, [this](Vec2) {
        place_menu();
        place_watch_bar();
    });
    // A longer log line makes the banner taller; the menu keeps clear of it.
    _banner->minimum_size_changed().connect(*this, [this] { place_menu(); });
    // The menu's own width decides whether it fits beside the banner, so a change in its contents
    // can move it.
    _menu->minimum_size_changed().connect(*this, [this] { place_menu(); });
    // The watch bar's place depends on its own width and on the size of both columns, so a change
    // in any of the three places it again.
    for (Control* watched : std::initializer_list<Control*>{_watch.get(), _ours.get(), _theirs.get()})
        watched->minimum_size_changed().connect(*this, [this] { place_watch_bar(); });
}

// --- construction ---------------------------------------------------------------------------

void BattleHud::build_columns() {
    // The two columns mirror each other: the viewer's side hangs from the top left and grows to
    // the right, the other from the top right and grows to the left, both downwards.
    for (bool ours : {true, false}) {
        auto& column = _root->add<engine::VBoxContainer>(ours ? "OurRows" : "TheirRows");
        column.add_theme_constant_override("separation", 8);
        column.set_mouse_filter(Control::MouseFilter::IGNORE);
        column.set_anchors_preset(ours ? Control::Preset::TOP_LEFT : Control::Preset::TOP_RIGHT);
        offsets(column, ours ? EDGE : -EDGE, EDGE, ours ? EDGE : -EDGE, EDGE);
        column.set_grow(ours ? Control::Grow::END : Control::Grow::BEGIN, Control::Grow::END);
        (ours ? _ours : _theirs) = column;
    }
}

void BattleHud::build_banner() {
    auto& banner = add_panel(*_root, "Banner");
    banner.set_anchors_preset(Control::Preset::BOTTOM_LEFT);
    // Equal offsets on opposite sides leave no extent of their own; the contents give the size,
    // and the grow directions send it right and up from the corner.
    offsets(banner, EDGE, -EDGE, EDGE, -EDGE);
    banner.set_grow(Control::Grow::END, Control::Grow::BEGIN);
    _banner = banner;
    auto& column = banner.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 4);
    auto& line = column.add<engine::HBoxContainer>("PromptLine");
    line.add_theme_constant_override("separation", 16);
    Label& prompt = add_label(line, "Prompt", Text::of("BATTLE_TITLE"), PROMPT_SIZE, VT::PARCHMENT);
    prompt.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    // The clock's 90 and the separation of 16 take 106 of these 110, so the prompt line stays 4
    // below TEXT_WIDTH and does not widen the banner beyond the log.
    prompt.set_custom_minimum_size({TEXT_WIDTH - 110, 0});
    _prompt = prompt;
    Label& clock = add_label(line, "Clock", "", CLOCK_SIZE, VT::TRIM_BRIGHT);
    // The width is reserved even while the clock is blank, and right alignment keeps the end of
    // the figures in place as they change.
    clock.set_custom_minimum_size({90, 0});
    clock.set_horizontal_alignment(Label::Align::RIGHT);
    _clock = clock;
    Label& log = add_label(column, "Log", "", LOG_SIZE, VT::PARCHMENT_DIM);
    log.set_autowrap(Label::Autowrap::WORD_SMART);
    // A wrapping label needs a width to wrap at; longer text then adds lines and height instead of
    // width.
    log.set_custom_minimum_size({TEXT_WIDTH, 0});
    _log = log;
}

void BattleHud::build_menu() {
    auto& menu = add_panel(*_root, "Menu");
    menu.set_anchors_preset(Control::Preset::BOTTOM_RIGHT);
    // Starting values only: place_menu replaces the bottom offset when the menu has to sit above
    // the banner.
    offsets(menu, -EDGE, -EDGE, -EDGE, -EDGE);
    menu.set_grow(Control::Grow::BEGIN, Control::Grow::BEGIN);
    // The menu takes the mouse itself, so a click between its buttons does not reach what lies
    // behind it.
    menu.set_mouse_filter(Control::MouseFilter::STOP);
    menu.hide();
    _menu = menu;
    auto& column = menu.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 8);
    _title = add_label(column, "Title", "", PROMPT_SIZE, VT::TRIM_BRIGHT);
    auto& detail = add_panel(column, "Detail");
    // Sits between the title and the grid and starts hidden, to be shown when there is a detail to
    // read.
    detail.hide();
    _detail = detail;
    auto& lines = detail.add<engine::VBoxContainer>("Lines");
    _detail_title = add_label(lines, "DetailTitle", "", PROMPT_SIZE, VT::TRIM_BRIGHT);
    Label& text = add_label(lines, "DetailText", "", LOG_SIZE, VT::PARCHMENT);
    text.set_autowrap(Label::Autowrap::WORD_SMART);
    text.set_custom_minimum_size({TEXT_WIDTH, 0});
    _detail_text = text;
    auto& grid = column.add<engine::GridContainer>(MENU_COLUMNS, "Grid");
    grid.add_theme_constant_override("h_separation", 8);
    grid.add_theme_constant_override("v_separation", 8);
    _grid = grid;
}

void BattleHud::build_watch_bar() {
    auto& bar = add_panel(*_root, "WatchBar");
    bar.set_anchors_preset(Control::Preset::CENTER_TOP);
    // Anchored at the middle with no sideways offset and growing both ways, the bar stays centred
    // whatever its text. The top value is replaced by place_watch_bar.
    offsets(bar, 0, EDGE, 0, EDGE);
    bar.set_grow(Control::Grow::BOTH, Control::Grow::END);
    bar.hide();
    _watch = bar;
    _watch_text = add_label(bar, "Text", "", PROMPT_SIZE, VT::TRIM_BRIGHT);
}

void BattleHud::build_speech() {
    auto& panel = add_panel(*_root, "Speech");
    panel.set_anchors_preset(Control::Preset::CENTER);
    panel.set_grow(Control::Grow::BOTH, Control::Grow::BOTH);
    panel.set_custom_minimum_size({SPEECH_WIDTH, 0});
    // The panel must receive the mouse for its gui_input handler to run. The row, the portrait and
    // the text column inside are set to IGNORE, so a press on them counts as one on the panel.
    panel.set_mouse_filter(Control::MouseFilter::STOP);
    panel.hide();
    // Only reports the dismissal; the panel stays up until hide_speech is called.
    panel.gui_input().connect(*this, [this](const engine::InputEvent& event) {
        if (GameInput::intent_from(event) == GameInput::SELECT) _speech_dismissed.emit();
    });
    _speech = panel;
    auto& row = panel.add<engine::HBoxContainer>("Row");
    row.add_theme_constant_override("separation", 18);
    row.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto& portrait = row.add<FighterPortrait>();
    portrait.set_custom_minimum_size({SPEECH_PORTRAIT, SPEECH_PORTRAIT});
    // Ring and speaker name share the foe colour, and show_speech changes neither, so every
    // speaker appears as a foe.
    portrait.set_ring_colour(BattleStatusRow::FOE_RING);
    portrait.set_mouse_filter(Control::MouseFilter::IGNORE);
    _speaker_portrait = portrait;
    auto& lines = row.add<engine::VBoxContainer>("Lines");
    lines.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    lines.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    lines.set_mouse_filter(Control::MouseFilter::IGNORE);
    _speaker = add_label(lines, "Speaker", "", PROMPT_SIZE, BattleStatusRow::FOE_RING);
    Label& line = add_label(lines, "Line", "", SPEECH_SIZE, VT::PARCHMENT);
    line.set_autowrap(Label::Autowrap::WORD_SMART);
    // The 80 covers the row's separation of 18 and leaves 62 over, so the wrapped line and the
    // portrait fit inside SPEECH_WIDTH.
    line.set_custom_minimum_size({SPEECH_WIDTH - SPEECH_PORTRAIT - 80, 0});
    _speech_line = line;
}

// --- the menu's place --------------------------------------------------------------------------

// Beside the banner where the window is wide enough, above it where not.
void BattleHud::place_menu() {
    engine::Gui* gui = engine::Gui::find();
    // Without a running gui or one of the panels there is nothing to measure, and the menu stays
    // where it is.
    if (!gui || !_menu || !_banner) return;
    const Vec2 window = gui->area_size_for(*this);
    // Minimum sizes are what the contents ask for, so they serve even for a panel that is still
    // hidden.
    const Vec2 menu = _menu->combined_minimum_size();
    const Vec2 banner = _banner->combined_minimum_size();
    // A menu 400 wide and a banner 600 wide fit side by side from a window width of 1012 plus
    // twice EDGE.
    const bool side_by_side = window.x - 2 * EDGE - BANNER_GAP >= menu.x + banner.x;
    // Offsets run up from the bottom edge: over a banner 100 tall the menu ends at EDGE plus 112
    // above it.
    const float bottom = side_by_side ? -EDGE : -(EDGE + banner.y + BANNER_GAP);
    offsets(*_menu, -EDGE, bottom, -EDGE, bottom);
}

// Between the status columns where it fits, below them where not.
void BattleHud::place_watch_bar() {
    engine::Gui* gui = engine::Gui::find();
    if (!gui || !_watch || !_ours || !_theirs) return;
    const Vec2 window = gui->area_size_for(*this);
    const Vec2 bar = _watch->combined_minimum_size();
    const Vec2 ours = _ours->combined_minimum_size(), theirs = _theirs->combined_minimum_size();
    // The bar is centred, so the wider column limits it on both sides and is counted twice.
    // Columns 200 and 300 wide take 600, and the two gaps another 24.
    const float room = window.x - 2 * EDGE - 2 * std::max(ours.x, theirs.x) - 2 * BANNER_GAP;
    // An exact fit still counts as fitting. Otherwise the taller column decides: heights of 80 and
    // 140 put the bar at EDGE plus 152.
    const float top = room >= bar.x ? EDGE : EDGE + std::max(ours.y, theirs.y) + BANNER_GAP;
    offsets(*_watch, 0, top, 0, top);
}

// --- status rows ----------------------------------------------------------------------------

void BattleHud::refresh(const std::vector<Combatant>& fighters) {
    // Sides are sorted from the viewer's point of view, so a viewer on the responding side sees
    // its own fighters in the left column. The pointers refer to the caller's vector and are used
    // only during this call.
    std::vector<const Combatant*> ours, theirs;
    for (const Combatant& f : fighters) (f.is_player == _viewer_initiating ? ours : theirs).push_back(&f);
    fill_column(*_ours, _our_rows, ours, true);
    fill_column(*_theirs, _their_rows, theirs, false);
}

void BattleHud::fill_column(engine::VBoxContainer& column, std::vector<engine::Weak<BattleStatusRow>>& rows,
                            const std::vector<const Combatant*>& fighters, bool ours) {
    while (rows.size() < fighters.size()) rows.emplace_back(column.add<BattleStatusRow>());
    // Several defending parties make a long column: it keeps clear of the menu.
    const bool compact = fighters.size() > FULL_ROWS;
    // The tighter spacing goes with the compact rows and is set on each refresh, so a column
    // returns to full size when fewer fighters are shown.
    column.add_theme_constant_override("separation", compact ? 2 : 8);
    // Rows are added but never removed. If five exist and three fighters are shown, the last two
    // are hidden and wait for a later refresh.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        BattleStatusRow& row = *rows[i];
        if (row.compact() != compact) row.set_compact(compact);
        row.set_visible(i < fighters.size());
        // The bound matters because there can be more rows than fighters.
        if (i < fighters.size()) row.show(*fighters[i], ours);
    }
}

// Returns the rows on display, leaving out the hidden spares that fill_column keeps.
std::vector<BattleStatusRow*> BattleHud::rows(bool ours) const {
    std::vector<BattleStatusRow*> out;
    for (const auto& row : ours ? _our_rows : _their_rows)
        if (row && row->is_visible()) out.push_back(row.get());
    return out;
}

// --- banner, watch bar, speech ----------------------------------------------------------------

void BattleHud::set_timer(double seconds) {
    Label& clock = *_clock;
    // Zero or less blanks the clock, which is how it is switched off. Tenths are rounded, so 9.96
    // reads 10.0s.
    const std::string text = seconds > 0 ? engine::str_format("%0.1fs", seconds) : std::string();
    if (clock.text() != text) clock.set_text(text);
    // A blank clock goes back to the normal colour, so the next countdown does not start in the
    // danger colour.
    const engine::Color colour = seconds > 0 && seconds <= CLOCK_DANGER ? VT::DANGER : VT::TRIM_BRIGHT;
    if (clock.theme_color("font_color") != colour) clock.add_theme_color_override("font_color", colour);
}

void BattleHud::set_log(const std::string& text) {
    // Text that has not changed is not set again, so callers may repeat the same line freely.
    if (_log->text() != text) _log->set_text(text);
}

void BattleHud::set_prompt(const std::string& text) {
    if (_prompt->text() != text) _prompt->set_text(text);
}

void BattleHud::show_watching(const std::string& text) {
    // The text is set before the bar is placed, because its width decides whether the bar fits
    // between the columns. An empty text hides the bar.
    _watch_text->set_text(text);
    _watch->set_visible(!text.empty());
    place_watch_bar();
}

void BattleHud::show_speech(const Combatant& fighter, const std::string& line) {
    // Portrait, name and line are filled in before the panel is shown, so the previous speaker
    // does not appear under the new one.
    _speaker_portrait->show_fighter(fighter.model_id, fighter.display_name, fighter.tint);
    _speaker->set_text(fighter.display_name);
    _speech_line->set_text("\u201c" + line + "\u201d");
    _speech->show();
}

void BattleHud::hide_speech() { _speech->hide(); }

// The layer's own visibility is asked as well, so a menu left open on a hidden HUD does not count
// as shown.
bool BattleHud::menu_shown() const { return _menu->is_visible_in_tree() && is_visible(); }
bool BattleHud::speech_shown() const { return _speech->is_visible(); }
bool BattleHud::watch_bar_shown() const { return _watch->is_visible(); }
// This and the other text getters return a reference to the label's own string, which follows
// later changes; copy it to keep a value.
const std::string& BattleHud::menu_title() const { return _title->text(); }
const std::string& BattleHud::prompt() const { return _prompt->text(); }
const std::string& BattleHud::clock_text() const { return _clock->text(); }
// Reads the colour back from the label, so it reflects the override made by set_timer.
engine::Color BattleHud::clock_colour() const { return _clock->theme_color("font_color"); }
const std::string& BattleHud::log_text() const { return _log->text(); }
const std::string& BattleHud::speech_text() const { return _speech_line->text(); }
const std::string& BattleHud::watch_text() const { return _watch_text->text(); }
bool BattleHud::detail_shown() const { return _detail->is_visible(); }
const std::string& BattleHud::detail_text() const { return _detail_text->text(); }
int BattleHud::grid_columns() const { return _grid->columns(); }

}  // namespace varendali
