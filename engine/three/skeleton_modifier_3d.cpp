/*
 * Clamps the influence to 0..1 and finds the skeleton by casting the direct parent, which gives
 * null for another node type.
 */
#include "engine/three/skeleton_modifier_3d.h"

#include <algorithm>

#include "engine/three/skeleton_3d.h"

namespace engine {

SkeletonModifier3D::SkeletonModifier3D(std::string name) : Node(std::move(name)) {}

void SkeletonModifier3D::set_influence(float influence) { _influence = std::clamp(influence, 0.0f, 1.0f); }

Skeleton3D* SkeletonModifier3D::skeleton() const { return dynamic_cast<Skeleton3D*>(parent()); }

}  // namespace engine
