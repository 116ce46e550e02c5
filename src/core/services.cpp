/*
 * Looks the service nodes up by name on each call and keeps no pointer to them.
 */
#include "core/services.h"

#include "core/ad_service.h"
#include "engine/scene/scene_tree.h"

namespace varendali {

engine::Node* Services::root_child(const char* name) {
    engine::SceneTree* tree = engine::SceneTree::instance();
    return tree ? tree->root().find_child(name) : nullptr;
}

engine::Node* Services::sfx() { return root_child(SFX_NODE); }

// The cast also gives nullptr when the node found is not an AdService.
AdService* Services::ads() { return dynamic_cast<AdService*>(root_child(ADS_NODE)); }

bool Services::ads_ready() {
    AdService* service = ads();
    return service && service->is_available();
}

}  // namespace varendali
