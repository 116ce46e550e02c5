#pragma once
// SkeletonModifier3D: adjusts a skeleton's pose after animation (a head
// lift, a look-at). Hang it as a child of the Skeleton3D; the skeleton
// runs it with its influence, a weight from 0 (no effect) to 1, whenever
// it works out its final pose (see skeleton_3d.h). Inside
// `_process_modification` the skeleton's pose accessors address the final
// pose, so a modifier reads what earlier modifiers did and writes its own.

#include <string>

#include "engine/scene/node.h"

namespace engine {

class Skeleton3D;

class SkeletonModifier3D : public Node {
public:
    explicit SkeletonModifier3D(std::string name = "SkeletonModifier3D");

    float influence() const { return _influence; }
    void set_influence(float influence);
    bool is_active() const { return _active; }
    void set_active(bool active) { _active = active; }
    // The parent skeleton, or nullptr.
    Skeleton3D* skeleton() const;

protected:
    friend class Skeleton3D;
    virtual void _process_modification(Skeleton3D& skeleton) = 0;

private:
    float _influence = 1.0f;
    bool _active = true;
};

}  // namespace engine
