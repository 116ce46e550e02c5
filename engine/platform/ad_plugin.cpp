#include "engine/platform/ad_plugin.h"

#include "engine/platform/desktop_ad_plugin.h"

namespace engine {

std::unique_ptr<AdPlugin> AdPlugin::for_platform() {
    // The phone builds bring their own plug-in; every build made from this
    // tree runs on a desktop.
    return std::make_unique<DesktopAdPlugin>();
}

}  // namespace engine
