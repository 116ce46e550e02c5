#pragma once
// AdPlugin is the platform's rewarded-video advertising plug-in, reduced to
// what the game uses: initialise, load a rewarded ad for an ad unit, show a
// loaded ad, destroy it. Only phones have a real one; elsewhere
// `for_platform` gives a plug-in that reports no service. Callbacks arrive
// on the main loop, later or from inside the call that asked for them:
// callers cope with both.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AdPlugin {
public:
    using AdId = std::uint64_t;

    struct LoadCallbacks {
        std::function<void(AdId)> loaded;
        // The error's message; empty when the error carries none.
        std::function<void(const std::string& message)> failed;
    };
    struct ShowCallbacks {
        std::function<void()> earned_reward;
        std::function<void()> dismissed;
        std::function<void()> failed_to_show;
    };

    virtual ~AdPlugin() = default;

    // Whether this device has the advertising service at all.
    virtual bool is_available() const = 0;
    virtual void initialize(std::function<void()> done) = 0;
    // Loads a rewarded ad with a fresh ad request.
    virtual void load_rewarded(const std::string& unit_id, LoadCallbacks callbacks) = 0;
    virtual void show(AdId ad, ShowCallbacks callbacks) = 0;
    virtual void destroy(AdId ad) = 0;

    // The plug-in of the platform the game runs on.
    static std::unique_ptr<AdPlugin> for_platform();
};

}  // namespace engine
