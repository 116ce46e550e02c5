#pragma once
// DesktopAdPlugin stands in for the advertising plug-in where there is none
// (desktops, tests): it reports no service and never calls back.

#include "engine/platform/ad_plugin.h"

namespace engine {

class DesktopAdPlugin final : public AdPlugin {
public:
    bool is_available() const override { return false; }
    void initialize(std::function<void()>) override {}
    void load_rewarded(const std::string&, LoadCallbacks) override {}
    void show(AdId, ShowCallbacks) override {}
    void destroy(AdId) override {}
};

}  // namespace engine
