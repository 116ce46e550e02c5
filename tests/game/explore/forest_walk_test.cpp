/*
 * Tests the pure geometry of walking: stepping around obstacles, turning keys into a direction,
 * pulling a tap inside the rim and choosing what the action button aims at. Nothing here needs a
 * scene tree; layouts are built by hand with a few discs, and plain values go in and come out.
 * Directions are on the ground plane, with negative y leading up the path.
 */
#include "explore/forest_walk.h"

#include <gtest/gtest.h>

#include <cmath>

#include "explore/forest_layout.h"

namespace varendali {
namespace {

using engine::Vec2;
using Spot = ForestWalk::Spot;
using Kind = ForestWalk::Kind;

TEST(ForestWalk, AStepTurnsAsLittleAsItCanAroundAnObstacle) {
    ForestLayout layout;
    // The wish has length 2 but the step covers 1: only its direction counts, and the distance
    // comes from the last argument.
    EXPECT_NEAR(ForestWalk::step(layout, {0, 0}, {0, -2}, 1)->to.y, -1, 1e-5f);
    // A tree straight ahead blocks the turns by 0 and 0.5 either way; +1.0 comes before -1.0.
    layout.obstacles.push_back({{0, -1}, 0.5f});
    const auto turned = ForestWalk::step(layout, {0, 0}, {0, -1}, 1);
    ASSERT_TRUE(turned);
    // A turn of 0.5 would end 2 sin(0.25) = 0.495 from the tree's centre, inside its radius of
    // 0.5. A turn of 1.0 ends 0.959 away, which leaves room for the body.
    EXPECT_NEAR(std::atan2(turned->direction.y, turned->direction.x), std::atan2(-1.0f, 0.0f) + 1.0f, 1e-4f);
    EXPECT_TRUE(layout.is_walkable(turned->to, ForestWalk::BODY_RADIUS));
    // A stone at the end of every turn tried: no step.
    ForestLayout boxed;
    // Turning (0, -1) by an angle t gives (sin t, -cos t), so these discs sit exactly on the end
    // points of the unit steps.
    for (float turn : ForestWalk::TURNS) boxed.obstacles.push_back({{std::sin(turn), -std::cos(turn)}, 0.1f});
    EXPECT_FALSE(ForestWalk::step(boxed, {0, 0}, {0, -1}, 1));
    // The rim holds like a wall: a step outward turns along it.
    const auto rim = ForestWalk::step(ForestLayout{}, {0, 10.8f}, {0, 1}, 0.5f);
    ASSERT_TRUE(rim);
    EXPECT_LE(rim->to.length(), ForestLayout::RADIUS);
    // Straight out would be 10.8 + 0.5 = 11.3, beyond the rim at 11. A y below 0.9 proves that the
    // step turned by more than about 0.45 radians.
    EXPECT_LT(rim->direction.y, 0.9f);
}

TEST(ForestWalk, TheKeysSteerNoFasterOnADiagonal) {
    // Two keys at right angles would add up to a length of 1.41 if they were not normalised;
    // opposite keys cancel to zero.
    EXPECT_NEAR(ForestWalk::keyboard_steer(false, true, true, false).length(), 1, 1e-5f);
    EXPECT_EQ(ForestWalk::keyboard_steer(true, true, false, false).length(), 0);
    EXPECT_EQ(ForestWalk::keyboard_steer(false, false, false, true), (Vec2{0, 1}));
}

TEST(ForestWalk, ATapBeyondTheRimIsPulledInAlongItsDirection) {
    // The distance is 50, so the point shrinks by 11/50 to (6.6, 8.8) and keeps its ratio of 0.75.
    const Vec2 in = ForestWalk::inside_rim({30, 40});
    EXPECT_NEAR(in.length(), ForestLayout::RADIUS, 1e-4f);
    EXPECT_NEAR(in.x / in.y, 0.75f, 1e-5f);
    EXPECT_EQ(ForestWalk::inside_rim({3, 4}), (Vec2{3, 4}));
}

TEST(ForestWalk, TheActionPrefersChestsThenTheTravellerThenTheCreature) {
    const Vec2 hero{0, 0};
    struct Case {
        const char* what;
        Spot chests[2];
        Spot traveller;
        Spot creature;
        Kind kind;
        int chest;
    };
    // A spot's flag says whether it can be a target, and an empty spot cannot. The chest index is
    // -1 unless a chest is chosen. The near misses pin the reach: a chest at 2.2 counts, a
    // traveller at 2.31 does not, and the creature counts at 3.19 but not at 3.21.
    const Case cases[] = {
        {"nothing near", {{{5, 0}, true}, {{0, 5}, true}}, {{4, 0}, true}, {{0, 4}, true}, Kind::NONE, -1},
        {"the nearer chest", {{{2, 0}, true}, {{0, 1}, true}}, {}, {}, Kind::CHEST, 1},
        {"equally near: the earlier", {{{1, 0}, true}, {{0, 1}, true}}, {}, {}, Kind::CHEST, 0},
        {"an opened chest is no target", {{{1, 0}, false}, {}}, {}, {{0, 3}, true}, Kind::CREATURE, -1},
        {"the traveller when nearer", {{{2, 0}, true}, {}}, {{1, 0}, true}, {}, Kind::TRAVELLER, -1},
        {"a chest as near as the traveller wins", {{{1, 0}, true}, {}}, {{0, 1}, true}, {}, Kind::CHEST, 0},
        {"the creature only when nothing else", {{{2.2f, 0}, true}, {}}, {}, {{0, 1}, true}, Kind::CHEST, 0},
        {"the creature's longer reach", {}, {{2.31f, 0}, true}, {{0, 3.19f}, true}, Kind::CREATURE, -1},
        {"beyond it", {}, {}, {{0, 3.21f}, true}, Kind::NONE, -1},
    };
    for (const Case& c : cases) {
        const ForestWalk::Target t = ForestWalk::action_target(hero, c.chests, c.traveller, c.creature);
        EXPECT_EQ(t.kind, c.kind) << c.what;
        EXPECT_EQ(t.chest, c.chest) << c.what;
    }
}

}  // namespace
}  // namespace varendali
