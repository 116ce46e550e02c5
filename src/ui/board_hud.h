#pragma once
// BoardHud is the heads-up display of a board match. It is made of a few
// controls of its own: the status bar across the top (HudStatusBar), the
// drawers below it at the right (HudDrawerStack: players, quests, story,
// music) and the travel confirmation (TravelDialog); it adds the legend of
// tile kinds at the bottom and the hold / end-turn button in the
// bottom-right corner, and fits them all to the window.
//
// It holds no match logic: the match controller pushes every change in
// through the MatchHud setters, the board scene feeds it the songs, the gear
// guide and the island names, and it reports the player's decisions as
// events. Every control is built once, with the HUD; setters change texts,
// colours and states in place and never rebuild controls.
//
// Layers: the bar, legend and action button lie on this layer (1), below
// the tokens (2); the drawers and the travel dialog on its child layer
// "Drawers" (3), above them. A bar wider than the window is shrunk evenly
// to fit (its own layer, "StatusLayer", scales it). Everything is in window
// units. The HUD owns its parts through the tree and reaches them through
// `Weak` handles; they live exactly as long as the HUD.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/song_library.h"
#include "board/board_graph.h"
#include "core/equipment.h"
#include "engine/core/signal.h"
#include "engine/render/transform2d.h"
#include "engine/scene/canvas_layer.h"
#include "play/match_hud.h"
#include "ui/hud_drawer_stack.h"
#include "ui/hud_status_bar.h"
#include "ui/travel_dialog.h"

namespace engine {
class Button;
class Control;
class GridContainer;
class Label;
class PanelContainer;
}  // namespace engine

namespace varendali {

class GearRow;
class MovementPips;
class StoryFeed;

class BoardHud : public engine::CanvasLayer, public MatchHud {
public:
    using Color = engine::Color;

    static constexpr const char* NODE_NAME = "BoardHud";
    static constexpr int LAYER = 1;
    static constexpr int DRAWERS_LAYER = 3;
    static constexpr float EDGE = 12;
    static constexpr float BAR_TOP = 8;
    static constexpr float BAR_HEIGHT = HudStatusBar::HEIGHT;
    static constexpr float ACTION_MARGIN = 22;
    static constexpr engine::Vec2 ACTION_SIZE{250, 78};
    static constexpr float LEGEND_MARGIN = 14;
    static constexpr float BUSY_OPACITY = 0.55f;
    static constexpr Color TIMER_WARNING = HudStatusBar::TIMER_WARNING;
    static constexpr float ELIMINATED_SWATCH = HudDrawerStack::ELIMINATED_SWATCH;
    static constexpr auto DRAWERS = HudDrawerStack::DRAWERS;

    BoardHud();
    ~BoardHud() override;

    // Filled by the board scene before the match begins.
    std::map<int, std::string> quest_island_names;
    std::map<int, std::string> node_island_names;

    // --- MatchHud: what the match controller pushes ----------------------------------
    void set_turn(std::int64_t turn) override;
    void set_players(Seats players, int active_seat) override;
    void set_own_status(const PlayerState* own) override;
    void set_phase(const std::string& text) override;
    void set_location(const std::string& text) override;
    void set_timer(double seconds_left, double seconds_total, bool warning) override;
    void set_action_label(const std::string& text) override;
    void set_hint(const std::string& text) override;
    void set_busy(bool busy) override;
    void set_movement(int left, int total) override;
    void ask_travel(const std::string& destination, const std::string& warning) override;
    void hide_travel() override;
    bool is_asking_travel() const override;
    void clear_story() override;
    void push_story(const std::string& line) override;

    // --- what the board scene gives ------------------------------------------------------
    void set_songs(const std::vector<SongLibrary::Song>& songs, const std::string& current);
    void set_current_song(const std::string& path);
    void set_gear_guide(GearGuide guide, std::map<int, std::string> island_names);

    // The travel dialog's yes button and panel in window units while it asks, else empty.
    engine::Rect2 travel_confirm_rect() const;
    engine::Rect2 travel_panel_rect() const;
    // Nodes whose screen point a visible panel (grown by the radius) covers,
    // in graph order; logs a warning when there are any.
    std::vector<int> warn_if_covering_nodes(const BoardGraph& graph, float node_radius,
                                            const engine::Transform2D& board_to_screen = {});

    // --- drawers ---------------------------------------------------------------------------
    const std::string& open_drawer() const { return _drawers->open_drawer(); }
    // What a drawer button press does: opens the drawer, or closes it when open.
    void toggle_drawer(std::string_view id);
    // The shrink factor of the status bar (1 when it fits).
    float bar_scale() const { return _bar_scale; }
    // Fits the bar and legend to the window now (done by itself after a resize).
    void refit();

    // --- the parts, for the board scene, the coach and tests --------------------------------
    HudStatusBar& status_bar() const { return *_bar; }
    HudDrawerStack& drawer_stack() const { return *_drawers; }
    TravelDialog& travel() const { return *_travel; }
    engine::Label& turn_value() const { return _bar->turn_value(); }
    engine::Label& name_line() const { return _bar->name_line(); }
    engine::Label& phase_line() const { return _bar->phase_line(); }
    engine::Label& clock() const { return _bar->clock(); }
    MovementPips& pips() const { return _bar->pips(); }
    engine::Label& level_value() const { return _bar->level_value(); }
    GearRow& gear_row() const { return _bar->gear_row(); }
    engine::Label& mana_value() const { return _bar->mana_value(); }
    engine::Label& gold_value() const { return _bar->gold_value(); }
    engine::Label& hint() const { return _bar->hint(); }
    engine::Button& drawer_button(std::string_view id) const { return _bar->drawer_button(id); }
    engine::Label& quest_badge() const { return _bar->quest_badge(); }
    engine::PanelContainer& drawer_panel(std::string_view id) const { return _drawers->panel(id); }
    engine::Button& action_button() const { return *_action; }
    engine::PanelContainer& legend() const { return *_legend; }
    StoryFeed& story() const { return _drawers->story(); }
    engine::Control& travel_dialog() const { return *_travel; }
    engine::Label& travel_title() const { return _travel->title(); }
    engine::Label& travel_warning() const { return _travel->warning(); }
    engine::Button& travel_yes() const { return _travel->yes(); }
    engine::Button& travel_no() const { return _travel->no(); }
    engine::Control* player_row_part(int row, std::string_view part) const {
        return _drawers->player_row_part(row, part);
    }
    int player_row_count() const { return _drawers->player_row_count(); }
    std::vector<std::string> quest_lines() const { return _drawers->quest_lines(); }
    engine::Button* song_button(const std::string& path) const { return _drawers->song_button(path); }

    // --- events ------------------------------------------------------------------------------
    engine::Sink<>& end_turn_pressed() { return _end_turn_pressed; }
    engine::Sink<>& travel_confirmed() { return _travel->confirmed(); }
    engine::Sink<>& travel_cancelled() { return _travel->cancelled(); }
    engine::Sink<const std::string&>& song_chosen() { return _drawers->song_chosen(); }
    engine::Sink<>& gear_pressed() { return _bar->gear_pressed(); }

protected:
    void _ready() override;

private:
    void build_legend();
    void build_action_button();
    void refit_legend(engine::Vec2 viewport);

    bool _ready_done_once = false;
    engine::Weak<engine::CanvasLayer> _status_layer;
    engine::Weak<HudStatusBar> _bar;
    engine::Weak<HudDrawerStack> _drawers;
    engine::Weak<TravelDialog> _travel;
    engine::Weak<engine::Button> _action;
    engine::Weak<engine::PanelContainer> _legend;
    engine::Weak<engine::GridContainer> _legend_grid;

    float _bar_scale = 1;
    bool _refit_queued = false;
    GearGuide _gear_guide;
    std::map<int, std::string> _gear_islands;
    engine::ScopedConnection _viewport_connection;
    engine::Signal<> _end_turn_pressed;
};

}  // namespace varendali
