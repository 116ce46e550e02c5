#pragma once
// Aabb: an axis-aligned box (position is the lowest corner), the bounds
// of meshes and of placed models.

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Transform3D;

struct Aabb {
    Vec3 position;
    Vec3 size;
    bool valid = false;  // false until a point has been added

    Vec3 end() const { return position + size; }
    Vec3 center() const { return position + size * 0.5f; }
    void expand(Vec3 p);
    void merge(const Aabb& o);
    // The box around this box's eight corners placed by `t`.
    Aabb transformed(const Transform3D& t) const;
};

}  // namespace engine
