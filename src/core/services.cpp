#include "core/services.h"

#include "engine/scene/scene_tree.h"

namespace varendali {

engine::Node* Services::root_child(const char* name) {
    engine::SceneTree* tree = engine::SceneTree::instance();
    return tree ? tree->root().find_child(name) : nullptr;
}

engine::Node* Services::sfx() { return root_child(SFX_NODE); }

}  // namespace varendali
