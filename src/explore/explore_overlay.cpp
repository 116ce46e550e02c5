// The exploration overlay: its controls, and the flow of one run.

#include "explore/explore_overlay.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "audio/audio.h"
#include "core/character_models.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "engine/three/view_3d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/texture_rect.h"
#include "explore/action_button.h"
#include "explore/forest_chest.h"
#include "explore/forest_scene.h"
#include "explore/thumb_stick.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "tutorial/tutorial.h"
#include "ui/choice_panel.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using engine::Label;
using engine::Vec2;
using VT = VarendaliTheme;

// The controls are built once and reused by every run; the layer stays hidden until run shows it.
ExploreOverlay::ExploreOverlay() : CanvasLayer(NODE_NAME, LAYER) {
    set_visible(false);
    build_controls();
}

ExploreOverlay::~ExploreOverlay() = default;

// --- the controls ------------------------------------------------------------------------

void ExploreOverlay::build_controls() {
    auto& root = add<Control>("Root");
    root.set_theme(VT::create());
    root.set_anchors_preset(Control::Preset::FULL_RECT);
    root.set_mouse_filter(Control::MouseFilter::IGNORE);
    _root = engine::Weak<Control>(root);

    auto& ground = root.add<engine::TextureRect>(nullptr, "Ground");
    ground.set_anchors_preset(Control::Preset::FULL_RECT);
    ground.set_ignore_texture_size(true);
    ground.set_stretch(engine::TextureRect::Stretch::SCALE);
    // The ground takes the pointer presses that the controls set to IGNORE let through, and turns
    // a primary press into a walking target through tap_ground.
    ground.set_mouse_filter(Control::MouseFilter::STOP);
    ground.gui_input().connect(*this, [this](const engine::InputEvent& e) {
        if (e.is_press_or_release() && e.pressed && e.is_primary()) tap_ground(e.position);
    });
    _ground = engine::Weak<engine::TextureRect>(ground);

    auto& chip = root.add<engine::PanelContainer>("TopChip");
    chip.add_theme_stylebox_override("panel", VT::chip_box());
    chip.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto& row = chip.add<engine::HBoxContainer>("Row");
    row.add_theme_constant_override("separation", 14);
    row.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto title = VT::heading(Text::of("EXPLORE_TITLE"), VT::FONT_SIZE_HEADING, VT::TRIM_BRIGHT);
    title->set_name("Title");
    row.add_child(std::move(title));
    auto clock = VT::heading("30", VT::FONT_SIZE_HEADING, VT::TRIM_BRIGHT);
    clock->set_name("Clock");
    // A fixed width with right alignment keeps the chip steady when the clock drops from two
    // digits to one; fit_to does not run again for a text change.
    clock->set_custom_minimum_size({56, 0});
    clock->set_horizontal_alignment(Label::Align::RIGHT);
    _clock = engine::Weak<Label>(&row.add_child(std::move(clock)));
    _chip = engine::Weak<engine::PanelContainer>(chip);

    build_hint_and_banner(root);

    auto& stick = root.add<ThumbStick>();
    stick.set_size({STICK_SIZE, STICK_SIZE});
    _stick = engine::Weak<ThumbStick>(stick);
    auto& action = root.add<ActionButton>();
    action.set_size({ACTION_SIZE, ACTION_SIZE});
    action.pressed().connect(*this, [this] { act(); });
    _action = engine::Weak<ActionButton>(action);

    auto& cover = root.add<engine::ColorRect>(engine::Color{0, 0, 0, 1}, "Cover");
    cover.set_anchors_preset(Control::Preset::FULL_RECT);
    // The cover stays over the whole window even when faded out, so it must ignore the pointer or
    // it would block the ground and the controls.
    cover.set_mouse_filter(Control::MouseFilter::IGNORE);
    _cover = engine::Weak<engine::ColorRect>(cover);

    _choice = engine::Weak<ChoicePanel>(add<ChoicePanel>("TravellerChoice"));
}

void ExploreOverlay::build_hint_and_banner(Control& root) {
    auto& band = root.add<engine::PanelContainer>("HintBand");
    // Without the painted art the band falls back to the same box as the top chip.
    if (auto painted = VT::painted_box("hud_hint", 32, 12, 32, 12))
        band.add_theme_stylebox_override("panel", painted);
    else
        band.add_theme_stylebox_override("panel", VT::chip_box());
    band.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto hint = VT::text_label(Text::of("EXPLORE_HINT"), 20, VT::PARCHMENT);
    hint->set_name("Hint");
    hint->set_horizontal_alignment(Label::Align::CENTER);
    hint->set_vertical_alignment(Label::VAlign::CENTER);
    hint->set_autowrap(Label::Autowrap::WORD_SMART);
    hint->add_theme_constant_override("outline_size", 8);
    hint->add_theme_color_override("font_outline_color", {0, 0, 0, 0.85f});
    _hint = engine::Weak<Label>(&band.add_child(std::move(hint)));
    _hint_band = engine::Weak<engine::PanelContainer>(band);

    auto banner = VT::heading("", VT::FONT_SIZE_TITLE, VT::TRIM_BRIGHT);
    banner->set_name("Banner");
    banner->set_horizontal_alignment(Label::Align::CENTER);
    banner->add_theme_constant_override("outline_size", 12);
    banner->add_theme_color_override("font_outline_color", {0, 0, 0, 0.9f});
    banner->set_mouse_filter(Control::MouseFilter::IGNORE);
    _banner = engine::Weak<Label>(&root.add_child(std::move(banner)));
}

void ExploreOverlay::_ready() {
    engine::Gui& gui = engine::Gui::of(*tree());
    fit_to(gui.viewport_size());
    // The first fit is done by hand because the signal only reports later changes. The connection
    // is held in a member, so it lasts no longer than the overlay.
    _viewport_connection = gui.viewport_resized().connect(*this, [this](Vec2 size) { fit_to(size); });
}

// Places the chip, band, banner, stick and button in window units; sizes the
// forest's picture to the window's pixels.
void ExploreOverlay::fit_to(Vec2 viewport) {
    if (engine::PanelContainer* chip = _chip.get()) {
        chip->set_anchors_preset(Control::Preset::CENTER_TOP);
        const Vec2 size = chip->combined_minimum_size();
        chip->set_rect({{(viewport.x - size.x) * 0.5f, 18}, size});
    }
    // Between the stick and the button on a narrow window, never over them.
    const float beside = std::max(STICK_INSET.x + STICK_SIZE, ACTION_INSET.x + ACTION_SIZE) + HINT_GAP;
    // The stick side is the wider one: 56 + 230 + 12 = 298 beats 64 + 170 + 12 = 246. A 1280-wide
    // window thus leaves 1280 - 596 = 684 for the band, and the full 840 fits from 1436 on.
    const float width = std::min(HINT_SIZE.x, viewport.x - 2 * beside);
    if (engine::PanelContainer* band = _hint_band.get()) {
        band->set_custom_minimum_size({width, HINT_SIZE.y});
        band->set_rect({{(viewport.x - width) * 0.5f, viewport.y - HINT_BOTTOM - HINT_SIZE.y}, {width, HINT_SIZE.y}});
    }
    // The 80-high banner is centred 120 above the middle: in a window 720 high it runs from 200 to
    // 280.
    if (Label* banner = _banner.get()) banner->set_rect({{0, viewport.y * 0.5f - 120 - 40}, {viewport.x, 80}});
    if (ThumbStick* stick = _stick.get())
        stick->set_rect({{STICK_INSET.x, viewport.y - STICK_INSET.y - STICK_SIZE}, {STICK_SIZE, STICK_SIZE}});
    if (ActionButton* action = _action.get())
        action->set_rect({{viewport.x - ACTION_INSET.x - ACTION_SIZE, viewport.y - ACTION_INSET.y - ACTION_SIZE},
                          {ACTION_SIZE, ACTION_SIZE}});
    // The view exists only while a run has its world, so a resize between runs skips this. Window
    // units times unit_scale give pixels; outside the tree the scale is taken as 1.
    if (engine::View3D* view = _view.get()) {
        const float scale = tree() ? engine::Gui::of(*tree()).unit_scale() : 1.0f;
        view->set_size(static_cast<int>(std::lround(viewport.x * scale)),
                       static_cast<int>(std::lround(viewport.y * scale)));
        if (engine::TextureRect* ground = _ground.get()) ground->set_texture(view->texture());
    }
}

engine::Control& ExploreOverlay::ground() const { return *_ground; }

engine::Rect2 ExploreOverlay::stick_rect() const {
    if (!is_visible() || !_running || _paused || !_hero) return {};
    const ThumbStick* stick = _stick.get();
    return stick ? stick->global_rect() : engine::Rect2{};
}

engine::Rect2 ExploreOverlay::action_rect() const {
    if (!is_visible() || !_running || _paused || !_hero) return {};
    const ActionButton* action = _action.get();
    // has_action reflects the label _process set last, so this rectangle follows the button as
    // shown and does not search for a target itself.
    return action && action->has_action() ? action->global_rect() : engine::Rect2{};
}

// --- a run ---------------------------------------------------------------------------------

engine::Task<ExploreResult> ExploreOverlay::run(PlayerState& state, EncounterResolver& resolver, Combatant& creature) {
    // The overlay can be freed while this coroutine is suspended. self is checked after each wait,
    // before any member is touched; a new co_await here needs the same check.
    engine::Weak<ExploreOverlay> self(this);
    _state = engine::Weak<PlayerState>(state);
    _resolver = engine::Weak<EncounterResolver>(resolver);
    // The creature's looks and name are copied, so the run does not depend on the reference after
    // this point.
    _creature_model = creature.model_id;
    _creature_name = creature.display_name;
    _creature_tint = creature.tint;
    _result = ExploreResult{};
    ++_run_number;
    const std::int64_t ms = tree() ? tree()->clock().msec() : 0;
    // Player 1 on node 12 among 4 players at 5000 ms hashes the text "1,12,4,5000". A seed from
    // set_seed replaces the hash, which makes the layout repeatable.
    const std::size_t seed = std::hash<std::string>{}(engine::str_format("%d,%d,%d,%lld", state.id, state.node_id,
                                                                         static_cast<int>(resolver.players.size()),
                                                                         static_cast<long long>(ms)));
    _rng.seed(_fixed_seed.value_or(seed));
    // The order matters: the generator is seeded before the world is laid out from it, and the
    // world must exist before reset_for_run, which reads the new hero's position.
    build_world(state.model_for(CharacterModels::AVATAR));
    reset_for_run();
    set_visible(true);
    // The cover is made opaque at once, so the forest appears only through the opening fade. That
    // fade is started, not awaited, so the clock and the walking already run under it.
    if (engine::ColorRect* cover = _cover.get()) cover->set_modulate({1, 1, 1, 1});
    start(fade(0));
    Audio::play("sail");
    _running = true;
    // The play itself happens in _process; this loop only waits, frame by frame, for _running to
    // be cleared.
    while (_running) {
        co_await engine::next_frame();
        if (!self) co_return ExploreResult{};
    }
    // The engagement's banner and the ambush's lunge show during the closing fade.
    co_await engine::next_frame();
    if (!self) co_return ExploreResult{};
    co_await fade(1);
    if (!self) co_return ExploreResult{};
    // Hidden first, then the world is removed, then done is announced; listeners run before the
    // awaiting landing gets the result.
    set_visible(false);
    remove_world();
    _done.emit();
    co_return _result;
}

// Moves the cover from its present opacity to the given one, 1 being black, and finishes when the
// tween does. If the cover is gone it returns at once.
engine::Task<void> ExploreOverlay::fade(float to) {
    engine::ColorRect* cover = _cover.get();
    if (!cover) co_return;
    engine::Tween& tween = cover->create_tween();
    tween.tween_property(*cover, &Control::modulate, &Control::set_modulate, engine::Color{1, 1, 1, to}, _fade_seconds);
    co_await engine::finished(tween);
}

// Clears what an earlier run left in the members and controls. The result, the generator and the
// world are prepared by run before this call.
void ExploreOverlay::reset_for_run() {
    _time_left = SECONDS;
    _warned = false;
    _moving = false;
    _steered = false;
    _steered_for = 0;
    _paused = false;
    _banner_time = 0;
    _traveller_met = false;
    for (bool& key : _keys) key = false;
    if (Label* clock = _clock.get()) {
        clock->set_text("30");
        clock->add_theme_color_override("font_color", VT::TRIM_BRIGHT);
    }
    if (Label* banner = _banner.get()) {
        banner->set_text("");
        banner->set_modulate({1, 1, 1, 0});
    }
    if (Label* hint = _hint.get()) hint->set_text(Text::of("EXPLORE_HINT"));
    if (ThumbStick* stick = _stick.get()) {
        // Let go of any finger a closed run left on it.
        stick->hide();
        stick->show();
    }
    if (ActionButton* action = _action.get()) action->set_action("");
    // The walking target becomes the hero's own spot, with x and z as the two ground axes, so a
    // target from the previous run cannot carry over.
    if (engine::Node3D* hero = _hero.get()) _target = {hero->position().x, hero->position().z};
}

// Restarts the full display time, so a new banner replaces one still showing.
void ExploreOverlay::show_banner(const std::string& text) {
    _banner_time = BANNER_SECONDS;
    if (Label* banner = _banner.get()) {
        banner->set_text(text);
        banner->set_modulate({1, 1, 1, 1});
    }
}

void ExploreOverlay::update_banner(double delta) {
    if (_banner_time <= 0) return;
    _banner_time = std::max(0.0, _banner_time - delta);
    // The opacity stays at 1 until 0.6 seconds remain, then falls evenly: 0.3 seconds left gives
    // 0.5. The call that reaches zero still gets here and sets it to 0; later calls return early.
    if (Label* banner = _banner.get())
        banner->set_modulate({1, 1, 1, static_cast<float>(std::clamp(_banner_time / BANNER_FADE, 0.0, 1.0))});
}

void ExploreOverlay::update_clock(double delta) {
    // While the tutorial holds the clock the time stands still, but the label and the warning
    // check below go on.
    if (!Tutorial::holds_clock()) _time_left = std::max(0.0, _time_left - delta);
    // Rounding up keeps the display from reading 0 early: 29.2 shows 30 and 0.1 shows 1, so 0
    // appears only when the time is up.
    if (Label* clock = _clock.get()) clock->set_text(std::to_string(static_cast<int>(std::ceil(_time_left))));
    // _warned makes the colour, the hint and the sound change once per run, at the first frame
    // with 10 seconds or less; reset_for_run arms it again.
    if (!_warned && _time_left <= WARN_AT) {
        _warned = true;
        if (Label* clock = _clock.get()) clock->add_theme_color_override("font_color", VT::DANGER);
        if (Label* hint = _hint.get()) hint->set_text(Text::of("EXPLORE_HURRY"));
        Audio::play("timer_warn");
    }
}

// One frame of play. Walking comes before the camera and the touches, so both work from the hero's
// new position.
void ExploreOverlay::_process(double delta) {
    if (!is_visible()) return;
    // The banner comes before the state check, so it keeps fading during the traveller's question
    // and the closing fade.
    update_banner(delta);
    if (!_running || _paused) return;
    update_clock(delta);
    walk(delta);
    follow_camera(delta);
    touch_things();
    // A touch can end the run; the button and the ambush must then be left alone.
    if (!_running) return;
    if (ActionButton* action = _action.get()) {
        // Indexed by the target's kind, so the entries must keep the order of ForestWalk::Target's
        // kinds. The first, empty one means nothing in reach and clears the button without a
        // translation lookup.
        static const char* const LABELS[] = {"", "EXPLORE_ACT_CHEST", "EXPLORE_ACT_TALK", "EXPLORE_ACT_FIGHT"};
        const ForestWalk::Target target = action_target();
        const char* key = LABELS[static_cast<int>(target.kind)];
        action->set_action(*key ? Text::of(key) : std::string());
    }
    // Checked last, so an engagement in the final frame wins over the ambush. _paused is tested
    // again because a touch in this same frame may have opened the traveller's question; the
    // ambush then waits until it closes.
    if (_running && !_paused && _time_left <= 0) ambush();
}

void ExploreOverlay::_input(const engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::KEY || !is_visible()) return;
    const engine::InputMap& map = engine::InputMap::standard();
    static constexpr std::string_view DIRECTIONS[4] = {engine::InputMap::LEFT, engine::InputMap::RIGHT,
                                                       engine::InputMap::UP, engine::InputMap::DOWN};
    // Keeps the held state of each direction for walking. Presses count only during a run, while
    // releases always clear the key. Pausing does not stop the tracking, so a key let go during
    // the question is not still held afterwards.
    for (int i = 0; i < 4; ++i)
        if (map.is_action(event, DIRECTIONS[i])) _keys[i] = event.pressed && _running;
    if (_running && !_paused && map.is_action_pressed(event, engine::InputMap::ACCEPT)) act();
}

}  // namespace varendali
