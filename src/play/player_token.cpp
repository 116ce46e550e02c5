/*
 * Moves and draws one token, with the frame step and the journey meeting only in shared state.
 * `travel_along` is a coroutine: for each pair of nodes it sets the sea and walking flags and the
 * angle to face, then waits on a tween that writes the position. `_process` eases the real angle
 * toward that target, advances the glow and bob clocks and decides whether the 3D view renders.
 * `_draw` reads the result and picks the land or sea picture. `end_travel` clears the travel state
 * however the journey ends.
 */
#include "play/player_token.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "audio/audio.h"
#include "core/character_models.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "engine/three/animation_player.h"
#include "engine/three/node_3d.h"
#include "engine/three/view_3d.h"

namespace varendali {

using engine::Canvas;
using engine::Rect2;

namespace {

// Returned by reference so that `glow_texture` can fill the one shared pointer and
// `reset_for_tests` can empty it.
std::shared_ptr<engine::Texture>& shared_glow() {
    static std::shared_ptr<engine::Texture> glow;
    return glow;
}

// Opacity of the glow at a fraction of its radius: 1, 0.78 at 35 %, 0.22 at 72 %, 0 at the edge.
float glow_opacity(float t) {
    static constexpr std::array<std::pair<float, float>, 4> STOPS = {{{0, 1}, {0.35f, 0.78f}, {0.72f, 0.22f}, {1, 0}}};
    if (t >= 1) return 0;
    for (std::size_t i = 1; i < STOPS.size(); ++i) {
        // Finds the first stop at or beyond t and blends from the stop before it. For t = 0.535
        // that is the 0.35 to 0.72 span, half way along, so the opacity is 0.5.
        if (t <= STOPS[i].first) {
            float span = STOPS[i].first - STOPS[i - 1].first;
            return engine::lerpf(STOPS[i - 1].second, STOPS[i].second, (t - STOPS[i - 1].first) / span);
        }
    }
    return 0;
}

// The shortest signed way from one angle to another.
double shortest_turn(double from, double to) {
    // `fmod` keeps the sign of the difference and leaves it within one full turn, so one
    // correction by a turn brings it into -PI..PI. From 3 to -3 the difference is -6, which
    // becomes about +0.28: a small step across the seam, not nearly a whole circle back.
    double d = std::fmod(to - from, engine::TAU);
    if (d > engine::PI) d -= engine::TAU;
    if (d < -engine::PI) d += engine::TAU;
    return d;
}

}  // namespace

PlayerToken::PlayerToken(std::string name) : CanvasItem(std::move(name)), _model_id(CharacterModels::AVATAR) {}

// Defined here, where the engine types that the header only forward-declares are complete.
PlayerToken::~PlayerToken() = default;

void PlayerToken::set_tint(Color tint) {
    _tint = tint;
    queue_redraw();
}

PlayerToken::Color PlayerToken::shadow_colour(Color tint) { return SHADOW_COLOR.lerp(tint, SHADOW_TINT_MIX); }

// The floor keeps very short hops visible: 30 units on land would take 0.1 s and get 0.14 s, while
// 300 units take 1 s.
double PlayerToken::segment_time(float length, bool by_sea) {
    return std::max(static_cast<double>(length) / (by_sea ? SEA_SPEED : LAND_SPEED), MIN_SEGMENT_TIME);
}

engine::Image PlayerToken::glow_image() {
    const int n = GLOW_TEXTURE_SIZE;
    engine::Image image(n, n);
    const float half = n * 0.5f;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Measured from the pixel's centre, hence the half, so the disc is symmetric. The
            // corners lie beyond t = 1 and come out fully transparent. The pixels are white so
            // that the colour given at drawing decides the hue.
            float t = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            image.set_pixel(x, y, {1, 1, 1, glow_opacity(t)});
        }
    }
    return image;
}

const std::shared_ptr<engine::Texture>& PlayerToken::glow_texture() {
    auto& glow = shared_glow();
    if (!glow) glow = engine::Texture::from_image(glow_image());
    return glow;
}

void PlayerToken::reset_for_tests() { shared_glow().reset(); }

// --- every frame --------------------------------------------------------------------

void PlayerToken::_process(double delta) {
    // Runs on land and at sea, while the bob clock moves only at sea and so resumes its wave where
    // the last voyage left it.
    _clock += delta;
    if (_at_sea) _bob_clock += BOB_SPEED * delta;
    // Covers a share of the remaining angle: 15 % in a frame of 1/60 s. The cap at 1 stops a long
    // frame from swinging past the target. `_turn` itself is never wrapped, which `shortest_turn`
    // allows for.
    _turn += shortest_turn(_turn, _target_turn) * std::min(TURN_SPEED * delta, 1.0);
    if (_figure) _figure->set_rotation({0, static_cast<float>(_turn), 0});
    if (_player) _player->set_speed_scale(_walking ? 1.0 : _stand_speed);
    if (_view && renders_this_frame()) _view->set_update_mode(engine::View3D::UpdateMode::ONCE);
    // The glow pulses and the boat bobs: the token is drawn anew each frame.
    queue_redraw();
}

// One figure render a frame: a travelling token's, else the standing token
// whose slot it is.
bool PlayerToken::renders_this_frame() const {
    // Checked before the siblings, so two tokens travelling at once would both render.
    if (_travelling) return true;
    if (const Node* layer = parent()) {
        for (const auto& sibling : layer->children()) {
            auto* other = dynamic_cast<const PlayerToken*>(sibling.get());
            if (other && other != this && other->_travelling) return false;
        }
    }
    // With slot 1 and a period of 4 this holds on frames 3, 7, 11 and so on. Tokens need different
    // slots to spread the work, and the token must be in a tree for the frame count.
    return (tree()->frame_count() + _render_slot) % STANDING_RENDER_PERIOD == 0;
}

void PlayerToken::_draw(Canvas& canvas) {
    if (_at_sea) {
        const float bob = BOB_AMPLITUDE * static_cast<float>(std::sin(_bob_clock));
        // Later calls cover earlier ones, so the figure stands in front of the hull. All three
        // share the bob and move as one; the figure is raised 6.6 more, since negative y is up.
        draw_glow(canvas, bob);
        draw_hull(canvas, bob);
        draw_figure(canvas, bob - 0.55f * RADIUS);
        return;
    }
    canvas.draw_ellipse({0, 2}, SHADOW_SIZE, shadow_colour(_tint));
    draw_glow(canvas, 0);
    draw_figure(canvas, 0);
}

void PlayerToken::draw_glow(Canvas& canvas, float lift) const {
    const std::shared_ptr<engine::Texture>& glow = glow_texture();
    const engine::Vec2 centre{0, GLOW_CENTRE_Y + lift};
    const float pulse = 1 + static_cast<float>(GLOW_PULSE * std::sin(GLOW_PULSE_SPEED * _clock));
    auto square = [&](float radius) { return Rect2{centre - engine::Vec2{radius, radius}, {2 * radius, 2 * radius}}; };
    // The dark backdrop goes first and does not pulse; the two tinted layers over it swell and
    // shrink by 10 %, the core between about 20.5 and 25.1.
    canvas.draw_texture_rect(glow, square(GLOW_BACKDROP_RADIUS), GLOW_BACKDROP);
    canvas.draw_texture_rect(glow, square(GLOW_SPILL_RADIUS * pulse), _tint.with_alpha(GLOW_SPILL_ALPHA));
    canvas.draw_texture_rect(glow, square(GLOW_CORE_RADIUS * pulse), _tint.with_alpha(GLOW_CORE_ALPHA));
}

void PlayerToken::draw_figure(Canvas& canvas, float lift) const {
    if (_view) {
        if (const std::shared_ptr<engine::Texture>& picture = _view->texture()) {
            // The picture reaches from -88.25 to 6.75 when lift is 0. Feet at 95 % of its height
            // therefore land at y = 2, the centre of the ground shadow.
            const float top = -(SPRITE_HEIGHT - FEET_OFFSET) + lift;
            canvas.draw_texture_rect(picture, {{-SPRITE_WIDTH * 0.5f, top}, {SPRITE_WIDTH, SPRITE_HEIGHT}});
            return;
        }
    }
    const engine::Vec2 centre{0, STAND_OFFSET + lift};
    canvas.draw_circle(centre, RADIUS, _tint);
    canvas.draw_arc(centre, RADIUS, 0, static_cast<float>(engine::TAU), OUTLINE_COLOR, OUTLINE_WIDTH);
}

void PlayerToken::draw_hull(Canvas& canvas, float bob) const {
    const float y = bob + 6;
    const float half = HULL_WIDTH * 0.5f, keel = 9;
    const std::array<engine::Vec2, 4> hull = {
        {{-half, y}, {half, y}, {keel, y + HULL_HEIGHT}, {-keel, y + HULL_HEIGHT}}};
    canvas.draw_polygon(hull, HULL_COLOR, true);
    canvas.draw_polyline(hull, HULL_OUTLINE, 2, true, true);
    canvas.draw_line({-22, y + 12}, {22, y + 12}, WAKE_COLOR, 2, true);
}

// --- travel -----------------------------------------------------------------------------

namespace {
// Whatever ends a travel, finished or cut off with its flow, the token stands again.
struct TravelEnd {
    engine::Weak<PlayerToken> token;
    ~TravelEnd() {
        if (PlayerToken* t = token.get()) t->end_travel();
    }
};
}  // namespace

void PlayerToken::end_travel() {
    // Only the tween is stopped; the position stays where it last wrote it. The handle is weak
    // because the tween may already be gone.
    if (engine::Tween* tween = _segment.get()) tween->kill();
    _segment.reset();
    _at_sea = false;
    _walking = false;
    _travelling = false;
    play_standing();
    queue_redraw();
}

engine::Task<void> PlayerToken::travel_along(std::vector<int> route, const BoardGraph& graph) {
    // Leaves before the guard exists, so such a route neither disturbs the token's state nor emits
    // `arrived`.
    if (route.size() < 2) co_return;
    // Lives in the coroutine's frame, so its destructor also runs when the awaiting flow is
    // destroyed in mid-segment. It holds the token weakly in case the token goes first.
    TravelEnd guard{engine::Weak<PlayerToken>(this)};
    _travelling = true;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const engine::Vec2 from = graph.position_of(route[i]);
        const engine::Vec2 to = graph.position_of(route[i + 1]);
        const bool by_sea = graph.route_type_of(route[i], route[i + 1]) == RouteType::Kind::SEA;
        // Must come before `_at_sea` is updated, as it compares with the previous segment. Land,
        // sea, sea plays the sail sound once, while every land segment plays a step.
        if (by_sea && !_at_sea) Audio::play("sail");
        if (!by_sea) Audio::play_varied("step");
        _at_sea = by_sea;
        _walking = !by_sea;
        play_walking();
        const engine::Vec2 way = to - from;
        const float length = way.length();
        // atan2 of (dx, dy): moving down the screen faces the viewer.
        if (length >= 1) _target_turn = std::atan2(way.x, way.y);
        // Starts the segment exactly on its node, wherever the token was placed before.
        _position = from;
        engine::Tween& tween = create_tween();
        // Kept so that `end_travel` can kill the running segment from outside.
        _segment.reset(&tween);
        tween.set_trans(engine::Trans::SINE).set_ease(engine::Ease::IN_OUT);
        tween.tween_property(*this, &PlayerToken::position, &PlayerToken::set_position, to,
                             segment_time(length, by_sea));
        // A segment cut short (travel ended from outside) ends the journey.
        if (!co_await engine::finished(tween)) co_return;
    }
    // Called before the signal, so that listeners already find the token standing.
    end_travel();
    _arrived.emit();
}

}  // namespace varendali
