#pragma once
// Runs frames of a manual-clock tree while a real network peer answers:
// each frame first waits a little for network activity, so the manual
// clock moves slowly while the wall clock does the waiting. Bounded by wall
// time so a stuck test ends by itself.

#include <chrono>
#include <functional>

#include "engine/net/http_client.h"
#include "support/tree_fixture.h"

namespace testing_support {

// True when `done` became true before `wall_seconds` of real time passed.
inline bool pump_until(TreeFixture& fixture, engine::HttpClient* client, const std::function<bool()>& done,
                       double wall_seconds = 10.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        if (client) client->wait(5);
        fixture.advance(1.0 / 60.0);
    }
    return true;
}

}  // namespace testing_support
