#pragma once
// FigureKit is what the character model catalog needs from the figure code
// above it: the procedural toy figures, the head lift of imported heroes and
// the retargeting of borrowed clips.
//
// core may include nothing from the folders above it, so the kit is only
// declared here; src/models defines it (models/figure_kit.cpp) on top of
// VinylCatalog, HeadLift and Retarget. The game library always links both.

#include <memory>
#include <string_view>

namespace engine {
class Animation;
class Node;
class Node3D;
}  // namespace engine

namespace varendali {

class FigureKit {
public:
    FigureKit() = delete;

    // A procedural design exists for the id.
    static bool has_design(std::string_view model_id);
    // A new figure of the id's design, or nullptr when it has none.
    static std::unique_ptr<engine::Node3D> build_design(std::string_view model_id);
    // Lifts an imported hero's head to the game's proportions.
    static void lift_head(engine::Node* model);
    // The source's clip rebuilt for the target's skeleton, or nullptr.
    static std::shared_ptr<engine::Animation> retarget_clip(engine::Node& source_root, std::string_view clip_name,
                                                            engine::Node& target_root);
};

}  // namespace varendali
