/*
 * Appends flat and smooth triangles to three parallel arrays and copies them into a mesh on
 * request. Flat shapes pass through quad and tri, which face each triangle away from a centre
 * point; grids pass through stitch and smooth_tri, which let the vertex normals decide the same
 * thing. Callers may therefore give corners in either winding, but the centre or the normals must
 * be right.
 */
#include "models/mesh_builder.h"

#include <cmath>

#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"

namespace varendali {

using engine::Color;
using engine::Vec3;

namespace {
constexpr float DEG = static_cast<float>(engine::PI / 180.0);

// Theta is measured down from +Y and phi from +X towards +Z: theta 90 degrees with phi 0 gives (1,
// 0, 0).
Vec3 polar(float theta, float phi) {
    return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

std::shared_ptr<engine::Material> vertex_colour_material(float roughness, float specular) {
    auto m = std::make_shared<engine::Material>();
    m->vertex_color_use_as_albedo = true;
    m->vertex_color_is_srgb = true;
    m->roughness = roughness;
    m->specular = specular;
    return m;
}
}  // namespace

const std::shared_ptr<engine::Material>& MeshBuilder::material() {
    // One object serves every mesh built with it, so changing a property on it changes them all.
    static const auto shared = vertex_colour_material(1.0f, 0.1f);
    return shared;
}

const std::shared_ptr<engine::Material>& MeshBuilder::vinyl_material() {
    static const auto shared = vertex_colour_material(0.45f, 0.25f);
    return shared;
}

MeshBuilder::Placement MeshBuilder::at(Vec3 position, Vec3 turn_degrees, Vec3 scale) {
    engine::Basis basis = engine::Basis::from_euler(turn_degrees * DEG).scaled_local(scale);
    // Normals need their own matrix under uneven scale: with scale (2, 1, 1) a normal along (1, 1,
    // 0) must become (0.5, 1, 0) to stay square to the stretched surface.
    return {basis, position, basis.normal_matrix()};
}

std::unique_ptr<engine::MeshInstance3D> MeshBuilder::instance(std::shared_ptr<engine::Mesh> mesh, Vec3 position) {
    auto node = std::make_unique<engine::MeshInstance3D>(std::move(mesh));
    node->set_position(position);
    return node;
}

// The three arrays grow together; the triangle count and the built surface rely on their equal
// length.
void MeshBuilder::append(Vec3 p, Vec3 n, Color color) {
    _positions.push_back(p);
    _normals.push_back(n);
    _colors.push_back(color);
}

void MeshBuilder::tri(Vec3 a, Vec3 b, Vec3 c, Vec3 centre, Color color) {
    Vec3 n = (c - a).cross(b - a);
    // The cross product is twice the triangle's area long, so this drops slivers of doubled area
    // below 1e-6. Cone tips and ball poles depend on it, as their collapsed corners have no
    // direction to normalise.
    if (n.dot(n) < 1e-12f) return;
    n = n.normalized();
    // For (1,0,0), (0,1,0), (0,0,1) about the origin the cross product is (-1,-1,-1), pointing
    // inward, so b and c change places and n is negated to match the new winding.
    if (n.dot((a + b + c) / 3.0f - centre) < 0) {
        std::swap(b, c);
        n = -n;
    }
    append(a, n, color);
    append(b, n, color);
    append(c, n, color);
}

void MeshBuilder::smooth_tri(Vec3 a, Vec3 b, Vec3 c, Vec3 na, Vec3 nb, Vec3 nc, Color color) {
    Vec3 n = (c - a).cross(b - a);
    if (n.dot(n) < 1e-14f) return;
    if (n.dot(na + nb + nc) < 0) {
        std::swap(b, c);
        // Each normal must move with its corner, or the shading would be crossed.
        std::swap(nb, nc);
    }
    append(a, na, color);
    append(b, nb, color);
    append(c, nc, color);
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 centre, Color color) {
    // Corners must go round the outline, since the split runs along a-c. If two neighbouring
    // corners coincide, one half vanishes and the other still fills the shape.
    tri(a, b, c, centre, color);
    tri(a, c, d, centre, color);
}

void MeshBuilder::stitch(const std::vector<Vec3>& pts, const std::vector<Vec3>& nrm, int rows, int columns,
                         Color color) {
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j + 1 < columns; ++j) {
            // With 5 columns, cell (1, 2) has a = 7 and b = 12, so its corners are 7, 12, 13 and
            // 8.
            auto a = static_cast<std::size_t>(i * columns + j);
            std::size_t b = a + static_cast<std::size_t>(columns);
            smooth_tri(pts[a], pts[b], pts[b + 1], nrm[a], nrm[b], nrm[b + 1], color);
            smooth_tri(pts[a], pts[b + 1], pts[a + 1], nrm[a], nrm[b + 1], nrm[a + 1], color);
        }
}

void MeshBuilder::box(const Placement& p, Vec3 size, Color color) {
    Vec3 h = size * 0.5f;
    Vec3 corner[8];
    // The bits of i choose the signs: 4 for x, 2 for y, 1 for z, so corner 5 is (+x, -y, +z).
    for (int i = 0; i < 8; ++i) corner[i] = p.point({i & 4 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 1 ? h.z : -h.z});
    // Neighbours in a row differ by one bit, which keeps each face a loop round its edge; {0, 1,
    // 3, 2} is the -x face.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) quad(corner[f[0]], corner[f[1]], corner[f[2]], corner[f[3]], p.origin, color);
}

void MeshBuilder::frustum(const Placement& p, float bottom, float top, float height, int sides, Color color) {
    // The centre sits at half height because the placement's origin lies in the base cap, where it
    // could not tell the cap's outside from its inside.
    Vec3 centre = p.point({0, height / 2, 0});
    Vec3 base = p.point({}), apex = p.point({0, height, 0});
    for (int i = 0; i < sides; ++i) {
        float a0 = static_cast<float>(engine::TAU) * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = static_cast<float>(engine::TAU) * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vec3 b0 = p.point({std::cos(a0) * bottom, 0, std::sin(a0) * bottom});
        Vec3 b1 = p.point({std::cos(a1) * bottom, 0, std::sin(a1) * bottom});
        Vec3 t0 = p.point({std::cos(a0) * top, height, std::sin(a0) * top});
        Vec3 t1 = p.point({std::cos(a1) * top, height, std::sin(a1) * top});
        quad(b0, b1, t1, t0, centre, color);
        tri(base, b0, b1, centre, color);
        // With a top radius of 0, t0, t1 and apex coincide, so this cap and half of each side quad
        // are dropped and a cone remains.
        tri(apex, t0, t1, centre, color);
    }
}

void MeshBuilder::ball(const Placement& p, float radius, Color color, int segments, int rings) {
    for (int r = 0; r < rings; ++r) {
        float t0 = static_cast<float>(engine::PI) * static_cast<float>(r) / static_cast<float>(rings);
        float t1 = static_cast<float>(engine::PI) * static_cast<float>(r + 1) / static_cast<float>(rings);
        for (int s = 0; s < segments; ++s) {
            float f0 = static_cast<float>(engine::TAU) * static_cast<float>(s) / static_cast<float>(segments);
            float f1 = static_cast<float>(engine::TAU) * static_cast<float>(s + 1) / static_cast<float>(segments);
            // At the two poles a pair of corners meets and one triangle of each quad is dropped:
            // at radius 1 the default 7 by 5 ball keeps 56 of 70.
            quad(p.point(polar(t0, f0) * radius), p.point(polar(t0, f1) * radius), p.point(polar(t1, f1) * radius),
                 p.point(polar(t1, f0) * radius), p.origin, color);
        }
    }
}

std::shared_ptr<engine::Mesh> MeshBuilder::build(std::shared_ptr<engine::Material> mat) const {
    engine::MeshSurface s;
    // The arrays are copied, not moved, so the builder still holds its shapes afterwards.
    s.positions = _positions;
    s.normals = _normals;
    s.colors = _colors;
    s.material = mat ? std::move(mat) : material();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->add_surface(std::move(s));
    return mesh;
}

}  // namespace varendali
