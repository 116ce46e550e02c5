/*
 * Keeps a rewarded ad ready by moving it through loading, loaded and showing, with plug-in
 * callbacks driving each step. Entering the tree starts the plug-in, whose callback asks for the
 * first load; a closed or unshowable ad leads to the next load, and a failed load to a timed
 * retry. The loaded ad, the ad on screen and the ad still owed a reward are tracked apart, because
 * the reward can arrive after the closing. Callbacks hold the service weakly, so a late one does
 * nothing once it is gone.
 */
#include "core/ad_service.h"

#include <algorithm>

#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/scene/timer.h"

#ifndef VARENDALI_AD_APP_ID
// A build can define these three macros itself; the fallbacks let the code compile when it does
// not.
#define VARENDALI_AD_APP_ID ""
#endif
#ifndef VARENDALI_AD_UNIT_ID
#define VARENDALI_AD_UNIT_ID ""
#endif
#ifndef VARENDALI_AD_TEST_UNIT_ID
#define VARENDALI_AD_TEST_UNIT_ID ""
#endif

namespace varendali {

AdService::AdService(std::unique_ptr<engine::AdPlugin> plugin) : engine::Node("Ads"), _plugin(std::move(plugin)) {
    set_process_mode(ProcessMode::ALWAYS);
    _retry = &add<engine::Timer>("Retry", RETRY_SECONDS, true);
    _retry->timeout().connect(*this, [this] { load_rewarded(); });
}

AdService::~AdService() = default;

std::string AdService::unit_id() {
#ifdef NDEBUG
    return VARENDALI_AD_UNIT_ID;
#else
    return VARENDALI_AD_TEST_UNIT_ID;
#endif
}

std::string AdService::app_id() { return VARENDALI_AD_APP_ID; }

// A node can enter the tree more than once, so _started keeps the plug-in from being initialised
// again.
void AdService::_enter_tree() {
    if (_started) return;
    _started = true;
    if (!_plugin || !_plugin->is_available()) {
        engine::log::warning(
            "ads", "The advertising plug-in is absent, so rewarded ads are disabled (expected off the phone).");
        return;
    }
    _enabled = true;
    engine::Weak<AdService> self(this);
    _plugin->initialize([self] {
        if (self) self->load_rewarded();
    });
}

bool AdService::is_available() const { return _enabled && _loaded.has_value(); }

std::int64_t AdService::rewards_left(const PlayerProfile& profile) const {
    // The floor of 0 covers a count above the limit: 12 used of 10 gives 0, not -2.
    return std::max<std::int64_t>(0, MAX_REWARDS_PER_DAY - profile.ad_rewards_used);
}

bool AdService::can_watch(const PlayerProfile& profile) const { return rewards_left(profile) > 0 && is_available(); }

void AdService::load_rewarded() {
    // Repeated calls are harmless: a load under way or an ad in hand ends the call, which keeps it
    // to one loaded ad.
    if (!_enabled || _loading || _loaded) return;
    _loading = true;
    engine::Weak<AdService> self(this);
    engine::AdPlugin::LoadCallbacks callbacks;
    callbacks.loaded = [self](engine::AdPlugin::AdId ad) {
        if (self) self->on_loaded(ad);
    };
    callbacks.failed = [self](const std::string& message) {
        if (self) self->on_load_failed(message);
    };
    _plugin->load_rewarded(unit_id(), std::move(callbacks));
}

void AdService::on_loaded(engine::AdPlugin::AdId ad) {
    _loading = false;
    _loaded = ad;
    _availability_changed.emit(true);
}

void AdService::on_load_failed(const std::string& message) {
    _loading = false;
    _availability_changed.emit(false);
    // An empty message is reported as "failed to load: unknown".
    _ad_failed.emit("failed to load: " + (message.empty() ? std::string("unknown") : message));
    _retry->start(RETRY_SECONDS);
}

bool AdService::show_rewarded(RewardCallback on_reward) {
    if (!is_available()) {
        _ad_failed.emit("unavailable");
        return false;
    }
    // Taking the ad out of _loaded makes a second call fail as unavailable until another load
    // succeeds. All state is set before show(), so a callback that comes at once finds its ad.
    engine::AdPlugin::AdId ad = *std::exchange(_loaded, std::nullopt);
    _showing = ad;
    _availability_changed.emit(false);
    _reward = std::move(on_reward);
    _reward_ad = ad;
    engine::Weak<AdService> self(this);
    engine::AdPlugin::ShowCallbacks callbacks;
    callbacks.earned_reward = [self, ad] {
        if (self) self->on_earned(ad);
    };
    callbacks.dismissed = [self, ad] {
        if (self) self->on_closed(ad);
    };
    callbacks.failed_to_show = [self, ad] {
        if (self) self->on_show_failed(ad);
    };
    _plugin->show(ad, std::move(callbacks));
    return true;
}

void AdService::on_earned(engine::AdPlugin::AdId ad) {
    // Each shown ad pays once. The reward may come just after the ad closed
    // (the ad is destroyed only at the end of that frame), and still pays.
    if (_reward_ad != ad) return;
    // The debt is cleared and the callback moved out before it runs, so a repeated event pays
    // nothing and a callback that shows another ad keeps its new one.
    _reward_ad.reset();
    RewardCallback reward = std::exchange(_reward, nullptr);
    if (reward) reward(COINS_PER_AD);
    _reward_granted.emit(COINS_PER_AD);
}

void AdService::on_closed(engine::AdPlugin::AdId ad) {
    if (_showing != ad) return;
    _showing.reset();
    release_later(ad);
    load_rewarded();
}

void AdService::on_show_failed(engine::AdPlugin::AdId ad) {
    if (_showing != ad) return;
    _showing.reset();
    _reward_ad.reset();
    _reward = nullptr;
    release_later(ad);
    _ad_failed.emit("failed to show");
    load_rewarded();
}

void AdService::release_later(engine::AdPlugin::AdId ad) {
    engine::Weak<AdService> self(this);
    call_deferred([self, ad] {
        if (!self) return;
        // No reward came by the end of the frame, so the callback is dropped. If another ad has
        // been shown meanwhile, the ids differ and its callback stays.
        if (self->_reward_ad == ad) {
            self->_reward_ad.reset();
            self->_reward = nullptr;
        }
        self->_plugin->destroy(ad);
    });
}

}  // namespace varendali
