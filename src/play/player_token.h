#pragma once
// PlayerToken shows one seat on the board: the seat's figure standing over
// its node with a pulsing glow in the seat's colour and an elliptic ground
// shadow, riding a small bobbing boat at sea. When the seat moves, the
// token walks or sails its route node by node, turning to face its way,
// with a step or sail sound, and reports its arrival.
//
// The figure lives in the token's own off-screen 3D view and is drawn as an
// upright picture. A software renderer pays dearly for every off-screen
// pass, so the tokens of a board render one figure a frame between them: a
// travelling token renders its view every frame; while none travels, each
// standing token renders in its own slot of every STANDING_RENDER_PERIOD
// frames (its seat gives the slot). When no figure can be built
// for the model id, or nothing can render it (no GL), the token draws its
// fallback disc in the seat's colour instead; everything else (glow,
// shadow, hull, bobbing, turning) is the same.
//
// The board scene makes four, "PlayerToken1".."PlayerToken4", on a layer
// that follows the board's fit, so a token's position is a point in board
// space. The match controller colours and places them, hides a fallen
// seat's token and awaits `travel_along` for every leg.
//
// Lifetime: a token lives as long as the board scene. `travel_along` runs
// on tweens of the token itself; when the flow awaiting it is destroyed
// mid-travel the token stops where it is and stands again.

#include <memory>
#include <string>
#include <vector>

#include "board/board_graph.h"
#include "engine/core/signal.h"
#include "engine/render/canvas_item.h"
#include "engine/render/image.h"
#include "play/seat_token.h"

namespace engine {
class AnimationPlayer;
class Node3D;
class Texture;
class Tween;
class View3D;
}  // namespace engine

namespace varendali {

class PlayerToken : public engine::CanvasItem, public SeatToken {
public:
    using Color = engine::Color;
    using Vec2 = engine::Vec2;

    static constexpr Color DEFAULT_TINT = Color::rgb8(0xff, 0xd1, 0x66);
    static constexpr float SPRITE_HEIGHT = 95;
    static constexpr float SPRITE_WIDTH = 95.0f * 200.0f / 320.0f;
    static constexpr float FEET_FRACTION = 0.95f;
    static constexpr float FEET_OFFSET = SPRITE_HEIGHT * (1 - FEET_FRACTION) + 2;
    static constexpr double TURN_SPEED = 9;
    static constexpr float GLOW_CENTRE_Y = -SPRITE_HEIGHT * 0.48f;
    static constexpr float GLOW_BACKDROP_RADIUS = SPRITE_HEIGHT * 0.44f;
    static constexpr Color GLOW_BACKDROP = Color::rgb8(0x0a, 0x08, 0x1a).with_alpha(0.55f);
    static constexpr float GLOW_SPILL_RADIUS = SPRITE_HEIGHT * 0.38f;
    static constexpr float GLOW_SPILL_ALPHA = 0.72f;
    static constexpr float GLOW_CORE_RADIUS = SPRITE_HEIGHT * 0.24f;
    static constexpr float GLOW_CORE_ALPHA = 1.0f;
    static constexpr double GLOW_PULSE = 0.1;
    static constexpr double GLOW_PULSE_SPEED = 2.4;
    static constexpr Vec2 SHADOW_SIZE{26, 9};
    static constexpr Color SHADOW_COLOR = Color::rgb8(0x0d, 0x0d, 0x14).with_alpha(0.45f);
    static constexpr float SHADOW_TINT_MIX = 0.55f;
    static constexpr float RADIUS = 12;
    static constexpr Color OUTLINE_COLOR = Color::rgb8(0x2a, 0x1d, 0x00);
    static constexpr float OUTLINE_WIDTH = 2.5f;
    static constexpr float STAND_OFFSET = -15;
    static constexpr double LAND_SPEED = 300;
    static constexpr double SEA_SPEED = 270;
    static constexpr double MIN_SEGMENT_TIME = 0.14;
    static constexpr float BOB_AMPLITUDE = 7;
    static constexpr double BOB_SPEED = 11;
    static constexpr float HULL_WIDTH = 30;
    static constexpr float HULL_HEIGHT = 9;
    static constexpr Color HULL_COLOR = Color::rgb8(0xc9, 0x8b, 0x45);
    static constexpr Color HULL_OUTLINE = Color::rgb8(0x2a, 0x1d, 0x00);
    static constexpr Color WAKE_COLOR = Color::rgb8(0xbf, 0xe0, 0xf2).with_alpha(0.5f);
    static constexpr int GLOW_TEXTURE_SIZE = 96;
    static constexpr int VIEW_WIDTH = 200;
    static constexpr int VIEW_HEIGHT = 320;
    static constexpr engine::Vec3 CAMERA_FROM{0, 1.78f, 3.35f};
    static constexpr engine::Vec3 CAMERA_TARGET{0, 0.9f, 0};
    static constexpr float CAMERA_FOV = 36;
    static constexpr int STANDING_RENDER_PERIOD = 4;

    explicit PlayerToken(std::string name = "PlayerToken");
    ~PlayerToken() override;

    // --- SeatToken ----------------------------------------------------------------
    void set_tint(Color tint) override;
    void set_position(Vec2 position) override { _position = position; }
    void set_visible(bool visible) override { CanvasItem::set_visible(visible); }
    [[nodiscard]] engine::Task<void> travel_along(std::vector<int> route, const BoardGraph& graph) override;

    Color tint() const { return _tint; }
    Vec2 position() const { return _position; }
    const std::string& model_id() const { return _model_id; }
    // Shows another figure (the seat's skin); keeps the current one when the
    // id has none, and does nothing for the id already shown.
    void set_model(std::string model_id);
    // The figure's view, figure and animation player; nullptr without a figure.
    engine::View3D* view() const { return _view; }
    engine::Node3D* figure() const { return _figure; }
    engine::AnimationPlayer* animation_player() const { return _player; }
    // Which frames of the period a standing token renders its figure in.
    void set_render_slot(int slot) { _render_slot = slot; }
    // Whether the figure is rendered at the end of the current frame.
    bool renders_this_frame() const;
    bool is_travelling() const { return _travelling; }
    bool is_at_sea() const { return _at_sea; }
    bool is_walking() const { return _walking; }
    // Radians about the vertical axis; 0 faces the viewer.
    double turn_angle() const { return _turn; }
    double target_turn() const { return _target_turn; }

    // Stands the token again (the end of every travel, also one cut short).
    void end_travel();
    // After every travel over two or more nodes.
    engine::Sink<>& arrived() { return _arrived; }

    // The colour of the ground shadow for a tint.
    static Color shadow_colour(Color tint);
    // The seconds a segment of that length takes.
    static double segment_time(float length, bool by_sea);
    // The white radial glow all tokens share, made on first use.
    static const std::shared_ptr<engine::Texture>& glow_texture();
    static engine::Image glow_image();
    // Forgets the shared glow (tests).
    static void reset_for_tests();

    engine::Transform2D local_transform() const override { return engine::Transform2D::translation(_position); }

protected:
    void _ready() override;
    void _process(double delta) override;
    void _draw(engine::Canvas& canvas) override;

private:
    // player_token_stage.cpp
    void build_stage();
    void bind_figure(std::unique_ptr<engine::Node3D> figure);
    void play_standing();
    void play_walking();

    void draw_glow(engine::Canvas& canvas, float lift) const;
    void draw_figure(engine::Canvas& canvas, float lift) const;
    void draw_hull(engine::Canvas& canvas, float bob) const;

    Color _tint = DEFAULT_TINT;
    Vec2 _position;
    std::string _model_id;
    bool _travelling = false;
    bool _at_sea = false;
    bool _walking = false;
    double _clock = 0;
    double _bob_clock = 0;
    double _turn = 0;
    double _target_turn = 0;
    engine::Weak<engine::Tween> _segment;
    engine::View3D* _view = nullptr;    // a child, once the stage is built
    engine::Node3D* _figure = nullptr;  // in the view's world
    engine::AnimationPlayer* _player = nullptr;
    std::string _walk_clip;
    std::string _stand_clip;
    double _stand_speed = 1;
    int _render_slot = 0;
    engine::Signal<> _arrived;
};

}  // namespace varendali
