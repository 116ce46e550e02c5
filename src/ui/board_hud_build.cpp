// Building the board HUD's controls, once, with the HUD.

#include <memory>

#include "audio/audio.h"
#include "board/tile_type.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/separator.h"
#include "engine/ui/style_box.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/v_box_container.h"
#include "ui/board_hud.h"
#include "ui/gear_row.h"
#include "ui/glyph_icon.h"
#include "ui/movement_pips.h"
#include "ui/story_feed.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Control;
using engine::Label;
using engine::PanelContainer;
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
constexpr float READ_ONLY_DRAWER_OPACITY = 0.82f;
constexpr int LEGEND_TEXT_SIZE = 16;
constexpr float LEGEND_SWATCH = 16;

// The painted hint box with these margins, or the theme's panel box.
std::shared_ptr<engine::StyleBox> hud_box(float left, float top, float right, float bottom) {
    if (auto painted = VT::painted_box("hud_hint", left, top, right, bottom)) return painted;
    auto box = VT::panel_box()->duplicate();
    box->set_content_margins(left, top, right, bottom);
    return box;
}

std::unique_ptr<Label> caption(const char* key) {
    auto label = VT::text_label(Text::of(key), CAPTION_SIZE, VT::TRIM);
    label->set_name("Caption");
    return label;
}

void no_keyboard_focus(Button& button) { button.set_focus_mode(Control::FocusMode::NONE); }

}  // namespace

BoardHud::BoardHud() : CanvasLayer(NODE_NAME, LAYER) {
    build_bar();
    build_legend();
    build_action_button();
    build_drawers();
    build_travel_dialog();
}

BoardHud::~BoardHud() = default;

Label& BoardHud::add_caption_column(Control& parent, const char* name, const char* caption_key,
                                    std::unique_ptr<Label> value) {
    auto& column = parent.add<engine::VBoxContainer>(name);
    column.add_theme_constant_override("separation", 0);
    column.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    column.set_mouse_filter(Control::MouseFilter::IGNORE);
    column.add_child(caption(caption_key));
    value->set_name("Value");
    return static_cast<Label&>(column.add_child(std::move(value)));
}

void BoardHud::build_bar() {
    _status_layer = &add<engine::CanvasLayer>("StatusLayer", LAYER);
    _bar = &_status_layer->add<PanelContainer>("StatusBar");
    _bar->set_theme(VT::create());
    _bar->add_theme_stylebox_override("panel", hud_box(40, 8, 32, 8));
    _bar->set_anchors_preset(Control::Preset::TOP_WIDE);
    _bar->set_offset(Control::SIDE_LEFT, EDGE);
    _bar->set_offset(Control::SIDE_RIGHT, -EDGE);
    _bar->set_offset(Control::SIDE_TOP, BAR_TOP);
    _bar->set_offset(Control::SIDE_BOTTOM, BAR_TOP + BAR_HEIGHT);
    _bar->set_custom_minimum_size({0, BAR_HEIGHT});

    auto& row = _bar->add<engine::HBoxContainer>("Items");
    row.add_theme_constant_override("separation", 12);
    row.set_mouse_filter(Control::MouseFilter::IGNORE);

    auto turn = VT::heading("1", VALUE_SIZE, VT::PARCHMENT);
    _turn = &add_caption_column(row, "Turn", "HUD_TURN", std::move(turn));
    row.add<engine::Separator>(true, "Divider");

    auto& seat = row.add<engine::VBoxContainer>("Seat");
    seat.add_theme_constant_override("separation", 0);
    seat.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    seat.set_custom_minimum_size({NAME_COLUMN_WIDTH, 0});
    auto name = VT::heading("Player 1", NAME_SIZE, VT::TRIM_BRIGHT);
    name->set_name("Name");
    name->set_uppercase(true);
    name->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    _name = static_cast<Label*>(&seat.add_child(std::move(name)));
    auto phase = VT::text_label("", PHASE_SIZE, VT::PARCHMENT_DIM);
    phase->set_name("Phase");
    phase->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    _phase = static_cast<Label*>(&seat.add_child(std::move(phase)));

    auto clock = VT::heading("20.0s", VALUE_SIZE, VT::PARCHMENT);
    clock->set_name("Clock");
    clock->set_custom_minimum_size({CLOCK_WIDTH, 0});
    clock->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    _clock = static_cast<Label*>(&row.add_child(std::move(clock)));
    row.add<engine::Separator>(true, "Divider");

    auto& move = row.add<engine::VBoxContainer>("Move");
    move.add_theme_constant_override("separation", 4);
    move.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    move.add_child(caption("HUD_MOVE"));
    _pips = &move.add<MovementPips>();
    row.add<engine::Separator>(true, "Divider");

    auto level = VT::heading("1", STAT_SIZE, VT::PARCHMENT);
    level->set_custom_minimum_size({92, 0});
    _level = &add_caption_column(row, "Level", "HUD_LEVEL", std::move(level));
    _gear = &row.add<GearRow>();
    _gear->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    _gear->pressed().connect(*this, [this] { _gear_pressed.emit(); });
    auto mana = VT::heading("30", STAT_SIZE, VT::MANA);
    mana->set_custom_minimum_size({64, 0});
    _mana = &add_caption_column(row, "Mana", "HUD_MP", std::move(mana));
    auto gold = VT::heading("0", STAT_SIZE, VT::TRIM_BRIGHT);
    gold->set_custom_minimum_size({56, 0});
    _gold = &add_caption_column(row, "Gold", "HUD_GOLD", std::move(gold));

    auto hint = VT::text_label("", HINT_SIZE, VT::PARCHMENT_DIM);
    hint->set_name("Hint");
    hint->set_horizontal_alignment(Label::Align::RIGHT);
    hint->set_autowrap(Label::Autowrap::WORD_SMART);
    hint->set_max_lines_visible(2);
    hint->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    hint->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    hint->set_custom_minimum_size({HINT_WIDTH, 0});
    hint->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    _hint = static_cast<Label*>(&row.add_child(std::move(hint)));

    auto& buttons = row.add<engine::HBoxContainer>("DrawerButtons");
    buttons.add_theme_constant_override("separation", 6);
    buttons.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    static constexpr std::array<const char*, 4> KEYS = {"DRAWER_PLAYERS", "DRAWER_QUEST", "DRAWER_STORY",
                                                        "DRAWER_MUSIC"};
    static constexpr std::array<std::int64_t, 4> GLYPHS = {GlyphIcon::PLAYERS, GlyphIcon::QUEST, GlyphIcon::STORY,
                                                           GlyphIcon::MUSIC};
    for (std::size_t i = 0; i < DRAWERS.size(); ++i) {
        // A glyph with the drawer's name as its tooltip keeps the bar short
        // enough to stay readable on a 4:3 screen.
        auto& button = buttons.add<Button>("", "Drawer_" + std::string(DRAWERS[i]));
        style_drawer_button(button);
        button.set_toggle_mode(true);
        button.set_custom_minimum_size({DRAWER_BUTTON_SIZE, DRAWER_BUTTON_SIZE});
        button.set_tooltip_text(Text::of(KEYS[i]));
        auto& glyph = button.add<GlyphIcon>(GLYPHS[i], DRAWER_GLYPH_SIZE);
        glyph.set_anchors_preset(Control::Preset::CENTER);
        glyph.set_grow(Control::Grow::BOTH, Control::Grow::BOTH);
        std::string_view id = DRAWERS[i];
        button.pressed().connect(*this, [this, id] {
            Audio::play("ui_select");
            toggle_drawer(id);
        });
        _drawers[i].id = id;
        _drawers[i].button = &button;
        if (id != "quest") continue;
        auto badge = VT::heading("", BADGE_SIZE, VT::PARCHMENT);
        badge->set_name("Badge");
        badge->set_anchors_preset(Control::Preset::TOP_RIGHT);
        badge->set_grow(Control::Grow::BEGIN, Control::Grow::END);
        badge->set_offset(Control::SIDE_RIGHT, -5);
        badge->set_offset(Control::SIDE_LEFT, -5);
        badge->set_offset(Control::SIDE_TOP, 1);
        badge->hide();
        _quest_badge = static_cast<Label*>(&button.add_child(std::move(badge)));
    }
    _bar->minimum_size_changed().connect(*this, [this] {
        if (_refit_queued) return;
        _refit_queued = true;
        call_deferred([this] { refit(); });
    });
}

void BoardHud::style_drawer_button(Button& button) {
    no_keyboard_focus(button);
    if (auto normal = VT::painted_box("hud_hint", 14, 6, 14, 6)) {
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

void BoardHud::build_legend() {
    _legend = &add<PanelContainer>("Legend");
    _legend->set_theme(VT::create());
    _legend->add_theme_stylebox_override("panel", hud_box(16, 8, 16, 8));
    _legend->set_mouse_filter(Control::MouseFilter::IGNORE);
    _legend->set_anchors_preset(Control::Preset::CENTER_BOTTOM);
    _legend->set_grow(Control::Grow::BOTH, Control::Grow::BEGIN);
    _legend->set_offset(Control::SIDE_BOTTOM, -LEGEND_MARGIN);
    _legend->set_offset(Control::SIDE_TOP, -LEGEND_MARGIN);
    _legend_grid = &_legend->add<engine::GridContainer>(6, "Kinds");
    _legend_grid->add_theme_constant_override("h_separation", 18);
    _legend_grid->add_theme_constant_override("v_separation", 4);
    _legend_grid->set_mouse_filter(Control::MouseFilter::IGNORE);
    using K = TileType::Kind;
    for (K kind : {K::NORMAL, K::SHRINE, K::TOWN, K::SHOP, K::MONSTER, K::BOSS}) {
        auto& item = _legend_grid->add<engine::HBoxContainer>(TileType::name_key_for(kind));
        item.add_theme_constant_override("separation", 6);
        item.set_mouse_filter(Control::MouseFilter::IGNORE);
        auto& swatch = item.add<engine::ColorRect>(TileType::color_for(kind), "Swatch");
        swatch.set_custom_minimum_size({LEGEND_SWATCH, LEGEND_SWATCH});
        swatch.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
        swatch.set_mouse_filter(Control::MouseFilter::IGNORE);
        item.add_child(VT::text_label(TileType::name_for(kind), LEGEND_TEXT_SIZE, VT::PARCHMENT));
    }
}

void BoardHud::build_action_button() {
    _action = &add<Button>(Text::of("ACTION_HOLD"), "ActionButton");
    _action->set_theme(VT::create());
    VT::make_primary(*_action, VT::FONT_SIZE_BUTTON);
    no_keyboard_focus(*_action);
    _action->set_custom_minimum_size(ACTION_SIZE);
    _action->set_clip_text(true);
    _action->set_anchors_preset(Control::Preset::BOTTOM_RIGHT);
    _action->set_offset(Control::SIDE_LEFT, -ACTION_MARGIN - ACTION_SIZE.x);
    _action->set_offset(Control::SIDE_RIGHT, -ACTION_MARGIN);
    _action->set_offset(Control::SIDE_TOP, -ACTION_MARGIN - ACTION_SIZE.y);
    _action->set_offset(Control::SIDE_BOTTOM, -ACTION_MARGIN);
    _action->pressed().connect(*this, [this] { _end_turn_pressed.emit(); });
}

void BoardHud::build_drawers() {
    _drawers_layer = &add<engine::CanvasLayer>("Drawers", DRAWERS_LAYER);
    for (Drawer& entry : _drawers) {
        auto& panel = _drawers_layer->add<PanelContainer>("Drawer_" + std::string(entry.id));
        panel.set_theme(VT::create());
        panel.set_anchors_preset(Control::Preset::TOP_RIGHT);
        panel.set_grow(Control::Grow::BEGIN, Control::Grow::END);
        panel.set_offset(Control::SIDE_LEFT, -EDGE - DRAWER_WIDTH);
        panel.set_offset(Control::SIDE_RIGHT, -EDGE);
        panel.set_offset(Control::SIDE_TOP, DRAWER_TOP);
        panel.set_offset(Control::SIDE_BOTTOM, DRAWER_TOP);
        panel.set_custom_minimum_size({DRAWER_WIDTH, 0});
        panel.hide();
        // Drawers that only show something let taps through to the board
        // beneath, and let the board show faintly through their box.
        if (entry.id != "music") {
            panel.set_mouse_filter(Control::MouseFilter::IGNORE);
            panel.set_self_modulate({1, 1, 1, READ_ONLY_DRAWER_OPACITY});
        }
        entry.panel = &panel;
        if (entry.id == "story") {
            _story = &panel.add<StoryFeed>();
            continue;
        }
        entry.rows = &panel.add<engine::VBoxContainer>("Rows");
        entry.rows->add_theme_constant_override("separation", entry.id == "music" ? 6 : 8);
    }
}

void BoardHud::build_travel_dialog() {
    _travel = &_drawers_layer->add<Control>("TravelDialog");
    _travel->set_theme(VT::create());
    _travel->set_anchors_preset(Control::Preset::FULL_RECT);
    _travel->set_mouse_filter(Control::MouseFilter::STOP);
    _travel->hide();
    auto& veil = _travel->add<engine::ColorRect>(VEIL_COLOUR, "Veil");
    veil.set_anchors_preset(Control::Preset::FULL_RECT);
    veil.set_mouse_filter(Control::MouseFilter::STOP);
    auto& centre = _travel->add<engine::CenterContainer>("Centre");
    centre.set_anchors_preset(Control::Preset::FULL_RECT);
    centre.set_mouse_filter(Control::MouseFilter::IGNORE);
    _travel_panel = &centre.add<PanelContainer>("TravelPanel");
    _travel_panel->set_custom_minimum_size({TRAVEL_PANEL_WIDTH, 0});
    auto& column = _travel_panel->add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 14);
    auto title = VT::heading("", VT::FONT_SIZE_HEADING, VT::TRIM_BRIGHT);
    title->set_name("Title");
    title->set_horizontal_alignment(Label::Align::CENTER);
    title->set_autowrap(Label::Autowrap::WORD_SMART);
    _travel_title = static_cast<Label*>(&column.add_child(std::move(title)));
    auto warning = VT::text_label("", VT::FONT_SIZE_BODY, VT::DANGER);
    warning->set_name("Warning");
    warning->set_horizontal_alignment(Label::Align::CENTER);
    warning->set_autowrap(Label::Autowrap::WORD_SMART);
    warning->hide();
    _travel_warning = static_cast<Label*>(&column.add_child(std::move(warning)));
    auto& buttons = column.add<engine::HBoxContainer>("Buttons");
    buttons.add_theme_constant_override("separation", 16);
    buttons.set_alignment(engine::BoxContainer::Alignment::CENTER);
    _travel_yes = &buttons.add<Button>(Text::of("TRAVEL_YES"), "Yes");
    VT::make_primary(*_travel_yes, VT::FONT_SIZE_BUTTON);
    _travel_no = &buttons.add<Button>(Text::of("TRAVEL_NO"), "No");
    for (Button* button : {_travel_yes, _travel_no}) {
        no_keyboard_focus(*button);
        button->set_custom_minimum_size(TRAVEL_BUTTON_SIZE);
    }
    _travel_yes->pressed().connect(*this, [this] {
        hide_travel();
        _travel_confirmed.emit();
    });
    _travel_no->pressed().connect(*this, [this] {
        Audio::play("ui_back");
        hide_travel();
        _travel_cancelled.emit();
    });
}

}  // namespace varendali
