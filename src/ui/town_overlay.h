#pragma once
// TownOverlay plays one visit to a town or shop as a short dialogue scene:
// the visiting hero at the left, the keeper (the elder of a town, the
// trader of a shop) at the right, their lines typed into a box along the
// bottom, and the list of services at the top. The visitor takes services
// one after another until leaving. It is the match's town service: the
// resolver awaits `run` for a person's visit and, watched, for a bot's.
//
// The overlay owns no rule of the settlement: offers, prices, the automatic
// choice, quests and gear trade are the resolver's. Its own work is the
// presentation: the scene, the typed lines and their timing, the choice
// clock, the sub-dialogs (a private gear panel and choice panel) and the
// watched visit of a bot.
//
// States: hidden (between visits), choosing (the clock runs unless watched
// or held by the tutorial), exchange (`_talking`: a service's lines or a
// sub-dialog; the clock stands) and ended. Every field of a visit is set
// before it is read; one visit at a time (asserted).
//
// Lifetime: the visit's flows (lines, exchanges, the watched visit) are
// tasks of this node, so they die with it; `run` only waits for the visit's
// end. A caller destroyed mid-visit ends the visit (its flows are
// cancelled and the overlay hides); an overlay freed mid-visit never
// resumes its caller. Seat and resolver are held weakly and checked after
// every wait; either gone ends the visit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/tile_type.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/canvas_layer.h"
#include "play/quest.h"
#include "play/town_service.h"

namespace engine {
class Control;
class Label;
class PanelContainer;
class ScrollContainer;
class TextureRect;
class Texture;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class ChoicePanel;
class EncounterResolver;
class EquipPanel;
class HeroDisplay;
class PlayerState;
class TwoLineButton;

class TownOverlay : public engine::CanvasLayer, public TownService {
public:
    using Color = engine::Color;

    // A spoken line before it is picked: the prefix of its numbered
    // variants and its values in placeholder order.
    struct Line {
        std::string prefix;
        std::vector<std::string> values;
        bool operator==(const Line&) const = default;
    };

    static constexpr const char* NODE_NAME = "TownOverlay";
    static constexpr int LAYER = 15;
    static constexpr double CHOICE_SECONDS = 16.0;
    static constexpr int WATCH_STEPS = 4;
    static constexpr const char* BACKDROP_DIR = "assets/backdrops/";
    static constexpr const char* PORTRAIT_DIR = "assets/portraits/";
    static constexpr int PORTRAIT_FRAMES = 8;
    static constexpr engine::Vec2 PORTRAIT_SIZE{470, 510};
    static constexpr float CHOICE_WIDTH = 720;
    static constexpr float CHOICE_HEIGHT = 82;
    static constexpr float CHOICE_BUTTON_WIDTH = CHOICE_WIDTH - 76;
    static constexpr float CHOICE_SPACING = 7;
    static constexpr float CHOICE_TOP = 14;
    static constexpr float FIGURE_INSET = 30;
    // How much of each figure the dialogue box hides.
    static constexpr float FIGURE_HIDDEN = 84;
    // Where the choice panel leaves less than this beside it (a 4:3 tablet),
    // the figures shrink by NARROW_FIGURE_SCALE and the list ends above
    // their heads, so both keep showing while the person chooses.
    static constexpr float NARROW_BAND = 300;
    static constexpr float NARROW_FIGURE_SCALE = 0.55f;
    // Space above a figure's head inside its picture.
    static constexpr float FIGURE_HEADROOM = 20;
    // The choice panel's frame and header around its list.
    static constexpr float CHOICE_OVERHEAD = 72;
    static constexpr float DIALOGUE_HEIGHT = 176;
    static constexpr float DIALOGUE_SIDE = 48;
    static constexpr float EDGE = 24;
    static constexpr Color WASH = Color{0.03f, 0.04f, 0.06f, 0.3f};
    // The wash laid into the painted backdrop as a tint instead of a second
    // layer over the whole window (the same darkening, one fill less).
    static constexpr Color BACKDROP_TINT = Color{0.7f + 0.03f * 0.3f, 0.7f + 0.04f * 0.3f, 0.7f + 0.06f * 0.3f, 1};
    static constexpr Color LISTENING_MODULATE = Color{0.55f, 0.58f, 0.66f, 1.0f};
    static constexpr double TYPE_SPEED = 48.0;
    static constexpr double READ_SECONDS_MIN = 1.3;
    static constexpr double READ_SECONDS_PER_CHAR = 0.028;
    static constexpr double WATCH_TYPE_SPEED = 78.0;
    static constexpr double WATCH_SECONDS_MIN = 0.85;
    static constexpr double WATCH_SECONDS_PER_CHAR = 0.018;
    static constexpr double PLAYER_FACING = 34.0;
    static constexpr double NPC_FACING = -34.0;
    // The figures' views are drawn in turn, each every other frame, and not
    // at all while the overlay is hidden: two live figures every frame
    // would cost more than the rest of the scene together.
    static constexpr int FIGURE_MSAA = 0;

    explicit TownOverlay(std::string name = NODE_NAME);
    ~TownOverlay() override;

    // Returns when the visit has ended and the overlay is hidden again.
    [[nodiscard]] engine::Task<void> run(PlayerState& state, EncounterResolver& resolver, TileType::Kind kind,
                                         bool watching) override;
    // The choice panel while the person can choose, else empty.
    engine::Rect2 choices_rect() const;

    // --- the lines (pure) ---------------------------------------------------------
    static Line greeting_line(const PlayerState& state, TileType::Kind kind, const std::string& island);
    static Line visitor_line(const PlayerState& state, std::string_view id);
    // The keeper's reply to a service; an empty prefix for an id without one
    // (the quest's reply is its story, not a prefix). `wearer` names who
    // receives a gear piece.
    static Line reply_line(const PlayerState& state, std::string_view id, const std::string& wearer = {});
    static Line farewell_line(const PlayerState& state, TileType::Kind kind);
    // Seconds a shown line is held before the exchange goes on.
    static double hold_seconds(std::string_view text, bool watching);

    // --- what shows ---------------------------------------------------------------
    bool is_visiting() const { return _waiting; }
    bool is_talking() const { return _talking; }
    bool is_watching() const { return _watching; }
    double time_left() const { return _time_left; }
    engine::Label& speaker() const { return *_speaker; }
    engine::Label& speech() const { return *_speech; }
    engine::Label& hint() const { return *_hint; }
    engine::Label& purse() const { return *_purse; }
    engine::Label& clock() const { return *_clock; }
    engine::Label& watch_bar() const { return *_watch_label; }
    engine::PanelContainer& choice_panel() const { return *_choices; }
    engine::PanelContainer& dialogue_box() const { return *_dialogue; }
    engine::TextureRect& backdrop() const { return *_backdrop; }
    HeroDisplay& visitor_figure() const { return *_visitor; }
    HeroDisplay& keeper_figure() const { return *_keeper; }
    int choice_count() const { return static_cast<int>(_buttons.size()); }
    TwoLineButton& choice(int index) const { return *_buttons.at(static_cast<std::size_t>(index)); }
    const std::vector<std::string>& choice_ids() const { return _button_ids; }
    EquipPanel& equip_panel() const { return *_equip; }
    ChoicePanel& quest_board() const { return *_board; }
    // Characters of the current line shown so far (-1 for all).
    int shown_characters() const;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    friend class VisitGuard;

    // town_overlay.cpp
    void build();
    void build_choices(engine::Control& root);
    void build_dialogue(engine::Control& root);
    void fit(engine::Vec2 viewport);
    void set_scene();
    void refresh_choices();
    void tick_clock(double delta);
    void drive_figures(bool both);
    void rest_figures();
    void end_visit();
    void abandon_visit();
    engine::Task<void> focus_first_choice();

    // town_overlay_talk.cpp
    void choose(const std::string& id, bool by_person);
    engine::Task<void> exchange(std::string id);
    engine::Task<bool> pick_job();
    engine::Task<void> watch_visit();
    void finish_off_screen();
    bool apply_effect(PlayerState& state, EncounterResolver& resolver, const std::string& id);
    engine::Task<void> say(std::string text, bool keeper);
    engine::Task<void> say_line(Line line, bool keeper);
    void back_to_choices();
    bool still_visiting() const;

    // Parts, children of this layer.
    engine::Weak<engine::TextureRect> _backdrop;
    engine::Weak<engine::Control> _wash;
    engine::Weak<HeroDisplay> _visitor;
    engine::Weak<HeroDisplay> _keeper;
    engine::Weak<engine::PanelContainer> _choices;
    engine::Weak<engine::Label> _purse;
    engine::Weak<engine::Label> _clock;
    engine::Weak<engine::ScrollContainer> _choice_scroll;
    engine::Weak<engine::VBoxContainer> _choice_column;
    std::vector<engine::Weak<TwoLineButton>> _buttons;
    std::vector<std::string> _button_ids;
    engine::Weak<engine::PanelContainer> _watch;
    engine::Weak<engine::Label> _watch_label;
    engine::Weak<engine::PanelContainer> _dialogue;
    engine::Weak<engine::Label> _speaker;
    engine::Weak<engine::Label> _speech;
    engine::Weak<engine::Label> _hint;
    engine::Weak<EquipPanel> _equip;
    engine::Weak<ChoicePanel> _board;

    // The visit.
    engine::Weak<PlayerState> _state;
    engine::Weak<EncounterResolver> _resolver;
    TileType::Kind _kind = TileType::Kind::TOWN;
    double _time_left = CHOICE_SECONDS;
    bool _waiting = false;
    bool _talking = false;
    bool _watching = false;
    bool _skip = false;
    std::string _gear_wearer;
    Quest _chosen_job;
    std::string _chosen_story;
    std::int64_t _line_id = 0;
    // Counts visits, so a flow of an ended visit never acts on the next.
    std::int64_t _visit_serial = 0;
    int _shown_chars = -1;

    // Drawing state kept between visits.
    double _frame_delta = 0;
    int _shown_seconds = -1;
    bool _visitor_turn = false;
    std::string _scene_visitor;
    std::string _scene_keeper;
    std::string _scene_backdrop;
    std::shared_ptr<engine::Texture> _backdrop_picture;
    engine::ScopedConnection _viewport_connection;
    engine::Signal<> _visit_ended;
};

}  // namespace varendali
