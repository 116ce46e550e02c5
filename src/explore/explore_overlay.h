#pragma once
// ExploreOverlay is the 30-second walk through a generated forest clearing
// that a human seat plays on landing on a monster node, before the fight:
// the hero walks with the thumb stick, the arrow keys or a tap on the
// ground, opens two chests (gold or a battle item), may meet a traveller
// who offers a quest, and either engages the creature lurking at the far
// end or is ambushed by it when the clock runs out. It is the match's
// explore service: the landing awaits `run` and gets the finds back.
//
// How it fits in: the board scene makes one, named "ExploreOverlay", on
// screen layer 9 (under the battle overlay), and points the tutorial
// coach's "forest_move" and "forest_action" steps at `stick_rect` and
// `action_rect`. Each run builds a fresh ForestScene in its own 2x
// multisampled View3D, shown stretched over the window at the window's
// pixel size, and frees it at the end.
//
// States: hidden (no world) -> exploring (from the opening fade; the clock
// runs unless the coach holds it) -> paused (the traveller's question is
// open; nothing is touched) -> exploring -> closing (from the frame after
// the engagement or the ambush: the fade to black, then the world goes and
// `run` returns). The result record is only changed while exploring.
//
// Lifetime: the overlay outlives none of its runs' objects: the world is
// its child, every tween is bound to the node it moves, and the traveller's
// question is a task the overlay owns. `run` is awaited by the landing; if
// the overlay is freed meanwhile, `run` returns an empty record at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rng.h"
#include "engine/core/signal.h"
#include "engine/scene/canvas_layer.h"
#include "explore/forest_walk.h"
#include "play/explore_service.h"
#include "play/quest.h"

namespace engine {
class Camera3D;
class ColorRect;
class Control;
class Label;
class Label3D;
class Node3D;
class PanelContainer;
class TextureRect;
class View3D;
struct InputEvent;
}  // namespace engine

namespace varendali {

class ActionButton;
class ChoicePanel;
class ForestChest;
class ForestScene;
class ThumbStick;

class ExploreOverlay : public engine::CanvasLayer, public ExploreService {
public:
    static constexpr const char* NODE_NAME = "ExploreOverlay";
    static constexpr int LAYER = 9;
    static constexpr double SECONDS = 30.0;
    static constexpr double WARN_AT = 10.0;
    static constexpr float WALK_SPEED = ForestWalk::WALK_SPEED;
    static constexpr float BODY_RADIUS = ForestWalk::BODY_RADIUS;
    static constexpr float TOUCH_RANGE = ForestWalk::TOUCH_RANGE;
    static constexpr float ACTION_RANGE = ForestWalk::ACTION_RANGE;
    static constexpr float MONSTER_ACTION_RANGE = ForestWalk::MONSTER_ACTION_RANGE;
    static constexpr float ACTION_SIZE = 170.0f;
    static constexpr engine::Vec2 ACTION_INSET{64, 58};
    static constexpr int CHESTS = 2;
    static constexpr std::int64_t CHEST_GOLD_MIN = 15;
    static constexpr std::int64_t CHEST_GOLD_MAX = 35;
    static constexpr double ITEM_CHANCE = 0.4;
    static constexpr engine::Vec3 CAMERA_OFFSET{0, 9.5f, 5.2f};
    static constexpr engine::Vec3 LOOK_AHEAD{0, 0.4f, -1.8f};
    static constexpr float CAMERA_FOV = 58.0f;
    static constexpr double FADE = 0.35;
    static constexpr float STICK_SIZE = 230.0f;
    static constexpr engine::Vec2 STICK_INSET{56, 44};
    static constexpr double TUTORIAL_STEER_SECONDS = 0.5;
    static constexpr engine::Vec2 HINT_SIZE{840, 76};
    static constexpr float HINT_BOTTOM = 20;
    // The hint band keeps this far from the stick and the button on a narrow window.
    static constexpr float HINT_GAP = 12;
    static constexpr double BANNER_SECONDS = 1.8;
    static constexpr double BANNER_FADE = 0.6;
    static constexpr double LUNGE_SECONDS = 0.7;
    static constexpr int VIEW_MSAA = 2;

    ExploreOverlay();
    ~ExploreOverlay() override;

    [[nodiscard]] engine::Task<ExploreResult> run(PlayerState& state, EncounterResolver& resolver,
                                                  Combatant& creature) override;
    // Where the coach points: empty unless shown, running and not paused
    // (and, for the button, an action in reach).
    engine::Rect2 stick_rect() const;
    engine::Rect2 action_rect() const;
    static std::string npc_model(engine::Rng& rng);
    // Announced at the end of `run`, once the forest is gone.
    engine::Sink<>& done() { return _done; }

    // Every run lays out from this seed instead of an unpredictable one (tests, shots).
    void set_seed(std::optional<std::uint64_t> seed) { _fixed_seed = seed; }
    // The length of the opening and closing fades (FADE unless changed; shots use 0).
    void set_fade_seconds(double seconds) { _fade_seconds = seconds; }

    // --- what tests and shots look at -------------------------------------------
    bool is_running() const { return _running; }
    bool is_paused() const { return _paused; }
    double time_left() const { return _time_left; }
    const ExploreResult& result() const { return _result; }
    ThumbStick& stick() const { return *_stick; }
    ActionButton& action_button() const { return *_action; }
    ChoicePanel& choice_panel() const { return *_choice; }
    engine::Label& clock_label() const { return *_clock; }
    engine::Label& hint_label() const { return *_hint; }
    engine::Label& banner_label() const { return *_banner; }
    engine::PanelContainer& hint_band() const { return *_hint_band; }
    engine::Control& ground() const;
    engine::View3D* view() const { return _view.get(); }
    ForestScene* forest() const { return _forest.get(); }
    engine::Camera3D* camera() const { return _camera.get(); }
    engine::Node3D* hero() const { return _hero.get(); }
    engine::Node3D* creature_figure() const { return _creature.get(); }
    engine::Node3D* traveller() const { return _traveller.get(); }
    ForestChest* chest(int index) const;
    engine::Vec2 hero_ground() const;
    // Puts the hero at a ground point, the camera over it (tests and shots).
    void place_hero(engine::Vec2 ground);
    // Runs the action of the button or the accept key.
    void act();
    // A tap on the ground at a point of the ground control (its local units).
    void tap_ground(engine::Vec2 local);

protected:
    void _ready() override;
    void _process(double delta) override;
    void _input(const engine::InputEvent& event) override;

private:
    // explore_overlay.cpp: the controls and the flow of a run
    void build_controls();
    void build_hint_and_banner(engine::Control& root);
    void fit_to(engine::Vec2 viewport);
    void reset_for_run();
    void show_banner(const std::string& text);
    void update_banner(double delta);
    void update_clock(double delta);
    engine::Task<void> fade(float to);

    // explore_overlay_world.cpp: the forest and its figures
    void build_world(const std::string& hero_model);
    std::unique_ptr<engine::Node3D> make_figure(const std::string& model_id, engine::Vec2 at, float turn);
    void place_creature();
    void place_traveller();
    void place_chest(int index);
    void remove_world();
    void set_figure_clip(engine::Node3D& figure, const std::string& model_id, bool walking);

    // explore_overlay_walk.cpp: walking, touches and actions
    std::optional<engine::Vec2> steering() const;
    void walk(double delta);
    bool take_step(engine::Vec2 direction, float distance, double delta);
    void idle_hero();
    void follow_camera(double delta);
    void touch_things();
    ForestWalk::Target action_target() const;
    void open_chest(int index);
    void meet_traveller();
    engine::Task<void> ask_traveller(Quest quest);
    void engage();
    void ambush();

    engine::Weak<engine::Control> _root;
    engine::Weak<engine::TextureRect> _ground;
    engine::Weak<engine::PanelContainer> _chip;
    engine::Weak<engine::Label> _clock;
    engine::Weak<engine::PanelContainer> _hint_band;
    engine::Weak<engine::Label> _hint;
    engine::Weak<engine::Label> _banner;
    engine::Weak<ThumbStick> _stick;
    engine::Weak<ActionButton> _action;
    engine::Weak<ChoicePanel> _choice;
    engine::Weak<engine::ColorRect> _cover;

    engine::Weak<engine::View3D> _view;
    engine::Weak<ForestScene> _forest;
    engine::Weak<engine::Camera3D> _camera;
    engine::Weak<engine::Node3D> _hero;
    engine::Weak<engine::Node3D> _creature;
    engine::Weak<engine::Node3D> _traveller;
    engine::Weak<engine::Label3D> _mark;
    engine::Weak<ForestChest> _chests[CHESTS];

    engine::Weak<PlayerState> _state;
    engine::Weak<EncounterResolver> _resolver;
    std::string _hero_model;
    std::string _creature_model;
    std::string _creature_name;
    std::string _traveller_model;
    engine::Color _creature_tint{1, 1, 1, 1};
    engine::Vec2 _creature_at;
    engine::Vec2 _traveller_at;
    bool _traveller_met = false;

    ExploreResult _result;
    engine::Rng _rng;
    std::optional<std::uint64_t> _fixed_seed;
    std::uint64_t _run_number = 0;
    double _time_left = SECONDS;
    double _fade_seconds = FADE;
    bool _running = false;
    bool _paused = false;
    bool _warned = false;
    engine::Vec2 _target;
    bool _moving = false;
    bool _steered = false;
    double _steered_for = 0;
    double _banner_time = 0;
    bool _keys[4] = {};  // left, right, up, down held
    bool _hero_walking = false;
    engine::ScopedConnection _viewport_connection;
    engine::Signal<> _done;
};

}  // namespace varendali
