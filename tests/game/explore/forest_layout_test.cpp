#include "explore/forest_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varendali {
namespace {

using engine::Vec2;

ForestLayout with_obstacle(Vec2 centre, float radius) {
    ForestLayout layout;
    layout.obstacles.push_back({centre, radius});
    return layout;
}

TEST(ForestLayout, WalkableUpToTheRimAndUpToAnObstaclesReach) {
    const ForestLayout layout = with_obstacle({5, 0}, 1.0f);
    struct Case {
        Vec2 point;
        float body;
        bool walkable;
    };
    const Case cases[] = {
        {{0, 0}, 0.35f, true},     {{0, -11}, 0, true},  // exactly on the rim
        {{0, -11.01f}, 0, false},                        // just beyond it
        {{-11, 0}, 0.35f, true},                         // the rim counts the centre, not the body
        {{3.5f, 0}, 0.5f, true},                         // exactly the obstacle's radius plus the body away
        {{3.55f, 0}, 0.5f, false},                       // a little nearer
        {{5, 1.5f}, 0.5f, true},   {{5, 1.49f}, 0.5f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.is_walkable(c.point, c.body), c.walkable)
            << c.point.x << ", " << c.point.y << " body " << c.body;
}

TEST(ForestLayout, FreeSpotIsTheWantedPointItselfWhenWalkable) {
    const ForestLayout layout = with_obstacle({5, 0}, 1.0f);
    const Vec2 spot = layout.free_spot_near({2, 3}, 0.6f);
    EXPECT_FLOAT_EQ(spot.x, 2);
    EXPECT_FLOAT_EQ(spot.y, 3);
}

TEST(ForestLayout, FreeSpotSearchesRingsOutwardAndFallsBackToTheCentre) {
    // Blocked at the wanted point: the first ring point at 0 degrees is 0.5 further right.
    const ForestLayout near = with_obstacle({5, 0}, 0.3f);
    const Vec2 right = near.free_spot_near({5, 0}, 0.1f);
    EXPECT_NEAR(right.x, 5.5f, 1e-4f);
    EXPECT_NEAR(right.y, 0, 1e-4f);
    // A disc so large that every ring point out to 5.5 away is blocked.
    const ForestLayout wide = with_obstacle({6, 0}, 5.6f);
    const Vec2 fallback = wide.free_spot_near({6, 0}, 0.0f);
    EXPECT_FLOAT_EQ(fallback.x, 0);
    EXPECT_FLOAT_EQ(fallback.y, 0);
    // Only the outermost ring is clear.
    const ForestLayout almost = with_obstacle({6, 0}, 5.4f);
    const Vec2 far = almost.free_spot_near({6, 0}, 0.0f);
    EXPECT_NEAR(far.distance_to({6, 0}), 5.5f, 1e-3f);
    EXPECT_TRUE(almost.is_walkable(far, 0));
}

TEST(ForestLayout, TheSameSeedLaysTheSameClearing) {
    const ForestLayout a = ForestLayout::generate(77);
    const ForestLayout b = ForestLayout::generate(77);
    const ForestLayout c = ForestLayout::generate(78);
    ASSERT_EQ(a.obstacles.size(), b.obstacles.size());
    for (std::size_t i = 0; i < a.obstacles.size(); ++i) {
        EXPECT_EQ(a.obstacles[i].centre.x, b.obstacles[i].centre.x);
        EXPECT_EQ(a.obstacles[i].radius, b.obstacles[i].radius);
    }
    ASSERT_EQ(a.trees.size(), b.trees.size());
    for (std::size_t i = 0; i < a.trees.size(); ++i) EXPECT_EQ(a.trees[i].colour, b.trees[i].colour);
    EXPECT_NE(a.trees.front().at.x, c.trees.front().at.x);
}

// Every invariant the walk and the looks rely on, over many seeds.
TEST(ForestLayout, EverySeedKeepsThePathOpenAndTheCountsInBounds) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const ForestLayout f = ForestLayout::generate(seed);
        SCOPED_TRACE(seed);
        EXPECT_LE(f.ring_tree_count, ForestLayout::RING_TREES);
        EXPECT_GE(f.ring_tree_count, 110);
        EXPECT_LE(f.inner_tree_count, ForestLayout::INNER_TREES);
        EXPECT_LE(f.rocks.size(), static_cast<std::size_t>(ForestLayout::ROCK_TRIES));
        EXPECT_EQ(f.trees.size(), static_cast<std::size_t>(f.ring_tree_count + f.inner_tree_count));
        EXPECT_LE(f.bushes.size(), static_cast<std::size_t>(ForestLayout::BUSHES));
        EXPECT_EQ(f.flowers.size(), static_cast<std::size_t>(ForestLayout::FLOWERS));
        EXPECT_EQ(f.fireflies.size(), static_cast<std::size_t>(ForestLayout::FIREFLIES));
        for (const ForestLayout::Tree& t : f.trees) {
            const float d = t.at.length();
            EXPECT_GE(t.colour, 0);
            EXPECT_LT(t.colour, ForestLayout::LEAF_COLOUR_COUNT);
            if (t.ring) {
                EXPECT_GE(d, ForestLayout::TREELINE - 0.01f);
                EXPECT_LE(d, ForestLayout::FOREST_EDGE + 0.01f);
                // The path's two ends stay open.
                if (d < ForestLayout::PATH_GAP_REACH) {
                    EXPECT_LE(std::abs(t.at.y / d), 0.97f + 1e-4f);
                }
                EXPECT_GE(t.size, 0.9f);
                EXPECT_LE(t.size, 1.5f);
            } else {
                EXPECT_GE(std::abs(t.at.x), ForestLayout::INNER_CORRIDOR);
                EXPECT_GE(d, 4.0f - 0.01f);
                EXPECT_LE(d, ForestLayout::RADIUS - 1.5f + 0.01f);
            }
        }
        for (const ForestLayout::Rock& r : f.rocks) {
            EXPECT_GE(std::abs(r.at.x), ForestLayout::ROCK_CORRIDOR);
            EXPECT_GE(r.size, 0.35f);
            EXPECT_LE(r.size, 0.8f);
        }
        for (const ForestLayout::Bush& b : f.bushes)
            if (b.at.length() < ForestLayout::RADIUS) {
                EXPECT_GE(std::abs(b.at.x), ForestLayout::BUSH_CORRIDOR);
            }
        for (const ForestLayout::Disc& o : f.obstacles) {
            // Obstacles are trees (0.7, 0.65) or rocks (0.9 of 0.35 to 0.8); ring trees beyond 14 are not obstacles.
            EXPECT_GT(o.radius, 0.3f);
            EXPECT_LE(o.radius, 0.72f + 0.01f);
            EXPECT_LT(o.centre.length(), ForestLayout::RING_OBSTACLE_REACH);
        }
        // The whole path's centre line is walkable for the hero, rim ends aside.
        for (int s = 1; s < ForestLayout::PATH_STEPS - 1; ++s)
            EXPECT_TRUE(f.is_walkable(ForestLayout::path_point(s), 0.35f)) << "path step " << s;
        // Where the hero starts and the creature waits.
        EXPECT_TRUE(f.is_walkable({0, 8}, 0.35f));
        EXPECT_TRUE(f.is_walkable(f.free_spot_near({0, -8.5f}, 0.8f), 0.8f));
    }
}

TEST(ForestLayout, ThePathCrossesTheClearingFromRimToRim) {
    EXPECT_FLOAT_EQ(ForestLayout::path_point(0).y, -11);
    EXPECT_FLOAT_EQ(ForestLayout::path_point(13).y, 11);
    EXPECT_NEAR(ForestLayout::path_point(13).x, 0.8f * std::sin(7.8f), 1e-5f);
}

}  // namespace
}  // namespace varendali
