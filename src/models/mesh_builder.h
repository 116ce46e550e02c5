#pragma once
// MeshBuilder gathers vertex-coloured triangles for the game's procedural
// 3D objects (the toy figures' parts, the forest's ground, plants, stones
// and chests) and builds them into one mesh with one material.
//
// Every shape only appends: three vertices a triangle, each with its own
// position, normal and colour, no index list and no shared vertices. A
// stored triangle (a, b, c) has its face normal (c - a) x (b - a) on the
// side its vertex normals point to, the outside: seen from there the
// vertices run clockwise, the renderer's front face. Shapes are described
// in the builder's coordinates and placed by a Placement (see `at`).
//
// A builder is made empty and used by one caller; `build` may be called
// again after more shapes, each time over everything gathered.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/three/basis.h"

namespace engine {
class Mesh;
class MeshInstance3D;
struct Material;
}  // namespace engine

namespace varendali {

class MeshBuilder {
public:
    // Where a shape goes: a point p lands at basis * p + origin; directions
    // turn by the basis; normals by `normal_matrix` (its inverse transpose).
    struct Placement {
        engine::Basis basis;
        engine::Vec3 origin;
        engine::Basis normal_matrix;

        engine::Vec3 point(engine::Vec3 p) const { return basis.xform(p) + origin; }
    };

    // The shared matte material (the default of `build`) and the shared
    // glossy one of the figures and the forest objects; made on first use.
    static const std::shared_ptr<engine::Material>& material();
    static const std::shared_ptr<engine::Material>& vinyl_material();

    // Scaled along the shape's own axes, then turned by Euler angles in
    // degrees (the engine's order; every caller turns about one axis), then
    // moved to `position`.
    static Placement at(engine::Vec3 position, engine::Vec3 turn_degrees = {}, engine::Vec3 scale = {1, 1, 1});
    // A new node showing `mesh` at `position`.
    static std::unique_ptr<engine::MeshInstance3D> instance(std::shared_ptr<engine::Mesh> mesh,
                                                            engine::Vec3 position = {});

    // --- triangles ------------------------------------------------------------
    // One flat triangle facing away from `centre`.
    void tri(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 centre, engine::Color color);
    // One smooth triangle facing along its vertex normals.
    void smooth_tri(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 na, engine::Vec3 nb, engine::Vec3 nc,
                    engine::Color color);
    // Two flat triangles (a, b, c) and (a, c, d).
    void quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 centre, engine::Color color);

    // --- smooth shapes --------------------------------------------------------
    void rounded_box(const Placement& p, engine::Vec3 size, float radius, engine::Color color, int steps = 7);
    void smooth_ball(const Placement& p, engine::Vec3 radii, engine::Color color, int segments = 14, int rings = 9);
    // A surface of revolution about the vertical axis; profile points are (radius, height).
    void lathe(const Placement& p, std::span<const engine::Vec2> profile, engine::Color color, int sides = 16);
    // A tube of elliptic section along `path`, with (across, up) radii per
    // point; with subdivisions > 1 the path is first smoothed into a spline.
    void tube(const Placement& p, std::span<const engine::Vec3> path, std::span<const engine::Vec2> radii,
              engine::Color color, int sides = 10, engine::Vec3 across = {1, 0, 0}, int subdivisions = 1);
    // A hair cap over a head box of `size` centred at the origin, open below.
    void hair_shell(engine::Vec3 size, float radius, engine::Color color, int steps = 12);

    // --- flat shapes ----------------------------------------------------------
    void box(const Placement& p, engine::Vec3 size, engine::Color color);
    // A truncated cone standing on the placement's origin; a radius of 0 makes a cone.
    void frustum(const Placement& p, float bottom_radius, float top_radius, float height, int sides,
                 engine::Color color);
    void ball(const Placement& p, float radius, engine::Color color, int segments = 7, int rings = 5);

    // A new one-surface mesh of everything gathered, with `material` or the shared matte one.
    std::shared_ptr<engine::Mesh> build(std::shared_ptr<engine::Material> material = nullptr) const;

    const std::vector<engine::Vec3>& positions() const { return _positions; }
    const std::vector<engine::Vec3>& normals() const { return _normals; }
    const std::vector<engine::Color>& colors() const { return _colors; }
    std::size_t triangle_count() const { return _positions.size() / 3; }

private:
    // Stitches a grid stored row after row into smooth triangles.
    void stitch(const std::vector<engine::Vec3>& points, const std::vector<engine::Vec3>& normals, int rows,
                int columns, engine::Color color);
    void append(engine::Vec3 p, engine::Vec3 n, engine::Color color);

    std::vector<engine::Vec3> _positions;
    std::vector<engine::Vec3> _normals;
    std::vector<engine::Color> _colors;
    // Grid memory reused between shapes.
    std::vector<engine::Vec3> _grid_points, _grid_normals;
};

}  // namespace varendali
