// The exploration overlay: steering, walking, the camera, touches and actions.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/audio.h"
#include "board/board_graph.h"
#include "core/character_models.h"
#include "core/item_catalog.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/scene/tween.h"
#include "engine/three/camera_3d.h"
#include "engine/three/ground_ray.h"
#include "engine/three/label_3d.h"
#include "engine/three/view_3d.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "explore/explore_overlay.h"
#include "explore/forest_chest.h"
#include "explore/forest_scene.h"
#include "explore/thumb_stick.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "tutorial/tutorial.h"
#include "ui/choice_panel.h"
#include "ui/glyph_icon.h"

namespace varendali {

using engine::Vec2;
using engine::Vec3;

namespace {
// One shared constant for the half turn that shortest_turn measures against.
constexpr float PI = std::numbers::pi_v<float>;

// The quest's task, named with its island through the resolver's board.
std::string task_of(const EncounterResolver& resolver, const Quest& quest) {
    // The graph may be absent and a quest may carry a negative island id. In both cases the task
    // is described with an empty island name and nothing is looked up.
    const BoardGraph* board = resolver.graph.get();
    return quest.describe(board && quest.island_id >= 0 ? board->island_name(quest.island_id) : std::string());
}

// Signed turn between two angles, brought into -PI to PI so that the hero never spins the long way
// round. fmod keeps the sign of its input, so both corrections are needed: from 3.0 to -3.0 the
// difference is -6.0, and adding 2 PI leaves a turn of about 0.28.
float shortest_turn(float from, float to) {
    float d = std::fmod(to - from, 2 * PI);
    if (d > PI) d -= 2 * PI;
    if (d < -PI) d += 2 * PI;
    return d;
}
}  // namespace

// Maps the hero's x and z to a ground point's x and y. Without a hero the result is the origin,
// which looks like a real place, so the callers below test _hero before they rely on it.
Vec2 ExploreOverlay::hero_ground() const {
    const engine::Node3D* hero = _hero.get();
    return hero ? Vec2{hero->position().x, hero->position().z} : Vec2{};
}

// Moves the hero at once, with no obstacle check. The target is reset to the same point so that an
// earlier tap can't pull the hero away again, and the camera is put in place outright because
// follow_camera would only glide there.
void ExploreOverlay::place_hero(Vec2 ground) {
    if (engine::Node3D* hero = _hero.get()) hero->set_position({ground.x, 0, ground.y});
    _target = ground;
    _moving = false;
    if (engine::Camera3D* camera = _camera.get()) {
        const Vec3 at{ground.x, 0, ground.y};
        camera->look_at_from_position(at + CAMERA_OFFSET, at + LOOK_AHEAD);
    }
}

// --- steering and walking --------------------------------------------------------------

std::optional<Vec2> ExploreOverlay::steering() const {
    // A held stick wins whatever its vector is; the keys are not consulted until it is released.
    if (const ThumbStick* stick = _stick.get(); stick && stick->is_held()) return stick->vector;
    const Vec2 keys = ForestWalk::keyboard_steer(_keys[0], _keys[1], _keys[2], _keys[3]);
    // Key input within the dead zone counts as no steering, which lets walk go on to the tapped
    // target.
    if (keys.length() > ThumbStick::DEAD_ZONE) return keys;
    return std::nullopt;
}

// Steering takes precedence over a tapped target and cancels it, so letting go leaves the hero
// standing. Without steering the hero heads for _target until it arrives or a step is refused.
void ExploreOverlay::walk(double delta) {
    if (!_hero) return;
    const float dt = static_cast<float>(delta);
    if (const std::optional<Vec2> steer = steering()) {
        _moving = false;
        _steered = true;
        _steered_for += delta;
        // In one stretch: the count starts again whenever steering stops.
        if (_steered_for >= TUTORIAL_STEER_SECONDS) Tutorial::complete("forest_move");
        // The length of the steering vector scales the speed: at length 0.5 the hero covers half
        // of WALK_SPEED. A refused step switches to the idle clip even though steering goes on.
        if (!take_step(*steer, WALK_SPEED * steer->length() * dt, delta)) idle_hero();
        return;
    }
    if (_steered) {
        _steered = false;
        _steered_for = 0;
        // A tap may have set _moving since the last steered frame. The walk clip then carries on
        // into the walk below.
        if (!_moving) idle_hero();
    }
    if (!_moving) return;
    const Vec2 to_target = _target - hero_ground();
    const float remaining = to_target.length();
    // The step is capped at the remaining distance, or the hero would overshoot and swing back and
    // forth around the target. Closer than 0.1 counts as arrived and takes no further step. A
    // refused step also ends the walk, so it isn't retried each frame.
    if (remaining < 0.1f || !take_step(to_target, std::min(WALK_SPEED * dt, remaining), delta)) {
        _moving = false;
        idle_hero();
    }
}

// Moves the hero only if ForestWalk::step finds a step in the forest's layout. False means that
// nothing has moved, and walk answers it with idle_hero.
bool ExploreOverlay::take_step(Vec2 direction, float distance, double delta) {
    engine::Node3D* hero = _hero.get();
    ForestScene* forest = _forest.get();
    if (!hero || !forest) return false;
    const std::optional<ForestWalk::Step> step = ForestWalk::step(forest->layout(), hero_ground(), direction, distance);
    if (!step) return false;
    hero->set_position({step->to.x, 0, step->to.y});
    Vec3 turn = hero->rotation();
    // The share of the remaining angle closed in this frame: 0.16 at a delta of 0.016. The cap at
    // 1 keeps a frame longer than 0.1 seconds from turning past the heading.
    const float share = std::min(10.0f * static_cast<float>(delta), 1.0f);
    // Turns toward the direction the step reports, which is not necessarily the one asked for.
    turn.y += shortest_turn(turn.y, ForestWalk::facing(step->direction)) * share;
    hero->set_rotation(turn);
    // The flag limits the clip change to the first step after standing still.
    if (!_hero_walking) set_figure_clip(*hero, _hero_model, true);
    _hero_walking = true;
    return true;
}

// Can be called in any state: the clip changes only if the hero was walking, and the flag is
// cleared even when the hero is gone.
void ExploreOverlay::idle_hero() {
    if (engine::Node3D* hero = _hero.get(); hero && _hero_walking) set_figure_clip(*hero, _hero_model, false);
    _hero_walking = false;
}

void ExploreOverlay::follow_camera(double delta) {
    engine::Camera3D* camera = _camera.get();
    const engine::Node3D* hero = _hero.get();
    if (!camera || !hero) return;
    const Vec3 wanted = hero->position() + CAMERA_OFFSET;
    // About 6% of the gap is closed per frame at a delta of 0.016; from 0.25 seconds upward the
    // camera lands exactly on the wanted place.
    const float share = std::min(4.0f * static_cast<float>(delta), 1.0f);
    const Vec3 at = camera->position().lerp(wanted, share);
    // The point looked at is derived from the camera's own position, not from the hero's. The
    // viewing angle therefore stays constant while the camera lags behind.
    camera->look_at_from_position(at, at - CAMERA_OFFSET + LOOK_AHEAD);
}

// Turns a tap, given in the ground control's own coordinates, into a walk target. A tap whose ray
// misses the ground leaves the current walk as it is.
void ExploreOverlay::tap_ground(Vec2 local) {
    engine::Camera3D* camera = _camera.get();
    const engine::View3D* view = _view.get();
    if (!_running || _paused || !camera || !view || !_ground) return;
    const std::optional<Vec3> hit = engine::GroundRay::hit(*camera, local, _ground->size(), view->size());
    if (!hit) return;
    _target = ForestWalk::inside_rim({hit->x, hit->z});
    _moving = true;
    Audio::play_varied("step");
}

// --- touches and actions ---------------------------------------------------------------

void ExploreOverlay::touch_things() {
    if (!_hero) return;
    const Vec2 at = hero_ground();
    // Chests come before the creature because engage clears _running, after which open_chest
    // refuses. A chest reached in the same frame is thus still paid out.
    for (int i = 0; i < CHESTS; ++i)
        if (ForestChest* c = chest(i); c && !c->opened() && at.distance_to(c->ground()) < TOUCH_RANGE) open_chest(i);
    if (_traveller && !_traveller_met && at.distance_to(_traveller_at) < ForestWalk::TRAVELLER_TOUCH_RANGE)
        meet_traveller();
    // The traveller may have asked a question: nothing more is touched until it is answered.
    if (_running && !_paused && at.distance_to(_creature_at) < ForestWalk::CREATURE_TOUCH_RANGE) engage();
}

// Collects the candidates and leaves the choice to ForestWalk. Opened chests and a met or absent
// traveller are flagged false, while the creature is always flagged true.
ForestWalk::Target ExploreOverlay::action_target() const {
    if (_paused || !_hero) return {};
    ForestWalk::Spot chests[CHESTS];
    for (int i = 0; i < CHESTS; ++i)
        if (const ForestChest* c = chest(i)) chests[i] = {c->ground(), !c->opened()};
    const ForestWalk::Spot traveller{_traveller_at, _traveller && !_traveller_met};
    return ForestWalk::action_target(hero_ground(), chests, traveller, {_creature_at, true});
}

void ExploreOverlay::act() {
    if (!_running || _paused) return;
    const ForestWalk::Target target = action_target();
    if (target.kind == ForestWalk::Kind::NONE) return;
    // Reached only with a target, so acting on nothing doesn't complete the tutorial step.
    Tutorial::complete("forest_action");
    Vec2 at = _creature_at;
    if (target.kind == ForestWalk::Kind::CHEST) at = chest(target.chest)->ground();
    if (target.kind == ForestWalk::Kind::TRAVELLER) at = _traveller_at;
    if (engine::Node3D* hero = _hero.get()) {
        const Vec2 facing = at - hero_ground();
        // The hero snaps round here, unlike the gradual turn in take_step. A zero vector has no
        // direction, so the rotation is then kept.
        if (facing.length_squared() > 0) hero->set_rotation({0, ForestWalk::facing(facing), 0});
    }
    switch (target.kind) {
        case ForestWalk::Kind::CHEST: open_chest(target.chest); break;
        case ForestWalk::Kind::TRAVELLER: meet_traveller(); break;
        case ForestWalk::Kind::CREATURE: engage(); break;
        case ForestWalk::Kind::NONE: break;
    }
}

// Both contact and act end here, so all conditions are tested again. An index out of range gives a
// null chest, and an opened one pays nothing more.
void ExploreOverlay::open_chest(int index) {
    ForestChest* c = chest(index);
    PlayerState* seat = _state.get();
    if (!c || c->opened() || !seat || !_running || _paused) return;
    c->open();
    ++_result.chests;
    const std::vector<std::string> items = ItemCatalog::ids();
    // An empty catalog falls through to gold, which also keeps the modulo below from dividing by
    // zero.
    if (_rng.randf() < ITEM_CHANCE && !items.empty()) {
        const std::string& id = items[_rng.next_u64() % items.size()];
        // The prize goes straight into the player's state; _result only keeps the record of it.
        seat->loadout.set(id, seat->loadout.get(id, 0) + 1);
        _result.items.push_back(id);
        Audio::play("prize_item");
        show_banner(Text::fill("EXPLORE_CHEST_ITEM", {ItemCatalog::display_name(id)}));
        return;
    }
    const std::int64_t gold = _rng.randi_range(CHEST_GOLD_MIN, CHEST_GOLD_MAX);
    seat->gold += gold;
    _result.gold += gold;
    Audio::play("prize_coin");
    show_banner(Text::fill("EXPLORE_CHEST_GOLD", {gold}));
}

void ExploreOverlay::meet_traveller() {
    if (_traveller_met || !_running || _paused) return;
    // Set before the offer is looked up, so the meeting isn't repeated even when there is no quest
    // or it is declined.
    _traveller_met = true;
    if (engine::Label3D* mark = _mark.get()) mark->queue_free();
    _mark = {};
    EncounterResolver* resolver = _resolver.get();
    PlayerState* seat = _state.get();
    std::optional<Quest> quest = resolver && seat ? resolver->forest_offer(*seat) : std::nullopt;
    if (!quest) {
        Audio::play("ui_select");
        if (engine::Label* hint = _hint.get()) hint->set_text(Text::fill("EXPLORE_WARNING", {_creature_name}));
        return;
    }
    // The pause holds back touches, taps and actions while the question is open. ask_traveller has
    // to lift it again.
    _paused = true;
    _moving = false;
    idle_hero();
    start(ask_traveller(*quest));
}

// The quest is taken by value because the caller's own copy is gone by the time the player
// answers.
engine::Task<void> ExploreOverlay::ask_traveller(Quest quest) {
    // The overlay may be destroyed or in another run when the answer arrives: the weak handle
    // reveals the first, the run number the second.
    engine::Weak<ExploreOverlay> self(this);
    const std::uint64_t run = _run_number;
    EncounterResolver* resolver = _resolver.get();
    ChoicePanel* panel = _choice.get();
    if (!resolver || !panel) {
        // With no one to ask, the pause set by meet_traveller must be lifted here or the run would
        // stay stopped.
        _paused = false;
        co_return;
    }
    const std::string task = task_of(*resolver, quest);
    ChoicePanel::Option accept{
        Text::of("QUEST_ACCEPT"),
        engine::str_format("%s  -  %s", task.c_str(), Text::fill("LABEL_GOLD", {quest.reward}).c_str()),
        static_cast<std::int64_t>(GlyphIcon::QUEST)};
    std::vector<ChoicePanel::Option> options{accept};
    const std::int64_t answer = co_await panel->ask(Text::of("EXPLORE_TRAVELLER"), resolver->quest_story(quest),
                                                    std::move(options), Text::of("QUEST_DECLINE"));
    // Only the run that asked, still exploring, takes the answer.
    if (!self || run != _run_number || !_running) co_return;
    _paused = false;
    // Fetched again, since the pointers taken before the wait may have died in the meantime.
    EncounterResolver* still = _resolver.get();
    PlayerState* seat = _state.get();
    // Answer 0 stands for the single option, accepting. take_job can still refuse, and the player
    // then gets the same warning as after declining.
    if (answer == 0 && still && seat && still->take_job(*seat, quest)) {
        _result.quest = true;
        show_banner(Text::of("EXPLORE_QUEST"));
        if (engine::Label* hint = _hint.get())
            hint->set_text(Text::fill("EXPLORE_QUEST_DETAIL", {task_of(*still, quest), quest.reward}));
        co_return;
    }
    if (engine::Label* hint = _hint.get()) hint->set_text(Text::fill("EXPLORE_WARNING", {_creature_name}));
}

// Ends the run on the hero's side. _result.engaged is set here and not in ambush, which tells the
// two endings apart.
void ExploreOverlay::engage() {
    if (!_running) return;
    _running = false;
    _result.engaged = true;
    Audio::play("battle_start");
    show_banner(Text::fill("EXPLORE_ENGAGE", {_creature_name}));
}

void ExploreOverlay::ambush() {
    if (!_running) return;
    _running = false;
    const std::string line = Text::fill("EXPLORE_AMBUSH", {_creature_name});
    if (engine::Label* hint = _hint.get()) hint->set_text(line);
    show_banner(line);
    Audio::play("battle_start");
    engine::Node3D* creature = _creature.get();
    // The run has already ended and the banner is up, so a missing figure costs only the lunge.
    if (!creature || !_hero) return;
    const Vec2 from = hero_ground();
    // The creature stops short of the hero, at 35% of the distance: from 10 units away it ends 3.5
    // away.
    const Vec2 to = from + (_creature_at - from) * 0.35f;
    engine::Tween& lunge = creature->create_tween();
    lunge.tween_property(*creature, &engine::Node3D::position, &engine::Node3D::set_position, Vec3{to.x, 0, to.y},
                         LUNGE_SECONDS);
}

}  // namespace varendali
