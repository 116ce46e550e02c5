#pragma once
// BattleOverlay shows one battle on screen and runs it to its end: it dims
// the board, shows the battle arena in an off-screen 3D view over the
// window, puts the battle HUD on top, and joins the battle controller to
// both. It opens the command menu when the controller asks for a command,
// passes the player's choice back, plays each exchange in the arena with
// its sound and log line, shows the creatures' speech lines, and ends with
// a result line. It is the board's battle service: the landing awaits
// `run` and reads the outcome from the battle afterwards.
//
// Watch mode: a battle without a human fighter (a bot's) is still shown,
// played by the battle AI at the interactive pace, with a watch bar naming
// both sides and no victory or defeat sound.
//
// Lifetime: hidden between battles; `run` shows it and hides it again
// before returning, and it keeps nothing of a battle afterwards. The run
// flow belongs to the landing that awaits it: after every wait it checks
// that the overlay and the battle still exist, and a guard tidies the
// overlay up (connections dropped, menu and panels hidden, the 3D view
// stopped) however the flow ends, also when the landing is freed mid-way.
// The 3D view renders only while the overlay shows.

#include <cstdint>
#include <map>
#include <string>

#include "battle/battle_move.h"
#include "engine/core/signal.h"
#include "engine/scene/canvas_layer.h"
#include "play/battle_service.h"

namespace engine {
class ColorRect;
class TextureRect;
class View3D;
}  // namespace engine

namespace varendali {

class BattleArena;
class BattleController;
class BattleHud;
class Combatant;

class BattleOverlay : public engine::CanvasLayer, public BattleService {
public:
    static constexpr const char* NODE_NAME = "BattleOverlay";
    static constexpr int LAYER = 10;
    // The 3D view's size before it is fitted to the window (the board's).
    static constexpr float VIEW_WIDTH = 1408;
    static constexpr float VIEW_HEIGHT = 768;
    static constexpr double RESULT_HOLD = 1.2;
    static constexpr double SPEECH_SECONDS = 3.2;
    // The longest wait for the last fall to be seen before the result.
    static constexpr double SETTLE_LIMIT = 3.0;
    static constexpr engine::Color DIM = {0.02f, 0.03f, 0.05f, 0.92f};

    BattleOverlay();
    ~BattleOverlay() override;

    [[nodiscard]] engine::Task<void> run(BattleController& battle) override;
    // The HUD control the coach points at for a kind while the overlay shows.
    engine::Rect2 command_rect(BattleMove::Kind kind) const;

    // The result line of a finished battle, seen from the viewer's side.
    static std::string result_line(const BattleController& battle, bool viewer_initiating, bool watching);
    // Whether the viewer's side won: it alone is left standing.
    static bool viewer_won(const BattleController& battle, bool viewer_initiating);

    BattleHud& hud() const { return *_hud; }
    BattleArena& arena() const { return *_arena; }
    engine::View3D& view() const { return *_view; }
    bool running() const { return _battle.alive(); }
    bool watching() const { return _watching; }
    bool viewer_initiating() const { return _viewer_initiating; }

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    class Guard;

    void begin(BattleController& battle);
    void close();
    void fit_view(engine::Vec2 window);
    // Shows the line until SPEECH_SECONDS of frame time pass or it is tapped away.
    engine::Task<void> speak(const Combatant& speaker, std::string line);
    engine::Task<void> settle();
    const Combatant* first_speaker(const BattleController& battle, bool defeat) const;
    void on_choice_required(Combatant& fighter, const std::vector<std::shared_ptr<BattleMove>>& moves);
    void on_move_chosen(const std::shared_ptr<BattleMove>& move, Combatant* target);
    void on_action_played(Combatant& actor, const BattleMove& move, Combatant* target, std::int64_t amount);
    void show_new_falls();
    void finish_result();

    engine::Weak<BattleController> _battle;
    bool _viewer_initiating = true;
    bool _watching = false;
    bool _speech_tapped = false;
    // Frame time seen by this overlay: speech and the last fall are timed by it.
    double _clock = 0;
    // Fighters whose fall was shown, by id.
    std::map<std::int64_t, bool> _shown_down;

    engine::Weak<engine::ColorRect> _dim;
    engine::Weak<engine::TextureRect> _picture;
    engine::Weak<engine::View3D> _view;
    engine::Weak<BattleArena> _arena;
    engine::Weak<BattleHud> _hud;
    engine::ScopedConnection _choice_connection, _action_connection, _chosen_connection, _viewport_connection;
};

}  // namespace varendali
