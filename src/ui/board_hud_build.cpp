// Building the board HUD: its parts, the legend and the action button, once, with the HUD.

#include <memory>

#include "board/tile_type.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box.h"
#include "engine/ui/style_box_texture.h"
#include "ui/board_hud.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using VT = VarendaliTheme;

namespace {

constexpr int LEGEND_TEXT_SIZE = 16;
constexpr float LEGEND_SWATCH = 16;

// The painted hint box with these margins, or the theme's panel box.
std::shared_ptr<engine::StyleBox> hud_box(float left, float top, float right, float bottom) {
    if (auto painted = VT::painted_box("hud_hint", left, top, right, bottom)) return painted;
    // Margins are set on a duplicate, so the theme's own panel box keeps its values for other
    // users.
    auto box = VT::panel_box()->duplicate();
    box->set_content_margins(left, top, right, bottom);
    return box;
}

}  // namespace

BoardHud::BoardHud() : CanvasLayer(NODE_NAME, LAYER) {
    // The bar has a layer to itself, with the same number as this one, so that refit can scale it
    // without scaling the legend and the action button.
    auto& status_layer = add<engine::CanvasLayer>("StatusLayer", LAYER);
    _status_layer.reset(&status_layer);
    auto& bar = status_layer.add<HudStatusBar>();
    bar.set_anchors_preset(Control::Preset::TOP_WIDE);
    // These side offsets hold for an unscaled bar; refit replaces them with EDGE divided by the
    // factor. The top and bottom offsets are not touched again.
    bar.set_offset(Control::SIDE_LEFT, EDGE);
    bar.set_offset(Control::SIDE_RIGHT, -EDGE);
    bar.set_offset(Control::SIDE_TOP, BAR_TOP);
    bar.set_offset(Control::SIDE_BOTTOM, BAR_TOP + BAR_HEIGHT);
    bar.drawer_pressed().connect(*this, [this](std::string_view id) { toggle_drawer(id); });
    bar.minimum_size_changed().connect(*this, [this] {
        // Several changes before the deferred call runs lead to a single refit, which clears the
        // flag.
        if (_refit_queued) return;
        _refit_queued = true;
        call_deferred([this] { refit(); });
    });
    _bar.reset(&bar);
    build_legend();
    build_action_button();
    auto& drawers_layer = add<engine::CanvasLayer>("Drawers", DRAWERS_LAYER);
    _drawers.reset(&drawers_layer.add<HudDrawerStack>());
    _travel.reset(&drawers_layer.add<TravelDialog>());
}

BoardHud::~BoardHud() = default;

void BoardHud::build_legend() {
    auto& legend = add<engine::PanelContainer>("Legend");
    legend.set_theme(VT::create());
    legend.add_theme_stylebox_override("panel", hud_box(16, 8, 16, 8));
    // The legend is only for reading, so it and its containers let the mouse through to what lies
    // beneath.
    legend.set_mouse_filter(Control::MouseFilter::IGNORE);
    legend.set_anchors_preset(Control::Preset::CENTER_BOTTOM);
    // Both vertical offsets are equal, so the legend grows upward from that line to its minimum
    // height. Sideways it grows evenly about its centre, which lets refit_legend move it by giving
    // both sides the same shift.
    legend.set_grow(Control::Grow::BOTH, Control::Grow::BEGIN);
    legend.set_offset(Control::SIDE_BOTTOM, -LEGEND_MARGIN);
    legend.set_offset(Control::SIDE_TOP, -LEGEND_MARGIN);
    // One column for each of the six kinds below. refit_legend switches between 6 and 3, so a
    // change to the list of kinds affects both layouts.
    auto& grid = legend.add<engine::GridContainer>(6, "Kinds");
    grid.add_theme_constant_override("h_separation", 18);
    grid.add_theme_constant_override("v_separation", 4);
    grid.set_mouse_filter(Control::MouseFilter::IGNORE);
    using K = TileType::Kind;
    for (K kind : {K::NORMAL, K::SHRINE, K::TOWN, K::SHOP, K::MONSTER, K::BOSS}) {
        // Named by its text key, so the node's name does not depend on the language.
        auto& item = grid.add<engine::HBoxContainer>(TileType::name_key_for(kind));
        item.add_theme_constant_override("separation", 6);
        item.set_mouse_filter(Control::MouseFilter::IGNORE);
        auto& swatch = item.add<engine::ColorRect>(TileType::color_for(kind), "Swatch");
        swatch.set_custom_minimum_size({LEGEND_SWATCH, LEGEND_SWATCH});
        swatch.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
        swatch.set_mouse_filter(Control::MouseFilter::IGNORE);
        item.add_child(VT::text_label(TileType::name_for(kind), LEGEND_TEXT_SIZE, VT::PARCHMENT));
    }
    _legend.reset(&legend);
    _legend_grid.reset(&grid);
}

void BoardHud::build_action_button() {
    auto& action = add<engine::Button>(Text::of("ACTION_HOLD"), "ActionButton");
    action.set_theme(VT::create());
    VT::make_primary(action, VT::FONT_SIZE_BUTTON);
    // The button never takes keyboard focus, so a key press meant for the board cannot trigger it
    // through focus.
    action.set_focus_mode(Control::FocusMode::NONE);
    action.set_custom_minimum_size(ACTION_SIZE);
    // A long label is cut instead of widening the button; refit_legend counts on the width being
    // ACTION_SIZE.x.
    action.set_clip_text(true);
    action.set_anchors_preset(Control::Preset::BOTTOM_RIGHT);
    // Measured from the bottom-right corner: left -272 and right -22 give a width of 250, top -100
    // and bottom -22 a height of 78.
    action.set_offset(Control::SIDE_LEFT, -ACTION_MARGIN - ACTION_SIZE.x);
    action.set_offset(Control::SIDE_RIGHT, -ACTION_MARGIN);
    action.set_offset(Control::SIDE_TOP, -ACTION_MARGIN - ACTION_SIZE.y);
    action.set_offset(Control::SIDE_BOTTOM, -ACTION_MARGIN);
    // The same event goes out whatever the label says; the listener has to know whether the press
    // means hold or end turn.
    action.pressed().connect(*this, [this] { _end_turn_pressed.emit(); });
    _action.reset(&action);
}

}  // namespace varendali
