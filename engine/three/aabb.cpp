/*
 * Grows boxes point by point; merging and transforming feed corners to expand, which starts an
 * invalid box at its first point.
 */
#include "engine/three/aabb.h"

#include "engine/three/transform3d.h"

namespace engine {

void Aabb::expand(Vec3 p) {
    if (!valid) {
        position = p;
        size = {};
        valid = true;
        return;
    }
    Vec3 lo{std::min(position.x, p.x), std::min(position.y, p.y), std::min(position.z, p.z)};
    // The end is derived from position, so it must be read before position changes.
    Vec3 e = end();
    Vec3 hi{std::max(e.x, p.x), std::max(e.y, p.y), std::max(e.z, p.z)};
    position = lo;
    size = hi - lo;
}

void Aabb::merge(const Aabb& o) {
    if (!o.valid) return;
    expand(o.position);
    expand(o.end());
}

Aabb Aabb::transformed(const Transform3D& t) const {
    Aabb out;
    if (!valid) return out;
    for (int i = 0; i < 8; ++i) {
        // Bits 4, 2 and 1 pick the far side on x, y and z: 5 is far x, near y, far z.
        Vec3 corner{i & 4 ? end().x : position.x, i & 2 ? end().y : position.y, i & 1 ? end().z : position.z};
        out.expand(t.xform(corner));
    }
    return out;
}

}  // namespace engine
