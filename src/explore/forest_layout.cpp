/*
 * Generates a forest's floor plan from a seed and answers where a body can stand in it. One random
 * generator passes through four steps in fixed order: rim trees, inner trees, rocks, then
 * undergrowth. Trees and rocks that can block the way are also recorded as discs in obstacles,
 * which later steps read to keep their distance and is_walkable tests afterwards. The same seed
 * repeats the layout, but adding or moving a draw changes what is generated after it.
 */
#include "explore/forest_layout.h"

#include <cmath>
#include <numbers>

#include "engine/core/rng.h"

namespace varendali {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

float uniform(engine::Rng& rng, double low, double high) { return static_cast<float>(rng.randf_range(low, high)); }

// A spot spread evenly over the area of the ring from `inner` to `outer`.
Vec2 ring_spot(engine::Rng& rng, float inner, float outer) {
    const float angle = uniform(rng, 0, TAU);
    // Area grows with the square of the distance, so an even draw of the distance itself would
    // crowd spots toward the inner edge. Between 3 and 9 the draw runs from 9 to 81, and its
    // middle, 45, gives 6.7 instead of 6.
    const float distance = std::sqrt(uniform(rng, inner * inner, outer * outer));
    return Vec2{std::cos(angle), std::sin(angle)} * distance;
}

}  // namespace

ForestLayout ForestLayout::generate(std::uint64_t seed) {
    engine::Rng rng(seed);
    ForestLayout layout;
    layout.lay_ring(rng);
    layout.lay_inner_trees(rng);
    layout.lay_rocks(rng);
    layout.lay_undergrowth(rng);
    return layout;
}

Vec2 ForestLayout::path_point(int step) {
    const float s = static_cast<float>(step);
    // Dividing by PATH_STEPS - 1 puts step 0 and the last step exactly on opposite rims, while x
    // sways up to 0.8 either way.
    return {0.8f * std::sin(0.6f * s), -RADIUS + s * (2 * RADIUS) / static_cast<float>(PATH_STEPS - 1)};
}

// The body radius widens each obstacle but not the rim, so a centre point may stand right on the
// rim.
bool ForestLayout::is_walkable(Vec2 point, float body) const {
    if (point.length_squared() > RADIUS * RADIUS) return false;
    for (const Disc& disc : obstacles) {
        const float reach = disc.radius + body;
        if ((point - disc.centre).length_squared() < reach * reach) return false;
    }
    return true;
}

// Tries circles of growing radius around the wanted point, so the first hit is on the nearest
// circle that has one.
Vec2 ForestLayout::free_spot_near(Vec2 wanted, float body) const {
    if (is_walkable(wanted, body)) return wanted;
    for (int ring = 1; ring <= SEARCH_RINGS; ++ring) {
        for (int d = 0; d < SEARCH_DIRECTIONS; ++d) {
            const float angle = static_cast<float>(d) * TAU / SEARCH_DIRECTIONS;
            const Vec2 spot =
                wanted + Vec2{std::cos(angle), std::sin(angle)} * (SEARCH_STEP * static_cast<float>(ring));
            if (is_walkable(spot, body)) return spot;
        }
    }
    // The last resort is the centre, returned without a test. Inner trees are laid at least 4
    // units from it and rocks at least 3.
    return {};
}

bool ForestLayout::clear_of_obstacles(Vec2 point, float gap) const {
    for (const Disc& disc : obstacles)
        if (point.distance_to(disc.centre) < disc.radius + gap) return false;
    return true;
}

// Adds the tree only; the caller records its obstacle.
void ForestLayout::plant(engine::Rng& rng, Vec2 at, float size, bool ring) {
    Tree tree;
    tree.at = at;
    tree.size = size;
    tree.ring = ring;
    tree.turn = {uniform(rng, -0.05, 0.05), uniform(rng, 0, TAU), uniform(rng, -0.05, 0.05)};
    tree.colour = static_cast<int>(rng.next_u64() % LEAF_COLOUR_COUNT);
    trees.push_back(tree);
}

void ForestLayout::lay_ring(engine::Rng& rng) {
    for (int i = 0; i < RING_TREES; ++i) {
        const float angle = TAU * static_cast<float>(i) / RING_TREES + uniform(rng, -0.04, 0.04);
        const float u = uniform(rng, 0, 1);
        // The power draws trees toward the clearing: a u of 0.5 lands about a third of the way
        // out.
        const float distance = TREELINE + std::pow(u, 1.6f) * (FOREST_EDGE - TREELINE);
        const float size = uniform(rng, 0.9, 1.5);
        // A sine above 0.97 means within about 14 degrees of the z axis, where the path meets the
        // rim. Near trees are dropped there to keep the gap open.
        if (std::abs(std::sin(angle)) > 0.97f && distance < PATH_GAP_REACH) continue;
        const Vec2 at = Vec2{std::cos(angle), std::sin(angle)} * distance;
        plant(rng, at, size, true);
        ++ring_tree_count;
        if (distance < RING_OBSTACLE_REACH) obstacles.push_back({at, RING_TREE_RADIUS});
    }
}

void ForestLayout::lay_inner_trees(engine::Rng& rng) {
    // The limit on tries ends the loop with fewer trees when no room is left.
    for (int attempt = 0; attempt < INNER_TREE_TRIES && inner_tree_count < INNER_TREES; ++attempt) {
        const Vec2 spot = ring_spot(rng, 4.0f, RADIUS - 1.5f);
        if (std::abs(spot.x) < INNER_CORRIDOR || !clear_of_obstacles(spot, 3.0f)) continue;
        plant(rng, spot, uniform(rng, 0.8, 1.1), false);
        ++inner_tree_count;
        obstacles.push_back({spot, INNER_TREE_RADIUS});
    }
}

void ForestLayout::lay_rocks(engine::Rng& rng) {
    // Every attempt that fits becomes a rock, so ROCK_TRIES is also the upper limit.
    for (int attempt = 0; attempt < ROCK_TRIES; ++attempt) {
        const Vec2 spot = ring_spot(rng, 3.0f, RADIUS);
        if (std::abs(spot.x) < ROCK_CORRIDOR || !clear_of_obstacles(spot, 1.8f)) continue;
        Rock rock;
        rock.at = spot;
        rock.size = uniform(rng, 0.35, 0.8);
        rock.tilt = uniform(rng, -0.3, 0.3);
        rock.turn = uniform(rng, 0, 1);
        rock.height_scale = uniform(rng, 0.55, 0.8);
        rock.depth_scale = uniform(rng, 0.8, 1.2);
        rocks.push_back(rock);
        obstacles.push_back({spot, 0.9f * rock.size});
    }
}

void ForestLayout::lay_undergrowth(engine::Rng& rng) {
    for (int i = 0; i < BUSHES; ++i) {
        const Vec2 spot = ring_spot(rng, 1.0f, TREELINE + 4.0f);
        // Sizes are drawn before the skip, so a dropped bush uses up as many draws as a planted
        // one.
        const float width = uniform(rng, 0.25, 0.5);
        const float height = uniform(rng, 0.35, 0.7);
        // Bushes keep off the path inside the clearing.
        if (std::abs(spot.x) < BUSH_CORRIDOR && spot.length() < RADIUS) continue;
        bushes.push_back({spot, width, height, i});
    }
    for (int i = 0; i < FLOWERS; ++i) flowers.push_back(ring_spot(rng, 1.5f, RADIUS));
    for (int i = 0; i < FIREFLIES; ++i) {
        const Vec2 spot = ring_spot(rng, 2.0f, TREELINE + 2.0f);
        fireflies.push_back({spot.x, uniform(rng, 0.6, 2.4), spot.y});
    }
}

}  // namespace varendali
