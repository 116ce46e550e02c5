#pragma once
// WheelView draws the prize wheel, one segment per slot of the wheel's
// table sized by its weight, and turns it so that a chosen slot stops under
// the pointer at the top. The prize wheel screen joins it to the rules.
//
// How it fits in: the segments, their marks and amounts are drawn once by a
// child face that only turns (its transform changes, its drawing is kept),
// between the view's own shadow and wood disc below and a cover above that
// holds the rim, the hub and the pointer. A spin therefore costs no redraw
// per frame. The geometry is plain static functions, so it is tested
// without drawing.
//
// States: idle or spinning. `spin_to` while spinning is ignored; `landed`
// is announced once per spin. The spin is a tween bound to the view: when
// the view goes, the spin stops and announces nothing. The angle is never
// reset, so each spin starts where the last one stopped.
//
// The rim and pointer pictures are required content: a missing one draws
// nothing, with one warning for the run.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/signal.h"
#include "engine/render/transform2d.h"
#include "engine/ui/control.h"

namespace engine {
class DrawControl;
class Tween;
class Texture;
}  // namespace engine

namespace varendali {

class WheelFace;

class WheelView : public engine::Control {
public:
    using Color = engine::Color;
    using Vec2 = engine::Vec2;

    static constexpr float RADIUS = 196;
    static constexpr double SPIN_SECONDS = 3.1;
    static constexpr int FULL_TURNS = 4;
    // The frame the wheel is drawn in, in art units, and the wheel's centre in it.
    static constexpr Vec2 ART_SIZE{620, 660};
    static constexpr Vec2 ART_CENTRE{310, 354};
    static constexpr Vec2 MINIMUM_SIZE{440, 360};
    static constexpr const char* RIM_PATH = "assets/ui/spin_rim.png";
    static constexpr const char* POINTER_PATH = "assets/ui/spin_pointer.png";
    static constexpr float RIM_SIZE = 584;
    static constexpr Vec2 POINTER_SIZE{100, 174};
    // The pointer's top edge lies this far above the wheel's centre.
    static constexpr float POINTER_TOP = 350;
    static constexpr float SHADOW_RADIUS = 293;
    static constexpr float SHADOW_DROP = 9;
    static constexpr float WOOD_RADIUS = 210;
    // Segments narrower than this (radians) show an upright mark near the rim.
    static constexpr double NARROW_SPAN = 0.4;
    // Below this a wide segment's amount sits nearer the centre.
    static constexpr double MEDIUM_SPAN = 0.7;
    // By prize kind: coins, diamonds, item, skin.
    static constexpr std::array<Color, 4> SEGMENT_COLORS = {
        Color::rgb8(0xa5, 0x64, 0x20),
        Color::rgb8(0x16, 0x53, 0x6b),
        Color::rgb8(0x28, 0x57, 0x40),
        Color::rgb8(0x63, 0x3b, 0x81),
    };
    // Slot 1 alone, so the two coin segments differ.
    static constexpr Color SECOND_COIN_COLOR = Color::rgb8(0x79, 0x45, 0x1d);
    static constexpr int AMOUNT_SIZE = 22;
    static constexpr int AMOUNT_OUTLINE = 5;

    WheelView();
    ~WheelView() override;

    // Turns the wheel so that the slot stops under the pointer, then
    // announces `landed`; ignored while spinning.
    void spin_to(std::int64_t index);
    bool is_spinning() const { return _spinning; }
    // Ends a running spin at once, as if its time had passed (tools and
    // tests that show the wheel at rest).
    void finish_spin_now();
    double angle() const { return _angle; }
    std::int64_t last_tick() const { return _last_tick; }
    // How many tick sounds the wheel has played since it was made.
    std::int64_t ticks_played() const { return _ticks_played; }
    engine::Sink<>& landed() { return _landed; }

    // --- geometry (angles in radians, turning clockwise on screen) ---------------
    // The angle a slot spans: 2 pi times its weight over the total; 0 outside the table.
    static double span(std::int64_t index);
    // Where a slot starts, from the wheel's own angle.
    static double start_offset(std::int64_t index);
    // The middle of a slot from the wheel's own angle; 0 outside the table.
    static double centre_angle(std::int64_t index);
    // The wheel angle that puts the slot's middle straight up.
    static double target_angle(std::int64_t index);
    // Where a spin from `current` ends: 4 to 5 turns further anticlockwise,
    // with the slot's middle straight up.
    static double destination(double current, std::int64_t index);
    // Ticks fall every sixth of a turn, whatever the segment sizes.
    static std::int64_t tick_index(double angle);
    static Color segment_colour(std::int64_t index);
    // The art frame fitted to a view of `size`: art units to view units.
    static engine::Transform2D art_transform(Vec2 size);

    // The rim or pointer picture; nullptr while it is missing (warned once).
    static std::shared_ptr<engine::Texture> picture(const char* path);
    // Forgets the loaded pictures and the warnings given (tests).
    static void reset_for_tests();

protected:
    Vec2 _get_minimum_size() const override { return MINIMUM_SIZE; }
    void _size_changed() override;
    void _draw(engine::Canvas& canvas) override;

private:
    void turn_to(double angle);
    void finish_spin();
    void place_face();
    static void draw_cover(engine::Canvas& canvas, Vec2 size);

    engine::Weak<WheelFace> _face;
    engine::Weak<engine::DrawControl> _cover;
    engine::Weak<engine::Tween> _tween;
    double _angle = 0;
    double _spin_from = 0;
    double _spin_to = 0;
    bool _spinning = false;
    std::int64_t _last_tick = 0;
    std::int64_t _ticks_played = 0;
    engine::Signal<> _landed;
};

}  // namespace varendali
