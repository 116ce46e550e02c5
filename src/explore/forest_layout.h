#pragma once
// ForestLayout is where everything of one forest clearing stands: the
// winding path, the ring of trees and the few trees and rocks inside it,
// the undergrowth and the fireflies' homes, and the walkable ground (a disc
// of radius RADIUS minus the obstacle discs of trees and rocks). It is a
// plain value made from a seed, so the same seed always lays out the same
// clearing; ForestScene turns it into meshes and the exploration walks on it.
//
// Ground points are (x, z) on the plane at height 0, held in a Vec2 as
// (x, y = z): x to the right of the screen, z toward the camera; the
// clearing's centre is (0, 0) and the path runs along z near x = 0.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Rng;
}

namespace varendali {

class ForestLayout {
public:
    static constexpr float RADIUS = 11.0f;
    static constexpr float TREELINE = 12.5f;
    static constexpr float FOREST_EDGE = 30.0f;
    static constexpr int RING_TREES = 130;
    static constexpr int INNER_TREES = 5;
    static constexpr int INNER_TREE_TRIES = 60;
    static constexpr int ROCK_TRIES = 7;
    static constexpr int BUSHES = 40;
    static constexpr int FLOWERS = 30;
    static constexpr int FIREFLIES = 16;
    static constexpr int PATH_STEPS = 14;
    static constexpr int LEAF_COLOUR_COUNT = 5;
    // The ring leaves the path's two ends open: no tree this near where the path leaves.
    static constexpr float PATH_GAP_REACH = 15.5f;
    // Ring trees nearer than this block walking.
    static constexpr float RING_OBSTACLE_REACH = 14.0f;
    static constexpr float RING_TREE_RADIUS = 0.7f;
    static constexpr float INNER_TREE_RADIUS = 0.65f;
    static constexpr float INNER_CORRIDOR = 2.2f;
    static constexpr float ROCK_CORRIDOR = 1.8f;
    static constexpr float BUSH_CORRIDOR = 1.4f;
    // Rings and directions searched by free_spot_near.
    static constexpr int SEARCH_RINGS = 11;
    static constexpr int SEARCH_DIRECTIONS = 12;
    static constexpr float SEARCH_STEP = 0.5f;

    struct Disc {
        engine::Vec2 centre;
        float radius = 0;
    };
    struct Tree {
        engine::Vec2 at;
        float size = 1;
        engine::Vec3 turn;  // radians about the sideways, vertical and depth axes
        int colour = 0;     // index into the leaf colours
        bool ring = true;   // of the ring, else standing inside the clearing
    };
    struct Rock {
        engine::Vec2 at;
        float size = 0.5f;
        float tilt = 0;  // about the sideways axis
        float turn = 0;  // about the vertical axis
        float height_scale = 0.7f;
        float depth_scale = 1;
    };
    struct Bush {
        engine::Vec2 at;
        float width = 0.3f;
        float height = 0.5f;
        int number = 0;  // its place among all bushes tried: its colours are number + 0, 1, 2
    };

    // Lays a clearing out from a seed.
    static ForestLayout generate(std::uint64_t seed);

    // The path's centre line at step s (0 to PATH_STEPS).
    static engine::Vec2 path_point(int step);

    // Within RADIUS of the centre and at least an obstacle's radius plus
    // `body` from every obstacle's centre (both ends included).
    bool is_walkable(engine::Vec2 point, float body) const;
    // The point itself when walkable; else the first walkable point on the
    // rings 0.5, 1.0, ... 5.5 away, every 30 degrees from 0; else the centre.
    engine::Vec2 free_spot_near(engine::Vec2 wanted, float body) const;

    std::vector<Disc> obstacles;  // in the order they were made
    std::vector<Tree> trees;      // the ring's first, then the inner ones
    std::vector<Rock> rocks;
    std::vector<Bush> bushes;
    std::vector<engine::Vec2> flowers;    // flower i has flower colour i % 4
    std::vector<engine::Vec3> fireflies;  // home points, height included
    int ring_tree_count = 0;
    int inner_tree_count = 0;

private:
    bool clear_of_obstacles(engine::Vec2 point, float gap) const;
    void plant(engine::Rng& rng, engine::Vec2 at, float size, bool ring);
    void lay_ring(engine::Rng& rng);
    void lay_inner_trees(engine::Rng& rng);
    void lay_rocks(engine::Rng& rng);
    void lay_undergrowth(engine::Rng& rng);
};

}  // namespace varendali
