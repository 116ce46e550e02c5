/*
 * Requests park their callbacks in public slots, and the methods on the test's side invoke them
 * later. A slot holds one request, so a second load or show replaces the callbacks of the first,
 * while unit ids and ad ids pile up in call order.
 */
#pragma once
// A scripted advertising plug-in: it records what the service asks for and
// answers only when the test says so, as a real network would, later.

#include <string>
#include <vector>

#include "engine/platform/ad_plugin.h"

namespace testing_support {

class FakeAdPlugin final : public engine::AdPlugin {
public:
    explicit FakeAdPlugin(bool available = true) : _available(available) {}

    bool is_available() const override { return _available; }
    void initialize(std::function<void()> done) override { pending_init = std::move(done); }
    void load_rewarded(const std::string& unit_id, LoadCallbacks callbacks) override {
        load_units.push_back(unit_id);
        pending_load = std::move(callbacks);
    }
    void show(AdId ad, ShowCallbacks callbacks) override {
        shown.push_back(ad);
        on_screen = std::move(callbacks);
    }
    void destroy(AdId ad) override { destroyed.push_back(ad); }

    // --- the test's side ------------------------------------------------------
    void finish_init() { std::exchange(pending_init, nullptr)(); }
    // The slot is emptied before the callback runs, so a callback that asks for another load at
    // once keeps its new request. Ads count up from 1.
    void load_succeeds() { std::exchange(pending_load, {}).loaded(next_ad++); }
    void load_fails(const std::string& message) { std::exchange(pending_load, {}).failed(message); }
    bool loading() const { return static_cast<bool>(pending_load.loaded); }
    // The slot stays filled here, so a test can call earn and then dismiss for the same ad.
    void earn() { on_screen.earned_reward(); }
    void dismiss() { on_screen.dismissed(); }
    void fail_show() { on_screen.failed_to_show(); }

    std::function<void()> pending_init;
    LoadCallbacks pending_load;
    ShowCallbacks on_screen;
    std::vector<std::string> load_units;
    std::vector<AdId> shown;
    std::vector<AdId> destroyed;
    AdId next_ad = 1;

private:
    bool _available;
};

}  // namespace testing_support
