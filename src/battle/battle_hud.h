#pragma once
// BattleHud holds a battle's controls and read-outs above the arena: a
// column of status rows for each side, the command menu with its move
// categories, move details and target lists, a banner with the prompt,
// the command clock and the last log line, a watch bar and a speech panel.
// It holds no battle rules: the battle overlay drives it through the
// operations below, and it reports the player's choice with `move_chosen`
// and a tap on the speech panel with `speech_dismissed`.
//
// Layout, in window units: the viewer's rows top left, the other side's
// top right, the menu bottom right (raised above the banner where the
// window is too narrow for both side by side), the banner bottom left, the
// watch bar top centre and the speech panel in the middle, each EDGE from
// the window's edges.
//
// Lifetime: it lives as long as its overlay. Between `show_menu` and
// `hide_menu` it keeps pointers to the battle's fighters (the commanded
// one, its allies and enemies); the overlay hides the menu before the
// battle ends, and `hide_menu` forgets them. Every change of the menu
// rebuilds its grid; status rows are refilled in place.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/battle_move.h"
#include "engine/core/signal.h"
#include "engine/scene/canvas_layer.h"

namespace engine {
class Button;
class Control;
class GridContainer;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class BattleStatusRow;
class Combatant;
class FighterPortrait;

class BattleHud : public engine::CanvasLayer {
public:
    using MoveList = std::vector<std::shared_ptr<BattleMove>>;
    using Kind = BattleMove::Kind;

    static constexpr int LAYER = 11;
    static constexpr float EDGE = 26;
    static constexpr int MENU_COLUMNS = 2;
    static constexpr int MENU_COLUMNS_LONG = 3;
    static constexpr std::size_t LONG_MENU = 6;
    static constexpr std::array<Kind, 5> COMMAND_ORDER = {Kind::ATTACK, Kind::SKILL, Kind::ITEM, Kind::DEFEND,
                                                          Kind::FLEE};
    static constexpr engine::Vec2 COMMAND_SIZE{290, 70};
    static constexpr engine::Vec2 DETAIL_SIZE{60, 70};
    static constexpr engine::Vec2 TARGET_SIZE{310, 84};
    static constexpr float GAP = 4;
    static constexpr float TARGET_PORTRAIT = 56;
    static constexpr float SPEECH_WIDTH = 860;
    static constexpr float SPEECH_PORTRAIT = 132;
    static constexpr float TEXT_WIDTH = 420;
    static constexpr double CLOCK_DANGER = 3.0;
    static constexpr int BUTTON_FONT = 22;
    // A column of more fighters than this shows compact rows.
    static constexpr std::size_t FULL_ROWS = 4;

    // One entry of the top menu: a category holds every usable move of its
    // kind (even none); any other entry holds one move.
    struct Entry {
        Kind kind;
        bool category;
        MoveList moves;
    };

    BattleHud();
    ~BattleHud() override;

    void set_viewer(bool initiating) { _viewer_initiating = initiating; }
    bool viewer_initiating() const { return _viewer_initiating; }
    // Refills both columns: the viewer's side on the left.
    void refresh(const std::vector<Combatant>& fighters);
    void show_menu(Combatant& fighter, const MoveList& moves, std::vector<Combatant*> allies = {},
                   std::vector<Combatant*> enemies = {});
    void hide_menu();
    // The control the coach points at for a kind, on screen; empty when none.
    engine::Rect2 command_rect(Kind kind) const;
    void show_speech(const Combatant& fighter, const std::string& line);
    void hide_speech();
    void set_timer(double seconds);
    void set_log(const std::string& text);
    void set_prompt(const std::string& text);
    // An empty text hides the bar.
    void show_watching(const std::string& text);

    static std::vector<Entry> command_list(const MoveList& moves);
    static bool aims_at_enemy(const BattleMove& move);
    static std::string category_key(Kind kind);

    // Emitted with the chosen move and target (nullptr for none).
    engine::Sink<std::shared_ptr<BattleMove>, Combatant*>& move_chosen() { return _move_chosen; }
    engine::Sink<>& speech_dismissed() { return _speech_dismissed; }

    // --- what tests and tools look at ---------------------------------------------------------
    bool menu_shown() const;
    bool speech_shown() const;
    bool watch_bar_shown() const;
    const std::string& menu_title() const;
    const std::string& prompt() const;
    const std::string& clock_text() const;
    engine::Color clock_colour() const;
    const std::string& log_text() const;
    const std::string& speech_text() const;
    const std::string& watch_text() const;
    bool detail_shown() const;
    const std::string& detail_text() const;
    int grid_columns() const;
    // The grid's primary buttons in order (move buttons of cells, target
    // buttons, top buttons), then the back button when there is one.
    std::vector<engine::Button*> grid_buttons() const;
    // The "?" buttons of the open category, in order.
    std::vector<engine::Button*> detail_buttons() const;
    engine::Button* back_button() const;
    std::vector<BattleStatusRow*> rows(bool ours) const;
    engine::PanelContainer& menu_panel() const { return *_menu; }
    engine::PanelContainer& banner() const { return *_banner; }

protected:
    void _ready() override;

private:
    // battle_hud.cpp
    void build_columns();
    void build_menu();
    void build_banner();
    void build_watch_bar();
    void build_speech();
    void fill_column(engine::VBoxContainer& column, std::vector<engine::Weak<BattleStatusRow>>& rows,
                     const std::vector<const Combatant*>& fighters, bool ours);
    void place_menu();
    void place_watch_bar();

    // battle_hud_menu.cpp
    void clear_grid(int columns);
    void open_top_menu();
    void open_category(Kind kind);
    void open_targets(const std::shared_ptr<BattleMove>& move, const std::vector<Combatant*>& candidates,
                      const char* prompt_key);
    void choose(const std::shared_ptr<BattleMove>& move);
    void toggle_detail(const std::shared_ptr<BattleMove>& move);
    engine::Button& add_grid_button(const std::string& text, engine::Vec2 least, engine::Control* parent = nullptr);
    void add_back_button();
    void add_target_button(const std::shared_ptr<BattleMove>& move, Combatant& candidate);
    void emit_choice(const std::shared_ptr<BattleMove>& move, Combatant* target);
    engine::Task<void> focus_first();
    std::vector<Combatant*> still_active(const std::vector<Combatant*>& fighters) const;

    bool _viewer_initiating = true;
    // The menu last opened.
    Combatant* _fighter = nullptr;
    MoveList _moves;
    std::vector<Combatant*> _allies, _enemies;
    std::optional<Kind> _category;
    std::optional<Kind> _target_kind;
    bool _targets_from_category = false;
    std::map<Kind, engine::Weak<engine::Button>> _top_buttons;
    const BattleMove* _detail_move = nullptr;

    engine::Weak<engine::Control> _root;
    engine::Weak<engine::VBoxContainer> _ours, _theirs;
    std::vector<engine::Weak<BattleStatusRow>> _our_rows, _their_rows;
    engine::Weak<engine::PanelContainer> _menu;
    engine::Weak<engine::Label> _title;
    engine::Weak<engine::PanelContainer> _detail;
    engine::Weak<engine::Label> _detail_title, _detail_text;
    engine::Weak<engine::GridContainer> _grid;
    std::vector<engine::Weak<engine::Button>> _primaries;
    std::vector<engine::Weak<engine::Button>> _details;
    engine::Weak<engine::Button> _back;
    engine::Weak<engine::PanelContainer> _banner;
    engine::Weak<engine::Label> _prompt, _clock, _log;
    engine::Weak<engine::PanelContainer> _watch;
    engine::Weak<engine::Label> _watch_text;
    engine::Weak<engine::PanelContainer> _speech;
    engine::Weak<FighterPortrait> _speaker_portrait;
    engine::Weak<engine::Label> _speaker, _speech_line;
    engine::ScopedConnection _viewport_connection;
    engine::Signal<std::shared_ptr<BattleMove>, Combatant*> _move_chosen;
    engine::Signal<> _speech_dismissed;
};

}  // namespace varendali
