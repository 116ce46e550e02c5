#pragma once
// ForestChest is one treasure chest of a forest exploration: a wooden body
// with a gold band, a lid on a hinge, gold trim, a clasp, five sparkles and
// a warm glint light. Opening swings the lid back and dims the glint; both
// tweens are bound to the chest's own nodes, so they die with the forest.

#include <string>

#include "engine/core/math.h"
#include "engine/three/node_3d.h"

namespace engine {
class OmniLight3D;
struct Material;
}  // namespace engine

namespace varendali {

class ForestChest : public engine::Node3D {
public:
    static constexpr float OPEN_ANGLE = -1.9f;
    static constexpr double OPEN_SECONDS = 0.35;
    static constexpr double GLINT_FADE_SECONDS = 0.8;
    static constexpr float GLINT_ENERGY = 0.8f;
    static constexpr float GLINT_RANGE = 2.2f;

    explicit ForestChest(std::string name = "Chest");

    // The ground point it stands on (x, z).
    engine::Vec2 ground() const { return {position().x, position().z}; }
    bool opened() const { return _opened; }
    // Marks it opened and swings the lid; a second call does nothing.
    void open();

    engine::Node3D& hinge() const { return *_hinge; }
    engine::OmniLight3D& glint() const { return *_glint; }

private:
    void build();

    engine::Node3D* _hinge = nullptr;
    engine::OmniLight3D* _glint = nullptr;
    bool _opened = false;
};

}  // namespace varendali
