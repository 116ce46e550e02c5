/*
 * Checks the emblem's vertical colour ramp on its own, then the full drawing of one emblem 100
 * high, whose layers are picked out of the recording by command kind and order. Shapes are given
 * as fractions of a width of 74 and a height of 100.
 */
#include "ui/gunungan_emblem.h"

#include "art_fixture.h"
#include "engine/render/recording_canvas.h"

namespace {

using engine::CanvasCommand;
using engine::Color;
using engine::Vec2;
using varendali::GununganEmblem;
using Kind = CanvasCommand::Kind;

class Emblems : public ui_art::KitTest {};

// Alpha is left out of the comparison; only red, green and blue must agree within 1e-4.
bool near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-4 && std::fabs(a.g - b.g) < 1e-4 && std::fabs(a.b - b.b) < 1e-4;
}

TEST_F(Emblems, TheBodyIsShadedGoldToRedToDarkByHeight) {
    struct Case {
        float v;
        Color expected;
    };
    // Two straight ramps meet at 0.55, so 0.275 lies halfway along the first one.
    const Case cases[] = {
        {0, GununganEmblem::TOP},
        {0.275f, GununganEmblem::TOP.lerp(GununganEmblem::MIDDLE, 0.5f)},
        {0.55f, GununganEmblem::MIDDLE},
        {1, GununganEmblem::BOTTOM},
    };
    for (const Case& c : cases) EXPECT_TRUE(near(GununganEmblem::shade(c.v), c.expected)) << c.v;
}

TEST_F(Emblems, HaloBodyEdgeAndContourFollowTheOutline) {
    auto& emblem = root().add<GununganEmblem>(100);
    settle();
    ASSERT_EQ(emblem.size(), (Vec2{74, 100}));
    const auto& drawn = emblem.drawn();
    auto halo = drawn.of_kind(Kind::POLYGON).at(0);
    EXPECT_EQ(halo->color, (Color{0, 0, 0, 0.45f}));
    // The halo is the outline scaled by 1.06 about 0.55 of the height, which puts its tip at -3.3,
    // just above the control.
    EXPECT_NEAR(halo->points[0].y, (0.55f - 0.55f * 1.06f) * 100, 1e-3);
    auto body = drawn.of_kind(Kind::COLORED_POLYGON).at(0);
    ASSERT_EQ(body->points.size(), 21u);
    EXPECT_EQ(body->points[3], (Vec2{0.83f * 74, 35}));
    EXPECT_TRUE(near(body->colors[10], GununganEmblem::BOTTOM));
    auto lines = drawn.of_kind(Kind::POLYLINE);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->closed);
    EXPECT_EQ(lines[0]->width, 2.5f);
    EXPECT_EQ(lines[1]->points.size(), 15u) << "the inner contour leaves out the foot";
    // The inner contour is scaled by 0.82 about the middle, so its tip is at 9.
    EXPECT_NEAR(lines[1]->points[0].y, (0.5f - 0.5f * 0.82f) * 100, 1e-3);
    // Six branches, each ending in a bud; the crown; the gate.
    EXPECT_EQ(drawn.of_kind(Kind::POLYLINE).size(), 2u + 6u);
    EXPECT_EQ(drawn.of_kind(Kind::CIRCLE).size(), 7u);
    // The gate runs from 0.4 to 0.6 of the width and is therefore centred.
    EXPECT_EQ(drawn.of_kind(Kind::RECT).at(0)->rect, (engine::Rect2{{0.4f * 74, 70}, {0.2f * 74, 20}}));
}

}  // namespace
