/*
 * Runs one battle as a coroutine: the HUD and arena are set up and the signals connected, an
 * opening line is spoken, and a frame loop follows the controller until it has finished. Meanwhile
 * callbacks do the work: a choice request opens the menu, the chosen move goes back to the
 * controller, and a played action becomes sound, arena motion, log text and fresh bars. These
 * paths share the weak battle pointer, the side the viewer is on, and a clock fed by the frame
 * updates that sets the deadlines for speech and settling. The overlay or the battle can vanish at
 * any wait, so code after one tests its weak references before it touches them again.
 */
#include "battle/battle_overlay.h"

#include <algorithm>
#include <cmath>

#include "audio/audio.h"
#include "battle/battle_arena.h"
#include "battle/battle_controller.h"
#include "battle/battle_hud.h"
#include "battle/combatant.h"
#include "battle/speech_line.h"
#include "core/text.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/three/view_3d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/texture_rect.h"
#include "tutorial/tutorial.h"

namespace varendali {

using engine::Control;
using Kind = BattleMove::Kind;

// Tidies the overlay up however the run flow ends.
class BattleOverlay::Guard {
public:
    explicit Guard(BattleOverlay& overlay) : _overlay(overlay) {}
    // The coroutine's frame can outlive the overlay, so the guard holds it weakly and does nothing
    // once it is gone.
    ~Guard() {
        if (BattleOverlay* overlay = _overlay.get()) overlay->close();
    }
    // A copy would close the overlay when the copy died, while the battle was still showing.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    engine::Weak<BattleOverlay> _overlay;
};

BattleOverlay::BattleOverlay() : CanvasLayer(NODE_NAME, LAYER) {
    set_visible(false);
    auto& dim = add<engine::ColorRect>(DIM, "Dim");
    dim.set_anchors_preset(Control::Preset::FULL_RECT);
    // The dimmer takes the mouse so that the board beneath gets no clicks during a battle; the
    // picture over it ignores the mouse.
    dim.set_mouse_filter(Control::MouseFilter::STOP);
    _dim = dim;
    auto& picture = add<engine::TextureRect>(nullptr, "Arena");
    picture.set_anchors_preset(Control::Preset::FULL_RECT);
    picture.set_mouse_filter(Control::MouseFilter::IGNORE);
    picture.set_ignore_texture_size(true);
    // The view has the window's shape, so this scales it evenly.
    picture.set_stretch(engine::TextureRect::Stretch::KEEP_ASPECT_COVERED);
    _picture = picture;
    auto& view = add<engine::View3D>(static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT), "View");
    // Nothing is rendered until begin switches the view to ALWAYS; close switches it back.
    view.set_update_mode(engine::View3D::UpdateMode::DISABLED);
    _view = view;
    _arena = view.add<BattleArena>();
    auto& hud = add<BattleHud>();
    hud.set_visible(false);
    // Connected once for the overlay's life, unlike the three connections begin makes per battle.
    // The handler only sets a flag, which speak polls each frame.
    hud.speech_dismissed().connect(*this, [this] { _speech_tapped = true; });
    _hud = hud;
}

BattleOverlay::~BattleOverlay() = default;

void BattleOverlay::_ready() {
    engine::Gui& gui = engine::Gui::of(*tree());
    _viewport_connection = gui.viewport_resized().connect(*this, [this](engine::Vec2 size) { fit_view(size); });
    // The signal tells only of later resizes, so the present size is applied by hand.
    fit_view(gui.viewport_size());
}

// The picture has the window's shape and its pixels: never stretched one
// way more than the other, and sharp on a dense screen.
void BattleOverlay::fit_view(engine::Vec2 window) {
    // A window without an area has no shape to copy, so the last size is kept.
    if (window.x <= 0 || window.y <= 0) return;
    engine::Gui* gui = engine::Gui::find();
    const float scale = gui ? gui->unit_scale() : 1.0f;
    // Window units become pixels: 1280 x 720 at a unit scale of 1.5 gives a view of 1920 x 1080.
    // The lower bound of 1 keeps a tiny window from rounding to a size of zero.
    _view->set_size(std::max(1, static_cast<int>(std::lround(window.x * scale))),
                    std::max(1, static_cast<int>(std::lround(window.y * scale))));
    // The window-sized picture is made when a battle shows (`begin`), not
    // at the board's start for an overlay that may never show.
    if (is_visible()) _picture->set_texture(_view->texture());
}

// The clock is not reset between battles, so a deadline must be counted from its current value,
// never from zero.
void BattleOverlay::_process(double delta) { _clock += delta; }

engine::Rect2 BattleOverlay::command_rect(Kind kind) const {
    // An empty rectangle means there is nothing to point at.
    if (!is_visible() || !_hud) return {};
    return _hud->command_rect(kind);
}

// --- the run ------------------------------------------------------------------------------------

engine::Task<void> BattleOverlay::run(BattleController& battle) {
    // Both references are taken before the first wait, because either object may be freed during
    // one.
    engine::Weak<BattleOverlay> self(this);
    engine::Weak<BattleController> weak(battle);
    // Made before begin, so that a setup that stops halfway is tidied up too.
    Guard guard(*this);
    begin(battle);
    if (const Combatant* opener = first_speaker(battle, false)) co_await speak(*opener, opener->intro_line.say);
    if (!self || !weak) co_return;
    // Comes after begin has connected the signals, so the first choice request finds its handler,
    // and after the opening line, so the speech takes no time from the first choice.
    weak->begin_interactive_turn();
    while (self && weak && !weak->finished()) {
        // This plain reference holds only until the wait below; each pass takes it anew after
        // testing the weak one.
        BattleController& b = *weak;
        _hud->set_timer(b.is_awaiting_choice() ? b.time_left() : 0.0);
        // A command the clock chose leaves no menu behind.
        if (_hud->menu_shown() && !b.is_awaiting_choice()) _hud->hide_menu();
        co_await engine::next_frame();
    }
    // The loop also ends when the overlay or the battle is gone, and then there is no result to
    // show.
    if (!self || !weak) co_return;
    _hud->hide_menu();
    _hud->set_timer(0);
    co_await settle();
    if (!self || !weak) co_return;
    finish_result();
    // The defeat line is for a win by force: when one side has fled, nobody speaks it.
    if (viewer_won(*weak, _viewer_initiating) && !weak->escaped())
        if (const Combatant* loser = first_speaker(*weak, true)) co_await speak(*loser, loser->defeat_line.say);
    if (!self) co_return;
    // The result stays up for this long; the guard hides the overlay when the flow returns.
    co_await engine::delay(RESULT_HOLD);
}

void BattleOverlay::begin(BattleController& battle) {
    _battle = battle;
    // Ids repeat from battle to battle (a party's hero is 0), so an entry left over would suppress
    // the fall of a new fighter.
    _shown_down.clear();
    const std::vector<Combatant>& fighters = battle.combatants();
    bool human = false, human_initiating = false;
    for (const Combatant& f : fighters) {
        human = human || f.is_human;
        human_initiating = human_initiating || (f.is_human && f.is_player);
    }
    _watching = !human;
    // is_player marks the side that started the battle. A human defending against a bot gives
    // human true and human_initiating false, so the viewer sits with the defenders; with humans on
    // both sides, or none, the view is the initiator's.
    _viewer_initiating = human_initiating || !human;
    _view->set_update_mode(engine::View3D::UpdateMode::ALWAYS);
    // While the overlay was hidden, fit_view changed the view's size but left the picture alone,
    // so the texture is fetched here.
    _picture->set_texture(_view->texture());
    _arena->build(fighters, _viewer_initiating);
    BattleHud& hud = *_hud;
    hud.set_viewer(_viewer_initiating);
    hud.refresh(fighters);
    hud.set_log("");
    hud.set_prompt(Text::of("BATTLE_TITLE"));
    hud.hide_menu();
    hud.hide_speech();
    auto first_name = [](const std::vector<Combatant*>& side) {
        return side.empty() ? std::string("?") : side.front()->display_name;
    };
    hud.show_watching(_watching ? Text::fill("WATCH_BATTLE", {first_name(battle.party()), first_name(battle.foes())})
                                : std::string());
    set_visible(true);
    hud.set_visible(true);
    _choice_connection = battle.choice_required().connect(
        *this, [this](Combatant& f, const BattleController::MoveList& moves) { on_choice_required(f, moves); });
    _action_connection = battle.action_played().connect(
        *this, [this](Combatant& actor, const BattleMove& move, Combatant* target, std::int64_t amount) {
            on_action_played(actor, move, target, amount);
        });
    _chosen_connection = hud.move_chosen().connect(
        *this, [this](std::shared_ptr<BattleMove> move, Combatant* target) { on_move_chosen(move, target); });
}

void BattleOverlay::close() {
    // Disconnecting comes first, so no controller or HUD event can open the menu again while the
    // panels are being hidden.
    _choice_connection.disconnect();
    _action_connection.disconnect();
    _chosen_connection.disconnect();
    if (_hud) {
        _hud->hide_menu();
        _hud->hide_speech();
        _hud->show_watching("");
        _hud->set_visible(false);
    }
    _view->set_update_mode(engine::View3D::UpdateMode::DISABLED);
    set_visible(false);
    // From here on running() is false, and a late callback finds no battle to act on.
    _battle = nullptr;
}

// The first fighter off the viewer's side with an opening (or defeat) line.
const Combatant* BattleOverlay::first_speaker(const BattleController& battle, bool defeat) const {
    for (const Combatant& f : battle.combatants()) {
        // Equal flags mean the fighter stands on the viewer's own side. The pointer returned
        // refers into the battle's own list, so it must not be kept across a wait.
        if (f.is_player == _viewer_initiating) continue;
        if (!(defeat ? f.defeat_line : f.intro_line).empty()) return &f;
    }
    return nullptr;
}

// The line is passed by value, so the coroutine has its own copy while it waits. The speaker is a
// reference and is used only before the first wait.
engine::Task<void> BattleOverlay::speak(const Combatant& speaker, std::string line) {
    engine::Weak<BattleOverlay> self(this);
    _hud->show_speech(speaker, line);
    // Clears a tap left from an earlier speech, which would otherwise end this one at once.
    _speech_tapped = false;
    // With the clock at 10.0 the line stays until 13.2 unless it is tapped away.
    const double until = _clock + SPEECH_SECONDS;
    while (_clock < until && !_speech_tapped) {
        co_await engine::next_frame();
        // Only the overlay's own members are used here; whether the battle still exists is for run
        // to test.
        if (!self) co_return;
    }
    _hud->hide_speech();
}

// The last blow lands and the last fall ends before the result shows.
engine::Task<void> BattleOverlay::settle() {
    engine::Weak<BattleOverlay> self(this);
    // The limit keeps an arena that does not come to rest from holding back the result: from a
    // clock of 40.0 the wait ends at 43.0 at the latest.
    const double until = _clock + SETTLE_LIMIT;
    while (!_arena->settled() && _clock < until) {
        co_await engine::next_frame();
        if (!self) co_return;
    }
}

// Needs a living battle, which run tests just before the call.
void BattleOverlay::finish_result() {
    BattleController& battle = *_battle;
    const bool won = viewer_won(battle, _viewer_initiating);
    if (!_watching) Audio::play(won ? "victory" : "defeat");
    _hud->set_prompt(result_line(battle, _viewer_initiating, _watching));
    _hud->refresh(battle.combatants());
}

// --- outcome ---------------------------------------------------------------------------------

bool BattleOverlay::viewer_won(const BattleController& battle, bool viewer_initiating) {
    if (viewer_initiating) return battle.players_won();
    // Defenders win only when no initiator stands: not at the round limit, not on a recoil both sides felt.
    if (battle.players_won()) return false;
    // A false players_won is not enough for the defenders: if the round limit ends the battle with
    // an initiator still up, they have not won either, and both viewers read the defeat line.
    for (const Combatant& f : battle.combatants())
        if (f.is_player && f.is_active()) return false;
    return true;
}

std::string BattleOverlay::result_line(const BattleController& battle, bool viewer_initiating, bool watching) {
    // The first fighter listed on a side lends its name to the whole side; an empty side is named
    // "?".
    auto first_of = [&battle](bool initiating) {
        for (const Combatant& f : battle.combatants())
            if (f.is_player == initiating) return f.display_name;
        return std::string("?");
    };
    if (watching) {
        if (battle.escaped()) return Text::fill("BATTLE_WATCH_FLED", {first_of(battle.escaped_player_side())});
        return Text::fill("BATTLE_WATCH_WON", {first_of(battle.players_won())});
    }
    // Flight is tested before victory, as it has its own lines. If the defenders flee from a
    // viewer who initiated, false differs from true and the line is BATTLE_THEY_FLED.
    if (battle.escaped())
        return Text::of(battle.escaped_player_side() == viewer_initiating ? "BATTLE_ESCAPED" : "BATTLE_THEY_FLED");
    return Text::of(viewer_won(battle, viewer_initiating) ? "BATTLE_VICTORY" : "BATTLE_DEFEAT");
}

// --- the controller's and the HUD's events ---------------------------------------------------------

void BattleOverlay::on_choice_required(Combatant& fighter, const std::vector<std::shared_ptr<BattleMove>>& moves) {
    BattleController* battle = _battle.get();
    if (!battle) return;
    _hud->refresh(battle->combatants());
    // Allies and enemies are taken from the choosing fighter's point of view, not the viewer's.
    _hud->show_menu(fighter, moves, battle->allies_of(fighter), battle->enemies_of(fighter));
}

void BattleOverlay::on_move_chosen(const std::shared_ptr<BattleMove>& move, Combatant* target) {
    if (!move) return;
    // The tutorial steps count before the battle is tested, so a command picked just as the battle
    // ends still completes its step.
    if (move->kind == Kind::ATTACK) Tutorial::complete("battle_attack");
    if (move->kind == Kind::SKILL) Tutorial::complete("battle_skill");
    BattleController* battle = _battle.get();
    if (!battle || battle->finished()) return;
    // Hidden before the move is submitted: if that leads straight to the next choice request,
    // hiding afterwards would close the new menu.
    _hud->hide_menu();
    battle->submit_move(move, target);
}

void BattleOverlay::on_action_played(Combatant& actor, const BattleMove& move, Combatant* target, std::int64_t amount) {
    // Healing is tested before the kind, because a healing move is usually an ITEM or a SKILL and
    // would otherwise be played as a strike in the arena.
    if (move.heals)
        Audio::play("heal");
    else if (move.kind == Kind::DEFEND)
        Audio::play("guard");
    else if (move.kind == Kind::FLEE)
        Audio::play("flee");
    else {
        // An id of -1 tells the arena that the action has no target; the log below shows "-" for
        // the same case.
        _arena->play_action(actor.id, move.kind, target ? target->id : -1);
        Audio::play(move.sound());
    }
    // Falls follow the action that caused them, so the blow is started first.
    show_new_falls();
    const std::string target_name = target ? target->display_name : "-";
    std::string log;
    if (move.kind == Kind::DEFEND)
        log = Text::fill("BATTLE_BRACES", {actor.display_name});
    else if (move.kind == Kind::FLEE)
        log = Text::fill("BATTLE_FLEES", {actor.display_name});
    else
        log = Text::fill(move.heals ? "BATTLE_HEALS" : "BATTLE_HITS",
                         {actor.display_name, move.display_name, target_name, amount});
    _hud->set_log(log);
    if (BattleController* battle = _battle.get()) _hud->refresh(battle->combatants());
}

// Every fighter felled since the last action falls, whoever it was: a
// sweep's other targets, or an attacker felled by its own recoil.
void BattleOverlay::show_new_falls() {
    BattleController* battle = _battle.get();
    if (!battle) return;
    for (const Combatant& f : battle->combatants()) {
        // A fighter that fled has left rather than fallen. Looking up a new id adds it as false,
        // so each fall is played once.
        if (f.is_active() || f.has_fled || _shown_down[f.id]) continue;
        _shown_down[f.id] = true;
        Audio::play("fall");
        _arena->mark_defeated(f.id);
    }
}

}  // namespace varendali
