/*
 * Checks the prize wheel in two layers: the static geometry that turns slot weights into angles,
 * and the live view that spins, ticks and lands. The geometry tests need no scene, while the
 * others add a view to the root and move time forward with advance(). A spin takes its end angle
 * from destination(), which also serves as the start of the next spin. Pictures and their warnings
 * are kept beyond a single view, so the fixture clears them around each test.
 */
#include "ui/wheel_view.h"

#include <cmath>

#include "art_fixture.h"
#include "core/spin_wheel.h"
#include "engine/render/recording_canvas.h"
#include "support/log_capture.h"
#include "ui/wheel_face.h"

namespace {

using engine::CanvasCommand;
using varendali::SpinWheel;
using varendali::WheelView;

constexpr double TAU = engine::TAU;

// The angle between two directions, folded into -pi..pi.
double folded(double angle) { return std::remainder(angle, TAU); }

class Wheel : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        WheelView::reset_for_tests();
    }
    void TearDown() override {
        // Cleared before the base fixture is taken down, in the reverse order of SetUp, so nothing
        // remembered here reaches a later test.
        WheelView::reset_for_tests();
        KitTest::TearDown();
    }
};

TEST(WheelGeometry, SegmentsFollowTheWeightsAndCentresSitMidway) {
    // These centres follow from weights of 44, 24, 14, 10, 5 and 3 out of 100. Slot 1, for
    // example, starts at 0.44 and spans 0.24, so its middle is at 0.44 + 0.12 = 0.56.
    const double expected_centres[] = {0.22, 0.56, 0.75, 0.87, 0.945, 0.985};  // of a turn
    double total = 0;
    for (std::int64_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(WheelView::span(i), TAU * static_cast<double>(SpinWheel::TABLE[i].weight) / 100, 1e-12) << i;
        EXPECT_NEAR(WheelView::start_offset(i), total, 1e-12) << i;
        EXPECT_NEAR(WheelView::centre_angle(i), TAU * expected_centres[i], 1e-12) << i;
        total += WheelView::span(i);
    }
    EXPECT_NEAR(total, TAU, 1e-12);
    for (std::int64_t outside : {-1, 6, 99}) {
        EXPECT_EQ(WheelView::centre_angle(outside), 0) << outside;
        EXPECT_EQ(WheelView::span(outside), 0) << outside;
    }
}

TEST(WheelGeometry, OnlyTheTwoSmallestSegmentsAreNarrowAndTheDiamondsMedium) {
    // The narrow limit must fall between the 5% and 10% slots, and the medium limit below between
    // the 10% and 14% ones. A change of weights can move a slot across either limit.
    for (std::int64_t i = 0; i < 6; ++i) EXPECT_EQ(WheelView::span(i) < WheelView::NARROW_SPAN, i >= 4) << i;
    EXPECT_LT(WheelView::span(3), WheelView::MEDIUM_SPAN);
    EXPECT_GT(WheelView::span(2), WheelView::MEDIUM_SPAN);
}

TEST(WheelGeometry, EverySpinTurnsFourToFiveTimesBackwardsAndStopsTheSlotUnderThePointer) {
    for (double current : {0.0, 1.3, -7.9, -123.4, 40.0})
        for (std::int64_t index : {0, 1, 2, 3, 4, 5, -1, 6}) {
            // The wheel turns towards smaller angles. From 0 to slot 3, whose middle is at 0.87 of
            // a turn, the end is -4.12 turns: adding 0.87 and the quarter turn for "up" gives -3,
            // a whole number.
            const double end = WheelView::destination(current, index);
            const double turned = current - end;
            EXPECT_GE(turned, WheelView::FULL_TURNS * TAU - 1e-9) << current << " " << index;
            EXPECT_LT(turned, (WheelView::FULL_TURNS + 1) * TAU) << current << " " << index;
            // The slot's middle (or slot 0's starting edge outside the table) points up.
            EXPECT_NEAR(folded(end + WheelView::centre_angle(index) + engine::PI / 2), 0, 1e-9) << index;
        }
}

TEST(WheelGeometry, TicksFallSixTimesATurnWhateverTheSegments) {
    const double from = 0.4, to = WheelView::destination(from, 5);
    std::int64_t last = WheelView::tick_index(from), ticks = 0;
    // The spin covers less than five turns, so 20,000 steps are far finer than the sixth of a turn
    // between ticks and none can be jumped over.
    constexpr int STEPS = 20000;
    for (int s = 1; s <= STEPS; ++s) {
        const std::int64_t tick = WheelView::tick_index(from + (to - from) * s / STEPS);
        if (tick != last) ++ticks;
        last = tick;
    }
    const double turns = (from - to) / TAU;
    EXPECT_NEAR(static_cast<double>(ticks), 6 * turns, 1.0);
    // The index rounds down, not towards zero. Otherwise the sixths on both sides of zero would
    // share index 0 and a tick would be lost there.
    EXPECT_EQ(WheelView::tick_index(-1e-9), -1);
    EXPECT_EQ(WheelView::tick_index(TAU / 6), 1);
}

TEST(WheelGeometry, TheTwoCoinSegmentsDifferAndColoursFollowThePrize) {
    EXPECT_EQ(WheelView::segment_colour(0), WheelView::SEGMENT_COLORS[0]);
    EXPECT_EQ(WheelView::segment_colour(1), WheelView::SECOND_COIN_COLOR);
    EXPECT_EQ(WheelView::segment_colour(2), WheelView::SEGMENT_COLORS[2]);
    // Colours are looked up by prize, not by slot: slot 4 uses entry 1 and slot 5 entry 3. Slot 1
    // has its own colour so that it stands apart from slot 0, the other coin slot.
    EXPECT_EQ(WheelView::segment_colour(4), WheelView::SEGMENT_COLORS[1]);
    EXPECT_EQ(WheelView::segment_colour(5), WheelView::SEGMENT_COLORS[3]);
}

TEST(WheelGeometry, TheArtFrameFitsTheViewCentred) {
    const engine::Transform2D wide = WheelView::art_transform({1240, 660});
    EXPECT_NEAR(wide.xform(WheelView::ART_CENTRE).x, 620, 1e-3);
    EXPECT_NEAR(wide.xform({0, 660}).y, 660, 1e-3);
    // Width is the limit here: 310 gives a scale of 0.5, so the frame is 330 high and the 670 left
    // over is split evenly above and below.
    const engine::Transform2D tall = WheelView::art_transform({310, 1000});
    EXPECT_NEAR(tall.scale_factor(), 0.5f, 1e-6);
    EXPECT_NEAR(tall.xform({0, 0}).y, (1000 - 330) / 2.0f, 1e-3);
}

TEST_F(Wheel, ASpinLandsOnceTicksAsItTurnsAndIgnoresASecondRequest) {
    auto& view = root().add<WheelView>();
    view.set_size({620, 660});
    int landed = 0;
    view.landed().connect(view, [&] { ++landed; });
    view.spin_to(3);
    EXPECT_TRUE(view.is_spinning());
    const double first_destination = WheelView::destination(0, 3);
    advance(1.0);
    view.spin_to(0);  // ignored
    // Together with the second already passed, this outlasts the first spin. Had the second
    // request counted, the wheel would have stopped at slot 0's angle instead.
    advance(WheelView::SPIN_SECONDS);
    EXPECT_FALSE(view.is_spinning());
    EXPECT_EQ(landed, 1);
    EXPECT_DOUBLE_EQ(view.angle(), first_destination);
    // Slot 3 is 4.12 turns away, so about 24.7 ticks are due; the tolerance of 1 covers the part
    // of a sixth at the end.
    EXPECT_NEAR(static_cast<double>(view.ticks_played()), 6 * -first_destination / TAU, 1.0);
    EXPECT_EQ(view.last_tick(), WheelView::tick_index(first_destination));

    view.spin_to(5);  // the next spin starts where this one stopped
    advance(WheelView::SPIN_SECONDS + 0.5);
    EXPECT_EQ(landed, 2);
    EXPECT_DOUBLE_EQ(view.angle(), WheelView::destination(first_destination, 5));
}

TEST_F(Wheel, AViewFreedMidSpinStopsQuietly) {
    auto* view = &root().add<WheelView>();
    view->set_size({620, 660});
    int landed = 0;
    view->landed().connect(root(), [&] { ++landed; });
    view->spin_to(1);
    advance(0.5);
    view->queue_free();
    // Runs past the moment the spin would have ended, so a landing still pending after the view is
    // gone would be counted.
    advance(WheelView::SPIN_SECONDS + 1);
    EXPECT_EQ(landed, 0);
}

TEST_F(Wheel, TheViewIgnoresThePointerAndKeepsItsLeastSize) {
    auto& view = root().add<WheelView>();
    EXPECT_EQ(view.mouse_filter(), engine::Control::MouseFilter::IGNORE);
    EXPECT_EQ(view.combined_minimum_size(), WheelView::MINIMUM_SIZE);
}

TEST_F(Wheel, TheRimAndPointerShipAndAMissingOneDrawsNothingWithOneWarning) {
    EXPECT_TRUE(WheelView::picture(WheelView::RIM_PATH));
    EXPECT_TRUE(WheelView::picture(WheelView::POINTER_PATH));
    // Forgets the two pictures just found; otherwise the view would go on using them and the empty
    // assets would have no effect.
    WheelView::reset_for_tests();
    ui_art::ScopedAssets empty;
    testing_support::LogCapture log;
    auto& view = root().add<WheelView>();
    view.set_size({620, 660});
    settle();
    for (const auto& child : view.children()) {
        auto* item = dynamic_cast<engine::CanvasItem*>(child.get());
        if (!item) continue;
        for (const CanvasCommand* drawn : item->drawn().of_kind(CanvasCommand::Kind::TEXTURE_RECT))
            EXPECT_NE(drawn->texture, nullptr);
    }
    int wheel_warnings = 0;
    for (const auto& line : log.lines) wheel_warnings += line.message.find("Prize wheel picture") != std::string::npos;
    // One warning for the rim and one for the pointer, however often the view is drawn.
    EXPECT_EQ(wheel_warnings, 2);
    EXPECT_TRUE(log.contains("spin_rim.png"));
    EXPECT_TRUE(log.contains("spin_pointer.png"));
}

}  // namespace
