/*
 * Turns the wheel by giving its face child a new transform, while the view paints the disc below
 * and a cover child paints the parts that stand still. A spin computes its end angle once, then a
 * tween feeds turn_to, which stores the angle, plays ticks and places the face. Both the tween's
 * end and finish_spin_now go through finish_spin, which sets the exact end angle before announcing
 * it. Drawing and placement share art_transform, so the layers stay aligned at any view size.
 */
#include "ui/wheel_view.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "audio/audio.h"
#include "core/spin_wheel.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/tween.h"
#include "engine/ui/draw_control.h"
#include "ui/varendali_theme.h"
#include "ui/wheel_face.h"

namespace varendali {

namespace {

using engine::Canvas;
using engine::Vec2;

constexpr double TAU = engine::TAU;
constexpr int TICKS_PER_TURN = 6;
constexpr float RING_WIDTH = 3;
constexpr float HUB_RADIUS = 30;
constexpr float HUB_WOOD_RADIUS = 22;
constexpr int HUB_PETALS = 8;

// Per path: not looked for yet, or the picture (nullptr once found missing).
std::map<std::string, std::optional<std::shared_ptr<engine::Texture>>, std::less<>>& pictures() {
    static std::map<std::string, std::optional<std::shared_ptr<engine::Texture>>, std::less<>> loaded;
    return loaded;
}

std::int64_t slot_count() { return static_cast<std::int64_t>(SpinWheel::TABLE.size()); }

bool in_table(std::int64_t index) { return index >= 0 && index < slot_count(); }

// Does not check its range: the index may be at most slot_count(), for which the sum is the whole
// weight. start_offset clamps before calling.
double weight_before(std::int64_t index) {
    double before = 0;
    for (std::int64_t i = 0; i < index; ++i)
        before += static_cast<double>(SpinWheel::TABLE[static_cast<std::size_t>(i)].weight);
    return before;
}

void draw_hub(Canvas& canvas) {
    const VarendaliTheme::Color gold = VarendaliTheme::TRIM_BRIGHT;
    canvas.draw_circle({0, 3}, HUB_RADIUS + 2, {0, 0, 0, 0.4f});
    canvas.draw_circle({0, 0}, HUB_RADIUS, VarendaliTheme::TRIM);
    canvas.draw_arc({0, 0}, HUB_RADIUS - 1, 0, static_cast<float>(TAU), gold, 2);
    canvas.draw_circle({0, 0}, HUB_WOOD_RADIUS, VarendaliTheme::WOOD);
    // The petals sit 13 from the centre with radius 4, so they reach from 9 to 17: clear of the
    // middle knob (7) and inside the wood (22).
    for (int i = 0; i < HUB_PETALS; ++i) {
        const double at = TAU * i / HUB_PETALS;
        const Vec2 centre{static_cast<float>(std::cos(at)) * 13, static_cast<float>(std::sin(at)) * 13};
        canvas.draw_circle(centre, 4, gold);
    }
    canvas.draw_circle({0, 0}, 7, gold);
    canvas.draw_circle({-2, -2}, 2.5f, {1, 1, 0.9f, 0.8f});
}

}  // namespace

WheelView::WheelView() : Control("WheelView") {
    set_mouse_filter(MouseFilter::IGNORE);
    // The face is added before the cover so that the cover is drawn over it. Swapping the two
    // would hide the hub and pointer behind the segments.
    _face = &add<WheelFace>();
    auto& cover = add<engine::DrawControl>("Cover");
    cover.set_anchors_preset(Preset::FULL_RECT);
    cover.set_mouse_filter(MouseFilter::IGNORE);
    cover.set_draw_function([](Canvas& canvas, Vec2 size) { draw_cover(canvas, size); });
    _cover = &cover;
    place_face();
}

WheelView::~WheelView() = default;

double WheelView::span(std::int64_t index) {
    if (!in_table(index)) return 0;
    // A slot of weight 10 in a total of 100 spans a tenth of a turn, about 0.628 radians.
    return TAU * static_cast<double>(SpinWheel::TABLE[static_cast<std::size_t>(index)].weight) /
           static_cast<double>(SpinWheel::total_weight());
}

double WheelView::start_offset(std::int64_t index) {
    // The clamp makes slot_count() a valid index that gives a full turn, and anything below 0
    // gives 0.
    return TAU * weight_before(std::clamp<std::int64_t>(index, 0, slot_count())) /
           static_cast<double>(SpinWheel::total_weight());
}

double WheelView::centre_angle(std::int64_t index) {
    if (!in_table(index)) return 0;
    return start_offset(index) + span(index) / 2;
}

// A slot's middle appears at the wheel angle plus its centre angle, and straight up is -pi/2. For
// a centre angle of 0.5 the wheel must stand at about -2.07.
double WheelView::target_angle(std::int64_t index) { return -centre_angle(index) - engine::PI / 2; }

double WheelView::destination(double current, std::int64_t index) {
    // How far the wheel must still turn back to reach the target, within one turn. From 0 with a
    // target of -2.07 this is 2.07, so the end is -25.13 - 2.07 = -27.20, four turns past the
    // target. A wheel already on the slot turns exactly four times.
    double behind = std::fmod(current - target_angle(index), TAU);
    // fmod keeps the sign of its first argument, so a negative rest is moved up into the range
    // from 0 to one turn. Without this a spin could fall short of four turns.
    if (behind < 0) behind += TAU;
    return current - FULL_TURNS * TAU - behind;
}

std::int64_t WheelView::tick_index(double angle) {
    // Spins run into negative angles, so this must round down. Cutting towards zero would join the
    // steps on both sides of 0 and lose a tick there.
    return static_cast<std::int64_t>(std::floor(angle / (TAU / TICKS_PER_TURN)));
}

WheelView::Color WheelView::segment_colour(std::int64_t index) {
    // Tested before the table's own kinds, as slot 1 would otherwise get the colour of its prize.
    if (index == 1) return SECOND_COIN_COLOR;
    if (!in_table(index)) return SEGMENT_COLORS[0];
    // The prize kind is used as an index, so the order of SEGMENT_COLORS must match the values of
    // SpinWheel::Reward.
    return SEGMENT_COLORS[static_cast<std::size_t>(SpinWheel::TABLE[static_cast<std::size_t>(index)].reward)];
}

engine::Transform2D WheelView::art_transform(Vec2 size) {
    // The smaller ratio keeps the whole frame visible. A view of 440 by 360 gives 0.545 from its
    // height, so the art is 338 wide with about 51 free on each side. A negative size gives scale
    // 0.
    const float scale = std::max(0.0f, std::min(size.x / ART_SIZE.x, size.y / ART_SIZE.y));
    const Vec2 offset = (size - ART_SIZE * scale) * 0.5f;
    return engine::Transform2D::translation(offset) * engine::Transform2D::scaling(scale);
}

std::shared_ptr<engine::Texture> WheelView::picture(const char* path) {
    auto& slot = pictures()[path];
    if (!slot) {
        if (engine::Resources::exists(path)) {
            slot = engine::Texture::load(engine::Resources::locate(path).string());
        } else {
            engine::log::warning("ui", std::string("Prize wheel picture missing: ") + path);
            // Stores a null picture rather than leaving the entry unset, so the next call counts
            // as already looked up and does not warn again.
            slot = std::shared_ptr<engine::Texture>{};
        }
    }
    return *slot;
}

void WheelView::reset_for_tests() { pictures().clear(); }

void WheelView::spin_to(std::int64_t index) {
    if (_spinning) return;
    _spinning = true;
    _spin_from = _angle;
    // The end is fixed here from the current angle, and the tween only blends between the two
    // stored angles. The index is not needed again.
    _spin_to = destination(_angle, index);
    engine::Tween& tween = create_tween();
    _tween = &tween;
    tween.set_trans(engine::Trans::CUBIC).set_ease(engine::Ease::OUT);
    // The callbacks hold the view weakly and test it on each call, so they do nothing once it is
    // gone.
    engine::Weak<WheelView> self(this);
    tween.tween_method<double>(
        [self](const double& t) {
            if (self) self->turn_to(self->_spin_from + (self->_spin_to - self->_spin_from) * t);
        },
        0.0, 1.0, SPIN_SECONDS);
    tween.tween_callback([self] {
        if (self) self->finish_spin();
    });
}

void WheelView::finish_spin_now() {
    if (!_spinning) return;
    // Stops the tween first, since its own closing callback would otherwise finish the spin a
    // second time and announce it twice.
    if (_tween) _tween->kill();
    finish_spin();
}

void WheelView::turn_to(double angle) {
    _angle = angle;
    const std::int64_t tick = tick_index(angle);
    // Plays at most one tick per call, even if a long frame carried the wheel over several tick
    // borders.
    if (tick != _last_tick) {
        _last_tick = tick;
        ++_ticks_played;
        Audio::play("wheel_tick");
    }
    place_face();
}

void WheelView::finish_spin() {
    // Sets the stored end angle itself, so the slot is centred exactly even when the spin was cut
    // short or the last step was slightly off.
    turn_to(_spin_to);
    // Cleared before the signal goes out, so a listener may call spin_to at once without being
    // ignored.
    _spinning = false;
    Audio::play("wheel_stop");
    _landed.emit();
}

void WheelView::place_face() {
    if (!_face) return;
    const engine::Transform2D art = art_transform(size());
    // Read from right to left: the face turns about its own origin, moves to the wheel's centre in
    // art units, and is then fitted to the view. Another order would swing it around a different
    // point.
    _face->set_placement(art * engine::Transform2D::translation(ART_CENTRE) *
                         engine::Transform2D::rotation(static_cast<float>(_angle)));
}

// The disc and the cover are drawn with the size built in, so they need a redraw. The face only
// needs a new placement.
void WheelView::_size_changed() {
    place_face();
    queue_redraw();
    if (_cover) _cover->queue_redraw();
}

void WheelView::_draw(Canvas& canvas) {
    Canvas::TransformScope art(canvas, art_transform(size()));
    canvas.draw_circle(ART_CENTRE + Vec2{0, SHADOW_DROP}, SHADOW_RADIUS, {0, 0, 0, 0.5f});
    // The disc is 14 units wider than the segments (210 against 196), so a wooden edge stays
    // visible around them.
    canvas.draw_circle(ART_CENTRE, WOOD_RADIUS, VarendaliTheme::WOOD_DEEP);
}

// Takes no angle, so these parts stand still while the face turns below. The pointer is drawn last
// to lie over rim and ring.
void WheelView::draw_cover(Canvas& canvas, Vec2 size) {
    Canvas::TransformScope art(canvas, art_transform(size));
    const Vec2 rim_corner = ART_CENTRE - Vec2{RIM_SIZE, RIM_SIZE} * 0.5f;
    if (auto rim = picture(RIM_PATH)) canvas.draw_texture_rect(rim, {rim_corner, {RIM_SIZE, RIM_SIZE}});
    canvas.draw_arc(ART_CENTRE, RADIUS, 0, static_cast<float>(TAU), VarendaliTheme::TRIM_BRIGHT, RING_WIDTH);
    {
        Canvas::TransformScope hub(canvas, engine::Transform2D::translation(ART_CENTRE));
        draw_hub(canvas);
    }
    // The corner comes to (260, 4), and the picture ends at 4 + 174 = 178. The segments begin at
    // 354 - 196 = 158, so the pointer's picture reaches 20 units over them.
    const Vec2 pointer_corner{ART_CENTRE.x - POINTER_SIZE.x / 2, ART_CENTRE.y - POINTER_TOP};
    if (auto pointer = picture(POINTER_PATH)) canvas.draw_texture_rect(pointer, {pointer_corner, POINTER_SIZE});
}

}  // namespace varendali
