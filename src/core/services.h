#pragma once
// Services finds the two long-lived service nodes that live directly under
// the scene tree's root for the whole run: "Sfx" (sound effects) and "Ads"
// (rewarded advertisements). Every lookup gives nothing when no tree runs
// or the node is absent, and callers then do without.

#include "engine/scene/node.h"

namespace varendali {

class AdService;

class Services {
public:
    Services() = delete;

    static constexpr const char* SFX_NODE = "Sfx";
    static constexpr const char* ADS_NODE = "Ads";

    // The node "Sfx", or nullptr.
    static engine::Node* sfx();
    // The node "Ads", or nullptr.
    static AdService* ads();
    // An advertisement can be shown now.
    static bool ads_ready();

private:
    static engine::Node* root_child(const char* name);
};

}  // namespace varendali
