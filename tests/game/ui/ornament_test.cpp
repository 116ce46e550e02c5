/*
 * Checks the line and the diamond that the ornament draws, by reading back the recorded drawing
 * commands for both directions.
 */
#include "ui/ornament.h"

#include "art_fixture.h"
#include "engine/render/recording_canvas.h"

namespace {

using engine::CanvasCommand;
using engine::Vec2;
using varendali::Ornament;
using varendali::VarendaliTheme;

class Ornaments : public ui_art::KitTest {};

TEST_F(Ornaments, TheTipPointsAtTheTaglineFromEitherSide) {
    struct Case {
        bool flipped;
        Vec2 line_from, line_to, diamond_centre;
    };
    // 48 wide, 20 high: the line stops 10 short of the tip, the diamond sits 5 from it.
    const Case cases[] = {
        {false, {0, 10}, {38, 10}, {43, 10}},
        {true, {48, 10}, {10, 10}, {5, 10}},
    };
    for (const Case& c : cases) {
        auto& ornament = root().add<Ornament>(c.flipped);
        ornament.set_size({48, 20});
        settle();
        auto line = ornament.drawn().of_kind(CanvasCommand::Kind::LINE).at(0);
        EXPECT_EQ(line->points[0], c.line_from);
        EXPECT_EQ(line->points[1], c.line_to);
        EXPECT_EQ(line->color, VarendaliTheme::TRIM);
        EXPECT_EQ(line->width, 2);
        auto diamond = ornament.drawn().of_kind(CanvasCommand::Kind::POLYGON).at(0);
        Vec2 centre;
        // The diamond has four corners, so a quarter of each adds up to their mean.
        for (Vec2 p : diamond->points) centre += p * 0.25f;
        EXPECT_NEAR(centre.x, c.diamond_centre.x, 1e-4);
        EXPECT_NEAR(centre.y, c.diamond_centre.y, 1e-4);
        // The first corner is the top one, 0.22 of the height above the middle: 10 - 4.4 = 5.6.
        EXPECT_NEAR(diamond->points[0].y, 10 - 0.22f * 20, 1e-4);
        EXPECT_EQ(diamond->color, VarendaliTheme::TRIM_BRIGHT);
        ornament.queue_free();
        // The freed ornament leaves with the next frame, before the next case adds its own.
        advance(0.016);
    }
}

}  // namespace
