// Matchmaking through the loopback server, and what the client makes of
// queue replies that do not check out.

#include <gtest/gtest.h>

#include "net/backend.h"
#include "net/backend_reply.h"
#include "net/match_invite.h"
#include "support/backend_fixture.h"

namespace varendali {
namespace {

using engine::Json;
using Fault = testing_support::LoopbackServer::Fault;

// Backend holds one sign-in at a time, so a test with two players acts for them in turn by
// switching accounts.
class BackendQueueTest : public testing_support::BackendFixture {
protected:
    // Signs a guest in and gives its token-less identity back as its id.
    std::int64_t guest() {
        // Logging out first makes each call start signed out. The player before keeps their place
        // on the server: the matching test below relies on the first guest still waiting in the
        // queue after this logout.
        call_void(Backend::logout());
        EXPECT_TRUE(BackendReply::ok(call(Backend::play_as_guest())));
        return Backend::account_id();
    }
};

TEST_F(BackendQueueTest, TwoPlayersInTheQueueAreMatchedWithBotsInTheOtherSeats) {
    std::int64_t first = guest();
    Json waiting = call(Backend::queue_join(40));
    ASSERT_TRUE(BackendReply::ok(waiting)) << waiting.dump();
    EXPECT_EQ(waiting["data"]["state"], "waiting");
    EXPECT_EQ(waiting["data"]["waiting_players"], 1);
    // The last request the server saw is the join. The whole body is compared, so an unused party
    // code has to be sent as an empty text and not left out.
    auto sent = Json::parse(server->requests().back().body);
    EXPECT_EQ(sent, Json::parse(R"({"mode":"ranked","rank_stars":40,"party_code":""})"));

    std::int64_t second = guest();
    // The second join completes the match at once, so its own reply already says matched, where
    // the first player's said waiting.
    Json matched = call(Backend::queue_join(3));
    ASSERT_EQ(matched["data"]["state"], "matched");
    MatchInvite::from_server(matched["data"]);
    EXPECT_TRUE(MatchInvite::is_set());
    EXPECT_EQ(MatchInvite::human_count(), 2);
    // Seats follow the order of joining: 0 for the first guest and 1 for the second. Bots fill
    // seats 2 and 3, and a bot's name carries its seat number.
    EXPECT_EQ(MatchInvite::own_seat(second), 1);
    EXPECT_EQ(MatchInvite::own_seat(first), 0);
    EXPECT_EQ(MatchInvite::seats().size(), 4u);
    EXPECT_EQ(MatchInvite::names().at(3), "Bot 3");

    // The match stays in the status until the player leaves, and only then does the state go back
    // to idle.
    EXPECT_EQ(call(Backend::queue_status())["data"]["state"], "matched");
    ASSERT_TRUE(BackendReply::ok(call(Backend::queue_leave())));
    EXPECT_EQ(call(Backend::queue_status())["data"]["state"], "idle");
}

TEST_F(BackendQueueTest, AFriendJoinsAPartyByItsCode) {
    guest();
    Json created = call(Backend::party_create());
    ASSERT_TRUE(BackendReply::ok(created)) << created.dump();
    std::string code = created["data"]["code"];
    EXPECT_EQ(code.size(), 5u);
    // The host is signed out here, but the party stays open on the server, so its code still works
    // for the new guest.
    guest();
    Json joined = call(Backend::party_join(code, 12));
    ASSERT_TRUE(BackendReply::ok(joined)) << joined.dump();
    EXPECT_EQ(joined["data"]["state"], "matched");
    EXPECT_EQ(Json::parse(server->requests().back().body)["code"], code);
    EXPECT_TRUE(BackendReply::ok(call(Backend::party())));
    EXPECT_EQ(Backend::error_code(call(Backend::party_join("ZZZZZ", 0))), "party_not_found");
}

TEST_F(BackendQueueTest, QueueRepliesAreCheckedBeforeUse) {
    guest();
    struct Case {
        const char* label;
        const char* data;
        bool usable;
    };
    // Both oversized numbers are valid JSON: 1e20 is beyond any 64-bit integer, and
    // 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed
    // one. A seed may be negative, while a start time may not.
    const Case cases[] = {
        {"absent keys take their defaults", R"({})", true},
        {"a huge waiting count", R"({"state":"waiting","waiting_players":1e20})", false},
        {"a negative start time", R"({"state":"waiting","starts_in":-5})", false},
        {"a match without an id", R"({"state":"matched","seed":4,"seats":[]})", false},
        {"a match id past 64 bits", R"({"state":"matched","match_id":18446744073709551615})", false},
        {"a fine match", R"({"state":"matched","match_id":9,"seed":-4,"seats":[{"seat":0,"account_id":1,"name":"A"}]})",
         true},
    };
    for (const Case& c : cases) {
        // Every case arrives as status 200 with ok true, so a refusal can come only from the
        // client's own check of the data.
        server->inject("/queue/status", Fault::raw(200, std::string(R"({"ok":true,"data":)") + c.data + "}"));
        Json reply = call(Backend::queue_status());
        EXPECT_EQ(BackendReply::ok(reply), c.usable) << c.label;
        if (!c.usable) {
            EXPECT_EQ(Backend::error_code(reply), "server_error") << c.label;
        }
    }
    // The defaults are written into the reply itself, so callers can read all three fields without
    // testing for them.
    server->inject("/queue/status", Fault::raw(200, R"({"ok":true,"data":{}})"));
    Json reply = call(Backend::queue_status());
    EXPECT_EQ(reply["data"], Json::parse(R"({"state":"idle","waiting_players":1,"starts_in":0})"));
}

TEST_F(BackendQueueTest, SeatsOutsideTheTableAreDroppedAndNamesCut) {
    guest();
    // Of six entries two remain. Seats 7 and -1 are outside the table, seat 2 has a negative
    // account id and "x" is not an object. Seat 1 is kept, and so is 3.0, which counts as the
    // whole number 3.
    server->inject("/queue/status", Fault::raw(200, R"({"ok":true,"data":{"state":"matched","match_id":3,"seed":1,
        "seats":[{"seat":7,"name":"far"},{"seat":-1},{"seat":2,"account_id":-4},"x",
                 {"seat":1,"account_id":5,"name":"An extremely long player name indeed","bot":"no"},
                 {"seat":3.0,"name":"  ","bot":true}]}})"));
    Json reply = call(Backend::queue_status());
    ASSERT_TRUE(BackendReply::ok(reply));
    MatchInvite::from_server(reply["data"]);
    ASSERT_EQ(MatchInvite::seats().size(), 2u);
    // The name is cut to its first 24 characters, and a bot flag that is not a boolean reads as
    // false.
    EXPECT_EQ(MatchInvite::seats()[0], (SeatRecord{1, 5, "An extremely long player", false}));
    EXPECT_EQ(MatchInvite::seats()[1].seat, 3);
    auto names = MatchInvite::names(0);
    EXPECT_EQ(names.size(), 2u);
    // A name of nothing but spaces is replaced by a made-up one that contains a '#', so the seat
    // still has something to show.
    EXPECT_NE(names.at(3).find('#'), std::string::npos);
}

TEST_F(BackendQueueTest, APartyCodeReplyWithoutACodeIsAServerError) {
    guest();
    // A number in place of the code text turns the whole reply into a failure, although the server
    // said ok.
    server->inject("/party/create", Fault::raw(200, R"({"ok":true,"data":{"code":12345}})"));
    EXPECT_EQ(Backend::error_code(call(Backend::party_create())), "server_error");
}

}  // namespace
}  // namespace varendali
