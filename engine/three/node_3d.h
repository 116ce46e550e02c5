#pragma once
// Node3D: the base of everything placed in a 3D world (figures and their
// pivots, meshes, cameras, lights, skeletons). It holds a position, an
// Euler rotation in radians and a scale; its transform is
// T(position) * R(rotation) * S(scale), the rotation read in the order of
// Basis::from_euler (Y, then X, then Z: yaw, pitch, roll). Clip tracks on a
// node's "rotation" use the same order.
//
// A node's global transform is its parent's global transform times its own,
// through the chain of Node3D ancestors; a parent that is not a Node3D (a
// View3D, an animation player) starts a new chain, so the children of a
// view are placed in the view's world space.
//
// An invisible node hides its whole subtree from the renderer.

#include <string>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/three/quat.h"
#include "engine/three/transform3d.h"

namespace engine {

class Node3D : public Node {
public:
    explicit Node3D(std::string name = "Node3D");

    Vec3 position() const { return _position; }
    void set_position(Vec3 position) { _position = position; }
    // Euler angles in radians (Y, X, Z order; see Basis).
    Vec3 rotation() const { return _rotation; }
    void set_rotation(Vec3 radians) { _rotation = radians; }
    Vec3 rotation_degrees() const;
    void set_rotation_degrees(Vec3 degrees);
    Quat quaternion() const { return Quat::from_euler(_rotation); }
    void set_quaternion(const Quat& q) { _rotation = q.normalized().to_euler(); }
    Vec3 scale() const { return _scale; }
    void set_scale(Vec3 scale) { _scale = scale; }

    // The local placement; setting it splits it into position, rotation and scale.
    Transform3D transform() const;
    void set_transform(const Transform3D& t);
    Transform3D global_transform() const;
    Vec3 global_position() const { return global_transform().origin; }

    bool is_visible() const { return _visible; }
    void set_visible(bool visible) { _visible = visible; }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself and every Node3D ancestor up the chain.
    bool is_visible_in_tree() const;

    // Turns the node so that its -Z axis points at `target` (global space),
    // keeping its scale.
    void look_at(Vec3 target, Vec3 up = {0, 1, 0});

    // The nearest Node3D ancestor in the transform chain, or nullptr.
    Node3D* parent_3d() const;

private:
    Vec3 _position;
    Vec3 _rotation;
    Vec3 _scale{1, 1, 1};
    bool _visible = true;
};

}  // namespace engine
