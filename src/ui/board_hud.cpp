#include "ui/board_hud.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "play/player_state.h"
#include "ui/movement_pips.h"
#include "ui/story_feed.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using engine::Rect2;
using engine::Vec2;
using VT = VarendaliTheme;

void BoardHud::_ready() {
    if (_ready_done_once) return;
    _ready_done_once = true;
    apply_drawer();
    if (engine::SceneTree* tree = this->tree()) {
        engine::Gui& gui = engine::Gui::of(*tree);
        _viewport_connection = gui.viewport_resized().connect(*this, [this](Vec2) { refit(); });
    }
    _refit_queued = true;
    call_deferred([this] { refit(); });
}

// --- what the controller pushes ------------------------------------------------------

void BoardHud::set_turn(std::int64_t turn) { _turn->set_text(std::to_string(turn)); }

void BoardHud::set_phase(const std::string& text) { _phase->set_text(text); }

void BoardHud::set_location(const std::string& text) { _name->set_text(text); }

void BoardHud::set_timer(double seconds_left, double, bool warning) {
    _clock->set_text(engine::str_format("%.1fs", std::max(seconds_left, 0.0)));
    Color colour = warning ? TIMER_WARNING : VT::PARCHMENT;
    if (_clock->theme_color("font_color") != colour) _clock->add_theme_color_override("font_color", colour);
}

void BoardHud::set_action_label(const std::string& text) { _action->set_text(text); }

void BoardHud::set_hint(const std::string& text) { _hint->set_text(text); }

void BoardHud::set_busy(bool busy) {
    _action->set_disabled(busy);
    _action->set_modulate({1, 1, 1, busy ? BUSY_OPACITY : 1.0f});
}

void BoardHud::set_movement(int left, int total) {
    _pips->set_total(total);
    _pips->set_left(left);
}

void BoardHud::set_own_status(const PlayerState* own) {
    if (!own) {
        _gold->set_text("-");
        return;
    }
    _gold->set_text(std::to_string(own->gold));
    if (own->level >= PlayerState::MAX_LEVEL) {
        _level->set_text(std::to_string(own->level));
    } else {
        const long long share = std::max<std::int64_t>(own->experience, 0) * 100 / PlayerState::EXP_PER_LEVEL;
        _level->set_text(engine::str_format("%lld (%lld%%)", static_cast<long long>(own->level), share));
    }
    _mana->set_text(
        engine::str_format("%lld/%lld", static_cast<long long>(own->mp), static_cast<long long>(own->max_mp)));
    show_gear(*own);
    show_quests(*own);
}

// --- the travel dialog ------------------------------------------------------------------

void BoardHud::ask_travel(const std::string& destination, const std::string& warning) {
    _travel_title->set_text(Text::fill("TRAVEL_CONFIRM", {destination}));
    _travel_warning->set_text(warning);
    _travel_warning->set_visible(!warning.empty());
    _travel->show();
}

void BoardHud::hide_travel() { _travel->hide(); }

bool BoardHud::is_asking_travel() const { return _travel->is_visible(); }

namespace {
// A control's rectangle in window units, through its layer's fit.
Rect2 on_screen(const Control& control) {
    engine::Gui* gui = control.gui();
    Rect2 local = control.global_rect();
    return gui ? gui->layer_transform_for(control).xform_rect(local) : local;
}
}  // namespace

Rect2 BoardHud::travel_confirm_rect() const {
    if (!_travel->is_visible_in_tree()) return {};
    return on_screen(*_travel_yes);
}

Rect2 BoardHud::travel_panel_rect() const {
    if (!_travel->is_visible_in_tree()) return {};
    return on_screen(*_travel_panel);
}

// --- the story ------------------------------------------------------------------------------

void BoardHud::clear_story() {
    _story->clear();
    apply_drawer();
}

void BoardHud::push_story(const std::string& line) {
    if (_story->push(line)) apply_drawer();
}

// --- fitting to the window --------------------------------------------------------------------

void BoardHud::refit() {
    _refit_queued = false;
    engine::Gui* gui = _bar->gui();
    const Vec2 viewport = gui ? gui->viewport_size() : engine::Gui::DEFAULT_VIEWPORT;
    const float available = viewport.x - 2 * EDGE;
    const float needed = _bar->combined_minimum_size().x;
    const float factor = std::min(1.0f, available / std::max(needed, 1.0f));
    _bar_scale = factor;
    // The bar's layer is drawn scaled by exactly the factor: its design area
    // is the window grown by 1 / factor, and the bar spans it less the edges.
    _status_layer->set_fit_size(factor < 1 ? viewport / factor : Vec2{});
    _bar->set_offset(Control::SIDE_LEFT, EDGE / factor);
    _bar->set_offset(Control::SIDE_RIGHT, -EDGE / factor);
    refit_legend(viewport);
}

// The legend keeps clear of the action button: it centres in the room left
// of it when the window is narrow, and wraps to two rows when even that is
// too little.
void BoardHud::refit_legend(Vec2 viewport) {
    const float right_limit = viewport.x - ACTION_MARGIN - ACTION_SIZE.x - EDGE;
    _legend_grid->set_columns(6);
    float width = _legend->combined_minimum_size().x;
    if (width > right_limit - EDGE) {
        _legend_grid->set_columns(3);
        width = _legend->combined_minimum_size().x;
    }
    float centre = std::min(viewport.x * 0.5f, right_limit - width * 0.5f);
    centre = std::max(centre, EDGE + width * 0.5f);
    const float shift = std::round(centre - viewport.x * 0.5f);
    _legend->set_offset(Control::SIDE_LEFT, shift);
    _legend->set_offset(Control::SIDE_RIGHT, shift);
}

std::vector<int> BoardHud::warn_if_covering_nodes(const BoardGraph& graph, float node_radius,
                                                  const engine::Transform2D& board_to_screen) {
    if (engine::Gui* gui = _bar->gui()) gui->flush_layout();
    std::vector<const Control*> panels = {_bar};
    for (const Drawer& entry : _drawers) panels.push_back(entry.panel);
    panels.push_back(_legend);
    panels.push_back(_action);
    std::vector<Rect2> covers;
    for (const Control* panel : panels)
        if (panel->is_visible_in_tree()) covers.push_back(on_screen(*panel).grown(node_radius));
    std::vector<int> covered;
    for (int id : graph.node_ids()) {
        const Vec2 point = board_to_screen.xform(graph.position_of(id));
        for (const Rect2& cover : covers) {
            if (cover.has_point(point)) {
                covered.push_back(id);
                break;
            }
        }
    }
    if (!covered.empty()) {
        std::string list;
        for (int id : covered) list += (list.empty() ? "" : ", ") + std::to_string(id);
        engine::log::warning("BoardHud", engine::str_format("BoardHud covers board nodes %s - move the panels.",
                                                            ("[" + list + "]").c_str()));
    }
    return covered;
}

}  // namespace varendali
