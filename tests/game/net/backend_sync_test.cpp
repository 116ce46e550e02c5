// The profile upload and the activity queue against the loopback server:
// nothing the player earned is lost or lands in another account.

#include <gtest/gtest.h>

#include <set>

#include "core/player_profile.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "net/backend.h"
#include "net/backend_reply.h"
#include "support/backend_fixture.h"

namespace varendali {
namespace {

using engine::Json;
using Fault = testing_support::LoopbackServer::Fault;

// Compares both ends of a sync: the profile and queue on the client, and what the server stored,
// read through with_api.
class BackendSyncTest : public testing_support::BackendFixture {
protected:
    // Signs a new account in and loads its profile as an online entry would.
    PlayerProfile enter(const std::string& name) {
        Json reply = call(Backend::register_account(name, "secret77"));
        EXPECT_TRUE(BackendReply::ok(reply)) << reply.dump();
        // The path is built from the account id, so it can be set only after the sign-in and must
        // be set before the load, which reads from it.
        PlayerProfile::set_save_path(PlayerProfile::path_for_account(Backend::account_id()));
        PlayerProfile profile = PlayerProfile::load_or_create();
        // Reconciling is what allows uploads: a profile that was not reconciled stays unsent even
        // for the right account. A new account has no server copy to apply, so the local one wins.
        EXPECT_EQ(profile.reconcile(BackendReply::data(reply)), PlayerProfile::Reconciled::UPLOAD_LOCAL);
        return profile;
    }
    // Searches ids 1001 to 1099 and gives 0 if no account there has the name.
    std::int64_t account_of(const std::string& name) {
        return server->with_api([&](auto& api) {
            for (std::int64_t id = 1001; id < 1100; ++id)
                if (auto account = api.account(id); account && account->username == name) return id;
            // Spelled out as a 64-bit value because both returns of the lambda must have the same
            // type as id.
            return std::int64_t{0};
        });
    }
    std::vector<Json> activity(std::int64_t account) {
        return server->with_api([&](auto& api) { return api.activity(account); });
    }
    // Queues events while every send fails, so they stay queued.
    void queue_offline(int count, int first = 1) {
        // Far more faults than there will be sends. settle lets the attempts fail, and
        // clear_faults then removes the unused ones, which would otherwise break the test's own
        // flush.
        server->inject("/activity", Fault::drop(), 100000);
        for (int n = first; n < first + count; ++n) Backend::track("test", Json{{"n", n}});
        settle();
        server->clear_faults();
    }
};

TEST_F(BackendSyncTest, AProfileGoesUpOnSaveAndComesBackOnAnotherDevice) {
    PlayerProfile profile = enter("sari");
    profile.coins = 777;
    profile.unlock_skin("modern_timun_mas");
    profile.save(true);
    EXPECT_TRUE(profile.pending_sync);
    // save only marks the profile as pending and the upload runs later. The flag is cleared once
    // the server has accepted it.
    settle();
    EXPECT_FALSE(profile.pending_sync);
    auto uploaded = server->with_api([&](auto& api) { return api.profile(Backend::account_id()); });
    ASSERT_TRUE(uploaded);
    EXPECT_EQ((*uploaded)["coins"], 777);

    // Another device: no file for the account yet.
    testing_support::ScopedDataDir other_device;
    Backend::reset();
    Backend::set_base_url(server->base_url());
    Backend::set_ca_file(ca_file);
    Json reply = call(Backend::login("sari", "secret77"));
    PlayerProfile::set_save_path(PlayerProfile::path_for_account(Backend::account_id()));
    PlayerProfile fresh = PlayerProfile::load_or_create();
    fresh.save(true);  // a save before the entry settles must not replace the server's copy
    settle();
    EXPECT_EQ((*server->with_api([&](auto& api) { return api.profile(Backend::account_id()); }))["coins"], 777);
    // The login reply carries the server's profile, and reconcile puts its coins and skins over
    // the new local ones.
    EXPECT_EQ(fresh.reconcile(BackendReply::data(reply)), PlayerProfile::Reconciled::APPLIED_SERVER_COPY);
    EXPECT_EQ(fresh.coins, 777);
    EXPECT_TRUE(fresh.owns_skin("modern_timun_mas"));
}

TEST_F(BackendSyncTest, SavesDuringAnUploadLeadToOneMoreUploadOfTheNewest) {
    PlayerProfile profile = enter("joko");
    // Keeps the first upload in flight for 300 ms, long enough for the saves below to happen
    // during it.
    server->inject("/profile", Fault::delay(300));
    profile.save(true);
    // Waits until the request is at the server. Changes made earlier could still travel with the
    // first upload.
    ASSERT_TRUE(pump_until([&] { return server->count("/profile") == 1; }));
    for (int coins : {1, 2, 3}) {
        profile.coins = coins;
        profile.save(true);
    }
    profile.coins = 4;  // changed after the last save, before its upload starts
    settle();
    // Four saves make two requests: the one in flight and a single follow-up for the other three.
    // The follow-up reads the profile when it starts, so it carries 4 and not the 3 of the last
    // save.
    EXPECT_EQ(server->count("/profile"), 2u);
    EXPECT_EQ((*server->with_api([&](auto& api) { return api.profile(Backend::account_id()); }))["coins"], 4);
    EXPECT_FALSE(profile.pending_sync);
}

TEST_F(BackendSyncTest, AnOlderUploadsSuccessNeverClearsANewerSave) {
    PlayerProfile profile = enter("eko");
    // Faults on one path are used up in order: the first upload is slow but succeeds, the second
    // gets the 503.
    server->inject("/profile", Fault::delay(300));
    server->inject("/profile", Fault::status_code(503));
    profile.save(true);
    ASSERT_TRUE(pump_until([&] { return server->count("/profile") == 1; }));
    profile.coins = 10;
    profile.save(true);
    settle();
    EXPECT_EQ(server->count("/profile"), 2u);
    EXPECT_TRUE(profile.pending_sync);  // the newest save was refused
    // settle did not repeat the refused upload, as the count of two shows. The next save is what
    // starts another try.
    profile.save(true);
    settle();
    EXPECT_FALSE(profile.pending_sync);
}

TEST_F(BackendSyncTest, AProfileOfAnotherAccountOrUnreconciledIsNeverSent) {
    PlayerProfile mine = enter("wati");
    PlayerProfile::set_save_path(PlayerProfile::path_for_account(Backend::account_id() + 50));
    PlayerProfile foreign = PlayerProfile::load_or_create();
    // Set by hand so that the account is the only thing left to hold the upload back. The same
    // goes for the profile at SAVE_PATH, which belongs to no account. The third profile is the
    // reverse: right account, not reconciled.
    foreign.reconciled = true;
    foreign.save(true);
    PlayerProfile::set_save_path(PlayerProfile::SAVE_PATH);
    PlayerProfile nobodys = PlayerProfile::load_or_create();
    nobodys.reconciled = true;
    nobodys.save(true);
    PlayerProfile::set_save_path(PlayerProfile::path_for_account(Backend::account_id()));
    PlayerProfile unreconciled = PlayerProfile::load_or_create();
    unreconciled.save(true);
    settle();
    EXPECT_EQ(server->count("/profile"), 0u);
    EXPECT_TRUE(foreign.pending_sync);
    EXPECT_TRUE(unreconciled.pending_sync);
}

TEST_F(BackendSyncTest, AnUnauthorizedUploadSignsOutAndKeepsTheChanges) {
    PlayerProfile profile = enter("rina");
    // The client is not told, so it learns that its token is dead from the answer to the upload.
    server->with_api([](auto& api) {
        api.revoke_all_tokens();
        return 0;
    });
    profile.save(true);
    settle();
    EXPECT_FALSE(Backend::is_logged_in());
    EXPECT_TRUE(profile.pending_sync);
}

TEST_F(BackendSyncTest, EventsGoOutInBatchesOfFifty) {
    call(Backend::play_as_guest());
    queue_offline(120);
    EXPECT_EQ(Backend::pending_events(), 120u);
    call_void(Backend::flush());
    // One flush goes on until the queue is empty: 120 events make batches of 50, 50 and 20.
    EXPECT_EQ(server->with_api([](auto& api) { return api.batch_sizes(); }), (std::vector<std::size_t>{50, 50, 20}));
    EXPECT_EQ(Backend::pending_events(), 0u);
    auto events = activity(Backend::account_id());
    ASSERT_EQ(events.size(), 120u);
    EXPECT_EQ(events[0]["type"], "test");
    // The account is the queue's own mark for whose event it is, and it is taken off before
    // sending.
    EXPECT_FALSE(events[0].contains("account"));
    // Whole seconds of Unix time from the tree's clock.
    EXPECT_TRUE(events[0]["at"].is_number_integer());
    EXPECT_LE(events[0]["at"].get<std::int64_t>(), fixture.clock.unix_seconds());
    EXPECT_GE(events[0]["at"].get<std::int64_t>(), 1'700'000'000);
}

TEST_F(BackendSyncTest, TheQueueHoldsFiveHundredAndDropsTheOldest) {
    call(Backend::play_as_guest());
    queue_offline(501);
    EXPECT_EQ(Backend::pending_events(), 500u);
    call_void(Backend::flush());
    auto events = activity(Backend::account_id());
    ASSERT_EQ(events.size(), 500u);
    // Events 1 to 501 were queued, so the limit of 500 pushed out number 1 and the oldest left is
    // 2.
    EXPECT_EQ(events.front()["data"]["n"], 2);
}

TEST_F(BackendSyncTest, ABatchIsDroppedOnlyWhenTheServerRefusesIt) {
    struct Case {
        const char* label;
        Fault fault;
        // Events still queued after one flush of 60.
        std::size_t left;
    };
    // A failure that says nothing about the events themselves keeps all 60. An invalid_request
    // drops the batch it answers, 50 events, and the flush stops there with 10 left.
    const Case cases[] = {
        {"no connection", Fault::drop(), 60},
        {"a 5xx", Fault::status_code(502), 60},
        {"a 429", Fault::status_code(429), 60},
        {"a 408", Fault::raw(408, R"({"ok":false})"), 60},
        {"a reply that is not JSON", Fault::not_json(), 60},
        {"a 200 that says not ok", Fault::raw(200, R"({"ok":false})"), 60},
        {"refused as invalid", Fault::raw(400, R"({"ok":false,"error":{"code":"invalid_request"}})"), 10},
    };
    call(Backend::play_as_guest());
    for (const Case& c : cases) {
        // Sends what the case before left behind, so each case starts from exactly 60.
        call_void(Backend::flush());
        queue_offline(60);
        server->inject("/activity", c.fault);
        call_void(Backend::flush());
        EXPECT_EQ(Backend::pending_events(), c.left) << c.label;
        EXPECT_TRUE(Backend::is_logged_in()) << c.label;
    }
}

TEST_F(BackendSyncTest, AnUnauthorizedBatchSignsOutAndStaysQueued) {
    call(Backend::play_as_guest());
    queue_offline(5);
    server->with_api([](auto& api) {
        api.revoke_all_tokens();
        return 0;
    });
    call_void(Backend::flush());
    EXPECT_FALSE(Backend::is_logged_in());
    EXPECT_EQ(Backend::pending_events(), 5u);
}

TEST_F(BackendSyncTest, EventsWaitForTheAccountTheyWereMadeUnder) {
    call(Backend::register_account("ucok", "secret77"));
    queue_offline(3);
    call_void(Backend::logout());
    Backend::track("ignored");  // signed out: not queued
    EXPECT_EQ(Backend::pending_events(), 3u);
    call(Backend::register_account("made", "secret77"));
    Backend::track("made_event");
    settle();
    // A flush takes the events of the account that is signed in, so the three of the other account
    // stay queued and are not sent under this one.
    EXPECT_EQ(activity(account_of("made")).size(), 1u);
    EXPECT_TRUE(activity(account_of("ucok")).empty());
    EXPECT_EQ(Backend::pending_events(), 3u);
    call_void(Backend::logout());

    Backend::reset();  // a restart: the queue comes back from its file
    Backend::set_base_url(server->base_url());
    Backend::set_ca_file(ca_file);
    call(Backend::login("ucok", "secret77"));
    call_void(Backend::flush());
    EXPECT_EQ(activity(account_of("ucok")).size(), 3u);
    EXPECT_EQ(Backend::pending_events(), 0u);
}

TEST_F(BackendSyncTest, TrimmingTheQueueDuringAFlushNeverDropsUnsentEvents) {
    call(Backend::play_as_guest());
    queue_offline(500);
    server->inject("/activity", Fault::delay(300));
    // Returns without waiting for the flush, so the test can change the queue while the first
    // batch is out.
    Backend::start_flush();
    ASSERT_TRUE(pump_until([&] { return server->count("/activity") == 1; }));
    // The limit of 500 removes 1 to 60, yet 1 to 50 have already reached the server. If the
    // batch's success then removed the first 50 by position, 61 to 110 would be lost unsent.
    queue_offline(60, 501);  // trims events 1 to 60 while 1 to 50 are out
    settle();
    call_void(Backend::flush());
    std::set<int> received;
    for (const auto& event : activity(Backend::account_id())) received.insert(event["data"]["n"].get<int>());
    std::set<int> expected;
    // What must arrive is the batch that was out, 1 to 50, and the 500 still queued, 61 to 560.
    // Numbers 51 to 60 fell to the limit.
    for (int n = 1; n <= 50; ++n) expected.insert(n);
    for (int n = 61; n <= 560; ++n) expected.insert(n);
    EXPECT_EQ(received, expected);
    EXPECT_EQ(Backend::pending_events(), 0u);
}

TEST_F(BackendSyncTest, UploadsAndFlushesCutOffMidFlightLeaveEverythingToRetry) {
    PlayerProfile profile = enter("intan");
    queue_offline(4);
    server->inject("/profile", Fault::delay(300));
    server->inject("/activity", Fault::delay(300));
    profile.save(true);
    Backend::start_flush();
    ASSERT_TRUE(pump_until([&] { return server->count("/profile") == 1 && server->count("/activity") >= 1; }));
    fixture.root().cancel_tasks();  // what freeing the tree does to them
    // Both requests reached the server, but no reply was handled. The cancelled tasks must still
    // take back their running marks, and the profile and the four events must count as unsent.
    EXPECT_FALSE(Backend::is_uploading());
    EXPECT_FALSE(Backend::is_flushing());
    EXPECT_TRUE(profile.pending_sync);
    EXPECT_EQ(Backend::pending_events(), 4u);
    fixture.advance(1.0);
    profile.save(true);
    settle();
    call_void(Backend::flush());
    EXPECT_FALSE(profile.pending_sync);
    EXPECT_EQ(Backend::pending_events(), 0u);
}

}  // namespace
}  // namespace varendali
