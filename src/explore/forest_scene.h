#pragma once
// ForestScene is the 3D forest clearing of an exploration: sun, fill light
// and haze, a noise-coloured meadow, the winding path with its border
// stones and lanterns, the ring of trees and the few trees and rocks inside
// it, undergrowth and drifting fireflies. Where everything stands comes
// from its ForestLayout, made from the seed given to `build`; the walkable
// ground is the layout's.
//
// How it fits in: the exploration overlay puts one into a fresh View3D for
// each run (it sets the view's environment) and frees it with the view at
// the end. Trees are drawn as one instanced mesh per leaf colour (at most
// five draws), and the tree meshes, the ground's picture and the flat and
// glowing materials are made once for the run of the app and shared by
// every scene; they register with RenderCaches, which lets them go before
// the renderer shuts down.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/three/node_3d.h"
#include "explore/forest_layout.h"

namespace engine {
class Mesh;
class MultiMesh;
class View3D;
struct Material;
}  // namespace engine

namespace varendali {

class ForestScene : public engine::Node3D {
public:
    using Color = engine::Color;

    static constexpr float RADIUS = ForestLayout::RADIUS;
    static constexpr float TREELINE = ForestLayout::TREELINE;
    static constexpr float FOREST_EDGE = ForestLayout::FOREST_EDGE;
    static constexpr Color GROUND = Color::rgb8(0x36, 0x5f, 0x35);
    static constexpr Color GROUND_DARK = Color::rgb8(0x18, 0x3d, 0x30);
    static constexpr Color PATH = Color::rgb8(0x97, 0x73, 0x4c);
    static constexpr Color LEAF_COLOURS[5] = {Color::rgb8(0x12, 0x53, 0x39), Color::rgb8(0x28, 0x63, 0x38),
                                              Color::rgb8(0x0c, 0x42, 0x3a), Color::rgb8(0x3a, 0x70, 0x40),
                                              Color::rgb8(0x1e, 0x60, 0x47)};
    static constexpr Color ROCK = Color::rgb8(0x5d, 0x5f, 0x58);
    static constexpr Color HAZE = Color::rgb8(0x29, 0x48, 0x3f);
    static constexpr Color FLOWERS[4] = {Color::rgb8(0xe8, 0xc0, 0x4a), Color::rgb8(0xd8, 0x59, 0x4c),
                                         Color::rgb8(0xf2, 0xef, 0xe4), Color::rgb8(0xb8, 0x8a, 0xd8)};
    static constexpr int LANTERNS = 8;

    ForestScene();
    ~ForestScene() override;

    // Lays the clearing out from the seed and makes everything in it (once).
    void build(std::uint64_t seed);
    // The light and air of the glade, for the view the scene stands in.
    static void dress_view(engine::View3D& view);

    bool is_walkable(engine::Vec2 point, float body) const { return _layout.is_walkable(point, body); }
    engine::Vec2 free_spot_near(engine::Vec2 wanted, float body) const { return _layout.free_spot_near(wanted, body); }
    const ForestLayout& layout() const { return _layout; }
    const std::vector<ForestLayout::Disc>& obstacles() const { return _layout.obstacles; }
    // The instanced tree meshes made for this scene (one per leaf colour present).
    int tree_groups() const { return _tree_groups; }

    // Shared materials: plain with a roughness, and glowing in a colour at an energy.
    static std::shared_ptr<engine::Material> _flat(Color colour, float roughness);
    static std::shared_ptr<engine::Material> _glow(Color colour, float energy);
    // Lets the shared tree meshes, ground picture and materials go (the app's end, tests).
    static void release_caches();

protected:
    void _process(double delta) override;

private:
    void make_lights();
    void make_ground();
    void make_path();
    void make_trees();
    void make_rocks();
    void make_undergrowth();
    void make_fireflies();
    void make_lanterns();
    void place_fireflies();
    static const std::shared_ptr<engine::Mesh>& tree_mesh(int colour);

    ForestLayout _layout;
    std::shared_ptr<engine::MultiMesh> _fireflies;
    double _clock = 0;
    int _tree_groups = 0;
    bool _built = false;
};

}  // namespace varendali
