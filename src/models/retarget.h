#pragma once
// Retarget bakes a clip of one skinned model onto another model's
// skeleton, matching bones by name, so that a skin's model can play its
// base character's clips although its skeleton differs in proportions and
// rest pose. Each source bone's turn away from its rest is carried from the
// source model's space into the target's and applied to the target bone's
// rest; the "Hips" move is scaled by the ratio of the two hip heights.
//
// The source model must be in the running scene tree, so that its animation
// player can pose it; the bake plays the clip there and seeks it 30 times a
// second, then puts back whatever the player was playing before.

#include <memory>
#include <string_view>

namespace engine {
class Animation;
class Node;
class Skeleton3D;
}  // namespace engine

namespace varendali {

class Retarget {
public:
    Retarget() = delete;

    static constexpr double FPS = 30.0;

    // A new clip for the target's skeleton, or nullptr when either model has
    // no skeleton, the source has no animation player or the player lacks the clip.
    static std::shared_ptr<engine::Animation> clip(engine::Node& source_root, std::string_view clip_name,
                                                   engine::Node& target_root);

    // The first skeleton below `root` at any depth, in tree order, or nullptr.
    static engine::Skeleton3D* find_skeleton(const engine::Node& root);
};

}  // namespace varendali
