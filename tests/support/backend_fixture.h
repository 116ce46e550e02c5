#pragma once
// A test fixture for the server client: a fresh storage folder, a scene
// tree on a manual clock, the loopback HTTPS server with a fresh CA, and
// Backend pointed at it. `run` awaits a call on a node of the tree while
// the real server answers.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "core/player_profile.h"
#include "engine/net/http_client.h"
#include "net/backend.h"
#include "net/match_invite.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"

namespace testing_support {

class BackendFixture : public ::testing::Test {
protected:
    static TestCertificates& certificates() {
        static TestCertificates made;
        return made;
    }

    ScopedDataDir data;
    TreeFixture fixture;
    TempDir keys;
    std::string ca_file = keys.file("ca.pem");
    std::optional<LoopbackServer> server;

    void SetUp() override {
        ASSERT_TRUE(certificates().write_ca_file(ca_file));
        server.emplace(certificates());
        ASSERT_TRUE(server->running());
        varendali::Backend::reset();
        varendali::Backend::set_base_url(server->base_url());
        varendali::Backend::set_ca_file(ca_file);
        varendali::PlayerProfile::set_save_path(varendali::PlayerProfile::SAVE_PATH);
        varendali::MatchInvite::clear();
    }
    void TearDown() override {
        varendali::Backend::reset();
        varendali::PlayerProfile::set_save_path(varendali::PlayerProfile::SAVE_PATH);
    }

    // Runs frames until `done`, letting the network work in between.
    bool pump_until(const std::function<bool()>& done, double wall_seconds = 10.0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            if (engine::HttpClient* client = varendali::Backend::http_client())
                client->wait(5);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            fixture.advance(1.0 / 60.0);
        }
        return true;
    }
    // Waits for the uploads and flushes running without a caller.
    void settle() {
        EXPECT_TRUE(
            pump_until([] { return !varendali::Backend::is_flushing() && !varendali::Backend::is_uploading(); }));
    }

    // Awaits `task` and stores its reply (defined out of line: clang cannot
    // emit debug info for coroutines in headers).
    static engine::Task<void> into(engine::Task<engine::Json> task, std::optional<engine::Json>& out);
    static engine::Task<void> into_void(engine::Task<void> task, bool& done);

    // Awaits a call on a node of its own and gives its reply.
    engine::Json call(engine::Task<engine::Json> task) {
        std::optional<engine::Json> reply;
        auto& owner = fixture.root().add<engine::Node>("Caller");
        owner.start(into(std::move(task), reply));
        EXPECT_TRUE(pump_until([&] { return reply.has_value(); }));
        owner.queue_free();
        fixture.advance(1.0 / 60.0);
        return reply.value_or(engine::Json());
    }
    void call_void(engine::Task<void> task) {
        bool done = false;
        auto& owner = fixture.root().add<engine::Node>("Caller");
        owner.start(into_void(std::move(task), done));
        EXPECT_TRUE(pump_until([&] { return done; }));
        owner.queue_free();
        fixture.advance(1.0 / 60.0);
    }
};

}  // namespace testing_support
