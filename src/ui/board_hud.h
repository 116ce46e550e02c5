#pragma once
// BoardHud is the heads-up display of a board match: a status bar across
// the top (turn, active seat and phase, plot clock, movement pips, the own
// hero's level, gear, mana and gold, a hint and four drawer buttons), a
// legend of tile kinds at the bottom, the hold / end-turn button in the
// bottom-right corner, four drawers that drop below the bar (players,
// quests, story, music) and the travel confirmation dialog.
//
// It holds no match logic: the match controller pushes every change in
// through the MatchHud setters, the board scene feeds it the songs, the gear
// guide and the island names, and it reports the player's decisions as
// events. Every control is built once, with the HUD; setters change texts,
// colours and states in place and never rebuild controls, so hover,
// tooltips and presses survive the controller's pushes, which come every
// frame while a plot clock runs.
//
// Layers: the bar, legend and action button lie on this layer (1), below
// the tokens (2); the drawers and the travel dialog on its child layer
// "Drawers" (3), above them. A bar wider than the window is shrunk evenly
// to fit (its own layer, "StatusLayer", scales it).

#include <array>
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

namespace engine {
class Button;
class ColorRect;
class Control;
class GridContainer;
class Label;
class PanelContainer;
class VBoxContainer;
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
    static constexpr float BAR_HEIGHT = 80;
    static constexpr float DRAWER_TOP = BAR_HEIGHT + 10;
    static constexpr float DRAWER_WIDTH = 460;
    static constexpr float ACTION_MARGIN = 22;
    static constexpr engine::Vec2 ACTION_SIZE{250, 78};
    static constexpr float LEGEND_MARGIN = 14;
    static constexpr float NAME_COLUMN_WIDTH = 176;
    static constexpr float CLOCK_WIDTH = 78;
    static constexpr float BUSY_OPACITY = 0.55f;
    static constexpr Color TIMER_WARNING = Color::rgb8(0xff, 0x7b, 0x6b);
    static constexpr Color VEIL_COLOUR = Color::rgb8(0x05, 0x08, 0x0d).with_alpha(0.55f);
    static constexpr float TRAVEL_PANEL_WIDTH = 560;
    static constexpr engine::Vec2 TRAVEL_BUTTON_SIZE{200, 72};
    static constexpr float ELIMINATED_SWATCH = 0.28f;

    // Drawer ids, in the order of their buttons.
    static constexpr std::array<std::string_view, 4> DRAWERS = {"players", "quest", "story", "music"};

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
    // One toggle button per song; marks the current one.
    void set_songs(const std::vector<SongLibrary::Song>& songs, const std::string& current);
    // Marks that song's button and releases the others, without announcing.
    void set_current_song(const std::string& path);
    void set_gear_guide(GearGuide guide, std::map<int, std::string> island_names);

    // The travel dialog's yes button and panel on screen while it asks, else empty.
    engine::Rect2 travel_confirm_rect() const;
    engine::Rect2 travel_panel_rect() const;
    // Nodes whose screen point a visible panel (grown by the radius) covers,
    // in graph order; logs a warning when there are any.
    std::vector<int> warn_if_covering_nodes(const BoardGraph& graph, float node_radius,
                                            const engine::Transform2D& board_to_screen = {});

    // --- drawers ---------------------------------------------------------------------------
    // "" when none is open.
    const std::string& open_drawer() const { return _open_drawer; }
    // What a drawer button press does: opens the drawer, or closes it when open.
    void toggle_drawer(std::string_view id);
    // The shrink factor of the status bar (1 when it fits).
    float bar_scale() const { return _bar_scale; }
    // Fits the bar and legend to the window now (done by itself after a resize).
    void refit();

    // --- the controls, for the board scene, the coach and tests -----------------------------
    engine::PanelContainer& status_bar() const { return *_bar; }
    engine::Label& turn_value() const { return *_turn; }
    engine::Label& name_line() const { return *_name; }
    engine::Label& phase_line() const { return *_phase; }
    engine::Label& clock() const { return *_clock; }
    MovementPips& pips() const { return *_pips; }
    engine::Label& level_value() const { return *_level; }
    GearRow& gear_row() const { return *_gear; }
    engine::Label& mana_value() const { return *_mana; }
    engine::Label& gold_value() const { return *_gold; }
    engine::Label& hint() const { return *_hint; }
    // Drawer buttons show a glyph; their tooltip names the drawer.
    engine::Button& drawer_button(std::string_view id) const;
    // The open-quest count on the quests button ("" when none is open).
    engine::Label& quest_badge() const { return *_quest_badge; }
    engine::PanelContainer& drawer_panel(std::string_view id) const;
    engine::Button& action_button() const { return *_action; }
    engine::PanelContainer& legend() const { return *_legend; }
    StoryFeed& story() const { return *_story; }
    engine::Control& travel_dialog() const { return *_travel; }
    engine::Label& travel_title() const { return *_travel_title; }
    engine::Label& travel_warning() const { return *_travel_warning; }
    engine::Button& travel_yes() const { return *_travel_yes; }
    engine::Button& travel_no() const { return *_travel_no; }
    // A players drawer row's parts: "name", "location", "health", "detail" or "swatch".
    engine::Control* player_row_part(int row, std::string_view part) const;
    int player_row_count() const;
    // The quests drawer's visible lines, top first.
    std::vector<std::string> quest_lines() const;
    engine::Button* song_button(const std::string& path) const;

    // --- events ------------------------------------------------------------------------------
    engine::Sink<>& end_turn_pressed() { return _end_turn_pressed; }
    engine::Sink<>& travel_confirmed() { return _travel_confirmed; }
    engine::Sink<>& travel_cancelled() { return _travel_cancelled; }
    engine::Sink<const std::string&>& song_chosen() { return _song_chosen; }
    engine::Sink<>& gear_pressed() { return _gear_pressed; }

protected:
    void _ready() override;

private:
    struct Drawer {
        std::string_view id;
        engine::Button* button = nullptr;
        engine::PanelContainer* panel = nullptr;
        engine::VBoxContainer* rows = nullptr;
    };
    struct PlayerRow {
        engine::Control* box = nullptr;
        engine::ColorRect* swatch = nullptr;
        engine::Label* name = nullptr;
        engine::Label* location = nullptr;
        engine::Label* health = nullptr;
        engine::Label* detail = nullptr;
    };
    struct QuestRow {
        engine::Control* box = nullptr;
        engine::Label* title = nullptr;
        engine::Label* detail = nullptr;
    };
    struct Song {
        std::string path;
        engine::Button* button = nullptr;
    };

    // board_hud_build.cpp
    void build_bar();
    void build_legend();
    void build_action_button();
    void build_drawers();
    void build_travel_dialog();
    engine::Label& add_caption_column(engine::Control& parent, const char* name, const char* caption,
                                      std::unique_ptr<engine::Label> value);
    void style_drawer_button(engine::Button& button);

    // board_hud_drawers.cpp
    Drawer& drawer(std::string_view id);
    const Drawer& drawer(std::string_view id) const;
    void apply_drawer();
    PlayerRow& player_row(int index);
    QuestRow& quest_row(int index);
    void show_quests(const PlayerState& own);
    void show_gear(const PlayerState& own);
    void choose_song(const std::string& path);

    void refit_legend(engine::Vec2 viewport);

    bool _ready_done_once = false;
    engine::CanvasLayer* _status_layer = nullptr;
    engine::CanvasLayer* _drawers_layer = nullptr;
    engine::PanelContainer* _bar = nullptr;
    engine::Label* _turn = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _phase = nullptr;
    engine::Label* _clock = nullptr;
    MovementPips* _pips = nullptr;
    engine::Label* _level = nullptr;
    GearRow* _gear = nullptr;
    engine::Label* _mana = nullptr;
    engine::Label* _gold = nullptr;
    engine::Label* _hint = nullptr;
    engine::Label* _quest_badge = nullptr;
    engine::Button* _action = nullptr;
    engine::PanelContainer* _legend = nullptr;
    engine::GridContainer* _legend_grid = nullptr;
    StoryFeed* _story = nullptr;
    engine::Control* _travel = nullptr;
    engine::PanelContainer* _travel_panel = nullptr;
    engine::Label* _travel_title = nullptr;
    engine::Label* _travel_warning = nullptr;
    engine::Button* _travel_yes = nullptr;
    engine::Button* _travel_no = nullptr;
    std::array<Drawer, 4> _drawers{};
    std::vector<PlayerRow> _player_rows;
    std::vector<QuestRow> _quest_rows;
    std::vector<Song> _songs;

    std::string _open_drawer = "story";
    float _bar_scale = 1;
    bool _refit_queued = false;
    GearGuide _gear_guide;
    std::map<int, std::string> _gear_islands;
    engine::ScopedConnection _viewport_connection;

    engine::Signal<> _end_turn_pressed;
    engine::Signal<> _travel_confirmed;
    engine::Signal<> _travel_cancelled;
    engine::Signal<const std::string&> _song_chosen;
    engine::Signal<> _gear_pressed;
};

}  // namespace varendali
