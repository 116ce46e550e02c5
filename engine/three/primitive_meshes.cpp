/*
 * Each shape lays its vertices into a Gather in rows, has stitch() join neighbouring rows into
 * triangles, and hands the result to finish() as a one-surface mesh. The shapes need not care
 * about winding: triangle() compares each face with its vertex normals and turns it if needed, so
 * the normals must be right before stitching. Round shapes repeat their first column at the end,
 * which gives the texture seam its own coordinates.
 */
#include "engine/three/primitive_meshes.h"

#include <cmath>

namespace engine {

namespace {

constexpr float TAU_F = static_cast<float>(TAU);

// Gathers vertices, ordering each triangle so that it faces along its normals.
struct Gather {
    MeshSurface s;

    // Returns the new vertex's index; adding to all three arrays here keeps them the same length.
    std::uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
        s.positions.push_back(p);
        s.normals.push_back(n);
        s.uvs.push_back(uv);
        return static_cast<std::uint32_t>(s.positions.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = s.positions;
        // Taking c before b makes this cross product point towards the viewer of a clockwise
        // triangle. With a at the origin, b = (1,0,0) and c = (0,0,1) it is (0,1,0), so under
        // upward normals the order stays a, b, c.
        Vec3 face = (p[c] - p[a]).cross(p[b] - p[a]);
        // Drops triangles without area, such as those where a sphere's row shrinks to a point.
        // They have no usable direction to compare with the normals.
        if (face.dot(face) < 1e-14f) return;
        Vec3 n = s.normals[a] + s.normals[b] + s.normals[c];
        if (face.dot(n) < 0) std::swap(b, c);
        s.indices.insert(s.indices.end(), {a, b, c});
    }
    // Rows of `columns` vertices from `first` on, stitched cell by cell.
    void stitch(std::uint32_t first, int rows, int columns) {
        for (int i = 0; i + 1 < rows; ++i)
            for (int j = 0; j + 1 < columns; ++j) {
                // Row-major numbering: with first = 0 and 3 columns, cell (0,1) has a = 1 and b =
                // 4, giving triangles 1,4,5 and 1,5,2.
                std::uint32_t a = first + static_cast<std::uint32_t>(i * columns + j);
                std::uint32_t b = a + static_cast<std::uint32_t>(columns);
                triangle(a, b, b + 1);
                triangle(a, b + 1, a + 1);
            }
    }
    // Moves the gathered surface out, so the Gather is spent after this call.
    std::shared_ptr<Mesh> finish(std::shared_ptr<Material> material) {
        s.material = std::move(material);
        auto mesh = std::make_shared<Mesh>();
        mesh->add_surface(std::move(s));
        return mesh;
    }
};

// A flat disc cap at height y facing `up` (+1) or down (-1).
void cap(Gather& g, float radius, float y, float facing, int segments) {
    // The pointed end of a cone needs no cap.
    if (radius <= 0) return;
    Vec3 n{0, facing, 0};
    std::uint32_t centre = g.vertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        float a = TAU_F * static_cast<float>(j) / static_cast<float>(segments);
        std::uint32_t v = g.vertex({std::cos(a) * radius, y, std::sin(a) * radius}, n,
                                   {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        // The rim vertices are added one after another, so v - 1 is the previous one; at j = 0
        // there is none yet.
        if (j > 0) g.triangle(centre, v - 1, v);
    }
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::box(Vec3 size, std::shared_ptr<Material> material) {
    Gather g;
    Vec3 h = size * 0.5f;
    // Each face: its normal and the two axes spanning it.
    const Vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        // Every face gets four vertices of its own, because corners shared between faces could not
        // keep flat normals.
        std::uint32_t first = static_cast<std::uint32_t>(g.s.positions.size());
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                // A corner of the cube from -1 to 1, scaled by the half size afterwards. For size
                // (2,4,6) the +X face starts at (1,-1,1), which becomes (1,-2,3).
                Vec3 p = f[0] + f[1] * (j ? 1.0f : -1.0f) + f[2] * (i ? 1.0f : -1.0f);
                g.vertex(p * h, f[0], {static_cast<float>(j), 1.0f - static_cast<float>(i)});
            }
        g.stitch(first, 2, 2);
    }
    return g.finish(std::move(material));
}

std::shared_ptr<Mesh> PrimitiveMeshes::sphere(float radius, int segments, int rings,
                                              std::shared_ptr<Material> material) {
    Gather g;
    // The lower limits keep a closed solid and keep the divisions below away from zero.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    for (int r = 0; r <= rings; ++r) {
        // theta runs from the top pole (0) to the bottom pole (PI), so row 0 is a single point
        // repeated segments + 1 times.
        float theta = static_cast<float>(PI) * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            float phi = TAU_F * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            g.vertex(n * radius, n, {static_cast<float>(s) / segments, static_cast<float>(r) / rings});
        }
    }
    g.stitch(0, rings + 1, segments + 1);
    return g.finish(std::move(material));
}

std::shared_ptr<Mesh> PrimitiveMeshes::capsule(float radius, float height, int segments, int rings,
                                               std::shared_ptr<Material> material) {
    Gather g;
    segments = std::max(3, segments);
    rings = std::max(1, rings);
    // Half the straight part: radius 0.5 and height 2 give 0.5. A height below two radii gives 0,
    // and the shape becomes a sphere.
    float half_body = std::max(0.0f, height * 0.5f - radius);
    // A sphere split at its equator, the halves moved apart by the body.
    int rows = 0;
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r <= rings; ++r) {
            // Both halves include the equator, half 0 as its last row and half 1 as its first.
            // Stitching these two rows, lifted apart, forms the body's wall.
            float theta = static_cast<float>(PI) * 0.5f * (static_cast<float>(r) / rings + static_cast<float>(half));
            float lift = half == 0 ? half_body : -half_body;
            for (int s = 0; s <= segments; ++s) {
                float phi = TAU_F * static_cast<float>(s) / static_cast<float>(segments);
                Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
                Vec3 p = n * radius + Vec3{0, lift, 0};
                // v follows the height rather than the angle: with radius 0.5 and height 2, the
                // top at y = 1 gets 0 and the bottom gets 1.
                g.vertex(p, n, {static_cast<float>(s) / segments, 0.5f - p.y / std::max(height, 1e-6f)});
            }
            ++rows;
        }
    }
    g.stitch(0, rows, segments + 1);
    return g.finish(std::move(material));
}

std::shared_ptr<Mesh> PrimitiveMeshes::cylinder(float top_radius, float bottom_radius, float height, int segments,
                                                std::shared_ptr<Material> material) {
    Gather g;
    segments = std::max(3, segments);
    float h = height * 0.5f;
    // The side's normal leans by the slope between the two radii.
    float slope = (bottom_radius - top_radius) / std::max(height, 1e-6f);
    for (int row = 0; row < 2; ++row) {
        float y = row == 0 ? h : -h;
        float r = row == 0 ? top_radius : bottom_radius;
        for (int s = 0; s <= segments; ++s) {
            float a = TAU_F * static_cast<float>(s) / static_cast<float>(segments);
            // For a cone with top 0, bottom 1 and height 1 the slope is 1, so the normals tilt up
            // by 45 degrees.
            Vec3 n = Vec3{std::cos(a), slope, std::sin(a)}.normalized();
            g.vertex({std::cos(a) * r, y, std::sin(a) * r}, n,
                     {static_cast<float>(s) / segments, static_cast<float>(row)});
        }
    }
    g.stitch(0, 2, segments + 1);
    // Caps come with their own rim vertices, so the edge between side and cap stays sharp.
    cap(g, top_radius, h, 1, segments);
    cap(g, bottom_radius, -h, -1, segments);
    return g.finish(std::move(material));
}

std::shared_ptr<Mesh> PrimitiveMeshes::plane(Vec2 size, int subdivide_width, int subdivide_depth,
                                             std::shared_ptr<Material> material) {
    Gather g;
    // One subdivision means 3 columns and 2 cells; the minimum of 2 columns keeps columns - 1
    // above zero.
    int columns = std::max(0, subdivide_width) + 2;
    int rows = std::max(0, subdivide_depth) + 2;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            float u = static_cast<float>(j) / static_cast<float>(columns - 1);
            float v = static_cast<float>(i) / static_cast<float>(rows - 1);
            g.vertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
        }
    g.stitch(0, rows, columns);
    return g.finish(std::move(material));
}

}  // namespace engine
