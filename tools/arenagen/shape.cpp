/*
 * Builds indexed triangles in arrays that run side by side: a vertex owns one position, one normal
 * and two uv floats at the same rank. The quad methods add their corners through vertex and join
 * them by the indices it returns; append merges whole shapes.
 */
#include "shape.h"

namespace arenagen {

std::uint32_t Shape::vertex(Vec3 p, Vec3 n, float u, float v) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(u);
    uvs.push_back(v);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Shape::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, float u0, float v0, float u1, float v1) {
    // Corners a, b, c, d get (u0, v0), (u1, v0), (u1, v1), (u0, v1).
    const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
    quad_uv(a, b, c, d, n, uv);
}

void Shape::quad_uv(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, const float (&uv)[8]) {
    const std::uint32_t i = vertex(a, n, uv[0], uv[1]), j = vertex(b, n, uv[2], uv[3]), k = vertex(c, n, uv[4], uv[5]),
                        l = vertex(d, n, uv[6], uv[7]);
    // Counter-clockwise seen from the front: the corners' turn points along n
    // (both triangles counted, so a quad with two corners in one point works).
    const Vec3 e{b.x - a.x, b.y - a.y, b.z - a.z}, f{c.x - a.x, c.y - a.y, c.z - a.z},
        g{d.x - a.x, d.y - a.y, d.z - a.z};
    // The sum of the cross products of both triangles. If it points against n, the corners came in
    // clockwise and the other branch swaps two indices in each triangle.
    const Vec3 turn{e.y * f.z - e.z * f.y + f.y * g.z - f.z * g.y, e.z * f.x - e.x * f.z + f.z * g.x - f.x * g.z,
                    e.x * f.y - e.y * f.x + f.x * g.y - f.y * g.x};
    if (turn.x * n.x + turn.y * n.y + turn.z * n.z >= 0)
        indices.insert(indices.end(), {i, j, k, i, k, l});
    else
        indices.insert(indices.end(), {i, k, j, i, l, k});
}

void Shape::append(const Shape& other) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    // The other shape's indices count from its own first vertex: after 4 existing vertices, its
    // index 2 becomes 6.
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace arenagen
