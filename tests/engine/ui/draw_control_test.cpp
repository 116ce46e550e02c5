/*
 * Checks that a DrawControl runs the function it is handed with its own size, keeps the result for
 * later reads, and runs the function again after queue_redraw.
 */
#include "engine/ui/draw_control.h"

#include "engine/render/recording_canvas.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasCommand;
using engine::Vec2;

class DrawControls : public ui_testing::UiTest {};

TEST_F(DrawControls, ADrawControlDrawsWhatItIsHandedAtItsSize) {
    auto& drawing = root().add<engine::DrawControl>();
    drawing.set_size({30, 20});
    Vec2 seen;
    int runs = 0;
    drawing.set_draw_function([&](engine::Canvas& canvas, Vec2 size) {
        seen = size;
        ++runs;
        canvas.draw_circle(size * 0.5f, 5, {1, 0, 0, 1});
    });
    EXPECT_EQ(drawing.drawn().count(CanvasCommand::Kind::CIRCLE), 1u);
    EXPECT_EQ(seen, (Vec2{30, 20}));
    // Reading the drawing a second time must leave the run count at 1.
    drawing.drawn();
    EXPECT_EQ(runs, 1) << "it draws again only when asked";
    drawing.queue_redraw();
    drawing.drawn();
    EXPECT_EQ(runs, 2);
}

}  // namespace
