/*
 * Composes a node's local transform from position, Euler rotation and scale on demand, and walks
 * the parent chain for global placement and visibility. Nothing is cached, so setters need no
 * invalidation, but each global query costs the depth of the tree.
 */
#include "engine/three/node_3d.h"

namespace engine {

namespace {
constexpr float DEG = static_cast<float>(PI / 180.0);
}

Node3D::Node3D(std::string name) : Node(std::move(name)) {}

Vec3 Node3D::rotation_degrees() const { return _rotation / DEG; }

void Node3D::set_rotation_degrees(Vec3 degrees) { _rotation = degrees * DEG; }

Transform3D Node3D::transform() const { return {Basis::from_euler(_rotation).scaled_local(_scale), _position}; }

void Node3D::set_transform(const Transform3D& t) {
    _position = t.origin;
    _scale = t.basis.scale();
    _rotation = t.basis.euler();
}

Node3D* Node3D::parent_3d() const { return dynamic_cast<Node3D*>(parent()); }

Transform3D Node3D::global_transform() const {
    Transform3D t = transform();
    // Parents multiply from the left, nearest first, giving grandparent * parent * own.
    for (const Node3D* p = parent_3d(); p; p = p->parent_3d()) t = p->transform() * t;
    return t;
}

bool Node3D::is_visible_in_tree() const {
    for (const Node3D* n = this; n; n = n->parent_3d())
        if (!n->_visible) return false;
    return true;
}

void Node3D::look_at(Vec3 target, Vec3 up) {
    Transform3D global = global_transform();
    Transform3D aimed = Transform3D::looking_at(global.origin, target, up);
    Node3D* p = parent_3d();
    // The aim is found in global space, so it is brought back into the parent's space before being
    // split; the scale is not written.
    Transform3D local = p ? p->global_transform().inverse() * aimed : aimed;
    _position = local.origin;
    _rotation = local.basis.euler();
}

}  // namespace engine
