/*
 * Finds the stacking number that applies to a node, starting with the node itself.
 */
#include "engine/scene/canvas_layer.h"

namespace engine {

int CanvasLayer::layer_of(const Node& node) {
    for (const Node* at = &node; at; at = at->parent())
        if (auto* layer = dynamic_cast<const CanvasLayer*>(at)) return layer->layer();
    return 0;
}

}  // namespace engine
