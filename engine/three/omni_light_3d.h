#pragma once
// OmniLight3D: a point light shining every way from its position, fading
// to nothing at its range (a lantern, a spark of magic).

#include <string>

#include "engine/three/light_3d.h"

namespace engine {

class OmniLight3D : public Light3D {
public:
    explicit OmniLight3D(std::string name = "OmniLight3D") : Light3D(std::move(name)) {}

    float range() const { return _range; }
    void set_range(float range) { _range = range; }

private:
    float _range = 5.0f;
};

}  // namespace engine
