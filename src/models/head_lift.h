#pragma once
// HeadLift tips an imported hero's neck and head back a little (chin up)
// every frame after the animation has posed the skeleton; the catalog hangs
// one on each skeleton of an imported model that has no scale of its own
// (heroes, characters and skins).
//
// It looks for the bones "neck" (else "Neck") and "Head" when it enters the
// tree and again on every step until a head is found; the tip turns about
// the axis from the right shoulder to the left one (+X without shoulders).

#include "engine/core/math.h"
#include "engine/three/skeleton_modifier_3d.h"

namespace engine {
class Node;
class Skeleton3D;
}  // namespace engine

namespace varendali {

class HeadLift : public engine::SkeletonModifier3D {
public:
    static constexpr double NECK_DEGREES = 7.0;
    static constexpr double HEAD_DEGREES = 9.0;

    HeadLift();

    // Gives each skeleton below `model` (at any depth) a head lift, unless it has one.
    static void attach(engine::Node* model);

    int neck_bone() const { return _neck; }
    int head_bone() const { return _head; }
    engine::Vec3 axis() const { return _axis; }
    bool is_ready() const { return _ready; }

protected:
    void _enter_tree() override { set_up(); }
    void _process_modification(engine::Skeleton3D& skeleton) override;

private:
    void set_up();
    void tip(engine::Skeleton3D& skeleton, int bone, double degrees) const;

    int _neck = -1;
    int _head = -1;
    engine::Vec3 _axis{1, 0, 0};
    bool _ready = false;
};

}  // namespace varendali
