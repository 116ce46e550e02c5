#pragma once
// Light3D: the base of the lights a View3D shades with: a colour (sRGB)
// and an energy that scales it. See DirectionalLight3D and OmniLight3D.

#include <string>

#include "engine/core/math.h"
#include "engine/three/node_3d.h"

namespace engine {

class Light3D : public Node3D {
public:
    explicit Light3D(std::string name) : Node3D(std::move(name)) {}

    Color color() const { return _color; }
    void set_color(Color color) { _color = color; }
    float energy() const { return _energy; }
    void set_energy(float energy) { _energy = energy; }

private:
    Color _color{1, 1, 1, 1};
    float _energy = 1.0f;
};

}  // namespace engine
