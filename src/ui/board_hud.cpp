/*
 * Passes the match's updates on to the status bar, drawers and travel dialog, and does the layout
 * that spans several parts. The constructor makes the parts, while _ready syncs the drawers with
 * the bar, listens for window resizes and queues the first fit. A resize refits at once, whereas a
 * change in the bar's minimum size goes through a deferred call guarded by _refit_queued. The gear
 * guide and island names are only stored here, so they must be in place before the own status is
 * pushed.
 */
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
    // Later calls do nothing, so the connection and the first fit are set up once.
    if (_ready_done_once) return;
    _ready_done_once = true;
    _drawers->apply();
    _bar->set_open_drawer(_drawers->open_drawer());
    if (engine::SceneTree* tree = this->tree()) {
        engine::Gui& gui = engine::Gui::of(*tree);
        _viewport_connection = gui.viewport_resized().connect(*this, [this](Vec2) { refit(); });
    }
    // Marks the first fit as pending, so a change of the bar's minimum size before it runs does
    // not queue a second one.
    _refit_queued = true;
    call_deferred([this] { refit(); });
}

// --- what the controller pushes ------------------------------------------------------

void BoardHud::set_turn(std::int64_t turn) { _bar->set_turn(turn); }

void BoardHud::set_phase(const std::string& text) { _bar->set_phase(text); }

void BoardHud::set_location(const std::string& text) { _bar->set_location(text); }

// The total time is ignored; the bar needs only the seconds left and the warning flag.
void BoardHud::set_timer(double seconds_left, double, bool warning) { _bar->set_timer(seconds_left, warning); }

void BoardHud::set_action_label(const std::string& text) { _action->set_text(text); }

void BoardHud::set_hint(const std::string& text) { _bar->set_hint(text); }

void BoardHud::set_busy(bool busy) {
    _action->set_disabled(busy);
    _action->set_modulate({1, 1, 1, busy ? BUSY_OPACITY : 1.0f});
}

void BoardHud::set_movement(int left, int total) { _bar->set_movement(left, total); }

void BoardHud::set_players(Seats players, int active_seat) { _drawers->set_players(players, active_seat); }

void BoardHud::set_own_status(const PlayerState* own) {
    _bar->set_own_status(own, _gear_guide, _gear_islands);
    // Without an own player the bar is still told, but the quest count and quest drawer keep what
    // they last showed.
    if (!own) return;
    _bar->set_quest_count(own->active_quests().size(), !own->ready_quests().empty());
    _drawers->show_quests(*own, quest_island_names, node_island_names);
}

// Shows nothing by itself: the guide reaches the bar with the next set_own_status.
void BoardHud::set_gear_guide(GearGuide guide, std::map<int, std::string> island_names) {
    _gear_guide = std::move(guide);
    _gear_islands = std::move(island_names);
}

void BoardHud::set_songs(const std::vector<SongLibrary::Song>& songs, const std::string& current) {
    _drawers->set_songs(songs, current);
}

void BoardHud::set_current_song(const std::string& path) { _drawers->set_current_song(path); }

// --- drawers --------------------------------------------------------------------------

void BoardHud::toggle_drawer(std::string_view id) {
    // The stack decides which drawer is open; the bar is told afterwards, so its buttons follow
    // the result of the toggle.
    _drawers->toggle(id);
    _bar->set_open_drawer(_drawers->open_drawer());
}

// --- the travel dialog ------------------------------------------------------------------

void BoardHud::ask_travel(const std::string& destination, const std::string& warning) {
    _travel->ask(destination, warning);
}

void BoardHud::hide_travel() { _travel->hide(); }

bool BoardHud::is_asking_travel() const { return _travel->is_asking(); }

namespace {
// A control's rectangle in window units, through its layer's fit.
Rect2 on_screen(const Control& control) {
    engine::Gui* gui = control.gui();
    // This rectangle is in the layer's own units, which differ from window units when the layer is
    // scaled, as the status layer can be. Without a Gui it is returned as it is.
    Rect2 local = control.global_rect();
    return gui ? gui->layer_transform_for(control).xform_rect(local) : local;
}
}  // namespace

Rect2 BoardHud::travel_confirm_rect() const {
    if (!_travel->is_visible_in_tree()) return {};
    return on_screen(_travel->yes());
}

Rect2 BoardHud::travel_panel_rect() const {
    if (!_travel->is_visible_in_tree()) return {};
    return on_screen(_travel->panel());
}

// --- the story ------------------------------------------------------------------------------

void BoardHud::clear_story() {
    _drawers->story().clear();
    _drawers->apply();
}

void BoardHud::push_story(const std::string& line) {
    if (_drawers->story().push(line)) _drawers->apply();
}

// --- fitting to the window --------------------------------------------------------------------

void BoardHud::refit() {
    // Cleared first, so a change of the bar's minimum size during this fit can queue another.
    _refit_queued = false;
    engine::Gui* gui = _bar->gui();
    const Vec2 viewport = gui ? gui->viewport_size() : engine::Gui::DEFAULT_VIEWPORT;
    const float available = viewport.x - 2 * EDGE;
    const float needed = _bar->combined_minimum_size().x;
    // In a window 1000 wide, 976 is available; a bar needing 1220 gets the factor 0.8. The layer
    // is then 1250 wide and the edges 12 / 0.8 = 15, which leaves the bar exactly 1220. The factor
    // never exceeds 1, and the inner max keeps a zero width from dividing.
    const float factor = std::min(1.0f, available / std::max(needed, 1.0f));
    _bar_scale = factor;
    // The bar's layer is drawn scaled by exactly the factor: its design area
    // is the window grown by 1 / factor, and the bar spans it less the edges.
    _status_layer->set_fit_size(factor < 1 ? viewport / factor : Vec2{});
    _bar->set_offset(Control::SIDE_LEFT, EDGE / factor);
    _bar->set_offset(Control::SIDE_RIGHT, -EDGE / factor);
    refit_legend(viewport);
    _drawers->apply();
}

// The legend keeps clear of the action button: it centres in the room left
// of it when the window is narrow, and wraps to two rows when even that is
// too little.
void BoardHud::refit_legend(Vec2 viewport) {
    // At a width of 1280 the limit is 996. A legend 800 wide keeps six columns, its centre moves
    // from 640 to 596 and the shift is -44.
    const float right_limit = viewport.x - ACTION_MARGIN - ACTION_SIZE.x - EDGE;
    // Back to one row before measuring; otherwise a legend once wrapped would be measured wrapped
    // and stay so in a wider window.
    _legend_grid->set_columns(6);
    float width = _legend->combined_minimum_size().x;
    if (width > right_limit - EDGE) {
        _legend_grid->set_columns(3);
        width = _legend->combined_minimum_size().x;
    }
    float centre = std::min(viewport.x * 0.5f, right_limit - width * 0.5f);
    // Applied last, so the left edge wins when there is too little room for both limits.
    centre = std::max(centre, EDGE + width * 0.5f);
    const float shift = std::round(centre - viewport.x * 0.5f);
    _legend->set_offset(Control::SIDE_LEFT, shift);
    _legend->set_offset(Control::SIDE_RIGHT, shift);
}

std::vector<int> BoardHud::warn_if_covering_nodes(const BoardGraph& graph, float node_radius,
                                                  const engine::Transform2D& board_to_screen) {
    // Pending layout is settled first, so the rectangles read below are current.
    if (engine::Gui* gui = _bar->gui()) gui->flush_layout();
    std::vector<const Control*> panels = {_bar.get()};
    for (std::string_view id : DRAWERS) panels.push_back(&_drawers->panel(id));
    panels.push_back(_legend.get());
    panels.push_back(_action.get());
    // Hidden panels are left out. Growing each rectangle by the node radius lets a test of the
    // node's centre stand for the whole disc, slightly generous at the corners.
    std::vector<Rect2> covers;
    for (const Control* panel : panels)
        if (panel->is_visible_in_tree()) covers.push_back(on_screen(*panel).grown(node_radius));
    std::vector<int> covered;
    for (int id : graph.node_ids()) {
        const Vec2 point = board_to_screen.xform(graph.position_of(id));
        for (const Rect2& cover : covers) {
            if (cover.has_point(point)) {
                covered.push_back(id);
                // One panel is enough, so a node under two panels is listed once.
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
