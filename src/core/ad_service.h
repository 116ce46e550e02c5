#pragma once
// AdService keeps one rewarded video advertisement loaded and shows it on
// request. It is the long-lived node "Ads" under the scene tree's root and
// runs while the game is paused too. Screens reach it through `ads` and
// `ads_ready` of Services. It pays nothing itself: a caller hands it a
// reward callback, called once the viewer has earned the reward, and the
// caller pays its own prize and keeps its own daily count.
//
// States: disabled (no advertising service on this device: nothing is ever
// available), or enabled: initialising, loading, loaded (available),
// showing (not available), and after a failed load a wait of RETRY_SECONDS
// before the next load. At most one ad is loaded at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ad_plugin.h"
#include "engine/scene/node.h"

namespace engine {
class Timer;
}

namespace varendali {

class PlayerProfile;

class AdService : public engine::Node {
public:
    using RewardCallback = std::function<void(std::int64_t amount)>;

    static constexpr std::int64_t MAX_REWARDS_PER_DAY = 10;
    static constexpr std::int64_t COINS_PER_AD = 150;
    static constexpr std::int64_t DIAMONDS_PER_AD = 10;
    static constexpr double RETRY_SECONDS = 30.0;

    // Uses the platform's plug-in unless one is given.
    explicit AdService(std::unique_ptr<engine::AdPlugin> plugin = engine::AdPlugin::for_platform());
    ~AdService() override;

    bool is_enabled() const { return _enabled; }
    bool is_available() const;
    std::int64_t rewards_left(const PlayerProfile& profile) const;
    bool can_watch(const PlayerProfile& profile) const;
    // The release unit, or the ad network's test unit in a debug build.
    static std::string unit_id();
    // The publisher's application identifier at the ad network.
    static std::string app_id();

    void load_rewarded();
    // False when no ad is available; else shows it. The callback is called
    // at most once, with COINS_PER_AD, when the viewer earns the reward.
    bool show_rewarded(RewardCallback on_reward = {});

    engine::Sink<std::int64_t>& reward_granted() { return _reward_granted; }
    engine::Sink<std::string>& ad_failed() { return _ad_failed; }
    engine::Sink<bool>& availability_changed() { return _availability_changed; }

protected:
    void _enter_tree() override;

private:
    void on_loaded(engine::AdPlugin::AdId ad);
    void on_load_failed(const std::string& message);
    void on_earned(engine::AdPlugin::AdId ad);
    void on_closed(engine::AdPlugin::AdId ad);
    void on_show_failed(engine::AdPlugin::AdId ad);
    void release_later(engine::AdPlugin::AdId ad);

    std::unique_ptr<engine::AdPlugin> _plugin;
    engine::Timer* _retry = nullptr;
    std::optional<engine::AdPlugin::AdId> _loaded;
    std::optional<engine::AdPlugin::AdId> _showing;
    RewardCallback _reward;
    std::optional<engine::AdPlugin::AdId> _reward_ad;  // the shown ad the callback is owed for
    bool _enabled = false;
    bool _started = false;
    bool _loading = false;

    engine::Signal<std::int64_t> _reward_granted;
    engine::Signal<std::string> _ad_failed;
    engine::Signal<bool> _availability_changed;
};

}  // namespace varendali
