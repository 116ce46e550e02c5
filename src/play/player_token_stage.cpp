// The token's figure: its own small 3D world with a camera, two lights and
// the seat's figure, and the clips it walks and stands in.

#include "core/character_models.h"
#include "engine/three/animation_player.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/node_3d.h"
#include "engine/three/view_3d.h"
#include "play/player_token.h"

namespace varendali {

void PlayerToken::_ready() {
    // `set_model` may have built the stage already, and a second view must not be added.
    if (!_view) build_stage();
}

void PlayerToken::build_stage() {
    // The figure comes first, so a model id without one adds no view and leaves `_view` null. A
    // later `set_model` can then try again.
    std::unique_ptr<engine::Node3D> figure = CharacterModels::instantiate(_model_id);
    if (!figure) return;  // the fallback disc stands in
    auto& view = add<engine::View3D>(VIEW_WIDTH, VIEW_HEIGHT, "FigureView");
    // Lets the glow and shadow already on the canvas show around the figure.
    view.set_transparent_background(true);
    // Asks for a first picture at once; after that `_process` asks again whenever the token's turn
    // comes.
    view.set_update_mode(engine::View3D::UpdateMode::ONCE);
    engine::Environment& world = view.environment();
    world.background = engine::Environment::Background::CLEAR;
    world.ambient_color = engine::Color::hex("7d8ea6");
    world.ambient_energy = 0.85f;
    auto& camera = view.add<engine::Camera3D>("Camera");
    camera.set_fov(CAMERA_FOV);
    camera.set_current(true);
    camera.look_at_from_position(CAMERA_FROM, CAMERA_TARGET);
    auto& key = view.add<engine::DirectionalLight3D>("Key");
    key.set_rotation_degrees({-42, -34, 0});
    key.set_energy(1.35f);
    auto& fill = view.add<engine::DirectionalLight3D>("Fill");
    fill.set_rotation_degrees({-10, 140, 0});
    fill.set_energy(0.5f);
    // Must be set before `bind_figure`, which adds the figure to `_view`.
    _view = &view;
    bind_figure(std::move(figure));
}

void PlayerToken::set_model(std::string model_id) {
    // The same id passes through when no figure is shown, which gives a failed build another
    // chance.
    if (model_id == _model_id && _figure) return;
    _model_id = std::move(model_id);
    if (!_view) {
        // Not built yet: the stored id is used when it is.
        if (is_inside_tree()) build_stage();
        return;
    }
    std::unique_ptr<engine::Node3D> figure = CharacterModels::instantiate(_model_id);
    if (!figure) return;  // the figure shown stays
    // `bind_figure` repoints `_figure` and `_player` right after, so the token stops using the old
    // figure in the same call.
    if (_figure) _figure->queue_free();
    bind_figure(std::move(figure));
}

void PlayerToken::bind_figure(std::unique_ptr<engine::Node3D> figure) {
    // A new skin takes over the current angle instead of snapping to the front.
    figure->set_rotation({0, static_cast<float>(_turn), 0});
    _figure = figure.get();
    _player = CharacterModels::animation_player(_figure);
    // Borrowing comes before the clip lookups, which read the same player.
    CharacterModels::borrow_clips(_model_id, _player);
    _walk_clip = CharacterModels::walk_clip(_player);
    _stand_clip = CharacterModels::walk_idle_for(_model_id, _player);
    _stand_speed = CharacterModels::walk_idle_speed_for(_model_id);
    // Ownership passes to the view here; `_figure` stays a plain pointer to the node.
    _view->add_child(std::move(figure));
    // A skin changed in mid-journey goes on with the walking clip.
    if (_travelling)
        play_walking();
    else
        play_standing();
}

void PlayerToken::play_standing() {
    // Without a player or a clip name the call leaves the animation as it is.
    if (_player && !_stand_clip.empty()) CharacterModels::play_looping(_player, _stand_clip);
}

void PlayerToken::play_walking() {
    if (_player && !_walk_clip.empty()) CharacterModels::play_looping(_player, _walk_clip);
}

}  // namespace varendali
