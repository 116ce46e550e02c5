/*
 * Checks sign-in and request handling in Backend against a loopback server: how replies become a
 * session, when the session file is written, set aside or removed, and which failures end a
 * sign-in. The fixture's call runs one request to its reply, while tests about timing start the
 * task on a node of their own and pump until the moment they need. Backend keeps its state
 * statically, so reset followed by load_session plays the part of a restart. inject sets the fault
 * a path answers with, and with_api reaches the accounts and tokens behind it.
 */
#include "net/backend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/io/config_file.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "net/backend_reply.h"
#include "support/backend_fixture.h"
#include "support/log_capture.h"

namespace varendali {
namespace {

using engine::Json;
using Fault = testing_support::LoopbackServer::Fault;

class BackendTest : public testing_support::BackendFixture {
protected:
    // Reads the file and not Backend, so a test sees what a restart would find. A file that does
    // not load gives an empty text and no failure, so tests that depend on a token have to make
    // sure there is one.
    std::string stored_token() {
        engine::ConfigFile file;
        if (file.load(engine::Storage::file(Backend::SESSION_PATH)) != engine::ConfigFile::LoadStatus::LOADED)
            return "";
        return file.get_string(Backend::SESSION_SECTION, "token");
    }
};

TEST_F(BackendTest, RegisteringSignsInAndTheSignInSurvivesARestart) {
    Json reply = call(Backend::register_account("ayu_sari", "secret77"));
    ASSERT_TRUE(BackendReply::ok(reply)) << reply.dump();
    EXPECT_EQ(BackendReply::status(reply), 200);
    EXPECT_TRUE(Backend::is_logged_in());
    EXPECT_FALSE(Backend::is_guest());
    EXPECT_GT(Backend::account_id(), 0);
    EXPECT_EQ(Backend::account()["username"], "ayu_sari");
    std::string token = stored_token();
    // Asking the server whose token this is shows that the file holds the working token of this
    // very account.
    EXPECT_EQ(server->with_api([&](auto& api) { return api.account_for_token(token); }), Backend::account_id());
    auto seen = server->requests().back();
    EXPECT_NE(seen.body.find("\"device\""), std::string::npos);

    std::int64_t id = Backend::account_id();
    // Clears the sign-in in memory but leaves the file, from which load_session then restores it.
    Backend::reset();
    EXPECT_FALSE(Backend::is_logged_in());
    Backend::load_session();
    EXPECT_TRUE(Backend::is_logged_in());
    EXPECT_EQ(Backend::account_id(), id);
}

TEST_F(BackendTest, TheSignInFileIsReadableByItsOwnerOnly) {
    // With no mask, the system takes no permission bits away, so the 0600 below must come from the
    // code that writes the file. The old mask is put back before the first ASSERT, which could
    // leave the test early.
    const mode_t old_mask = ::umask(0);
    Json reply = call(Backend::register_account("ayu_sari", "secret77"));
    ::umask(old_mask);
    ASSERT_TRUE(BackendReply::ok(reply)) << reply.dump();
    struct stat info {};
    ASSERT_EQ(::stat(engine::Storage::file(Backend::SESSION_PATH).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(BackendTest, AnUnreadableSignInFileIsKeptAsideAndTheGameStartsSignedOut) {
    // The quoted text is never closed, so the file cannot be parsed.
    const std::string damaged = "[session]\ntoken=\"abc";
    ASSERT_TRUE(engine::Files::write_atomic(engine::Storage::file(Backend::SESSION_PATH), damaged));
    Backend::reset();
    testing_support::LogCapture log;
    Backend::load_session();
    EXPECT_FALSE(Backend::is_logged_in());
    EXPECT_EQ(engine::Files::read(engine::Storage::file(std::string(Backend::SESSION_PATH) + ".bad")), damaged);
    EXPECT_TRUE(log.contains("session.cfg.bad"));
    // The log names the file but must not quote it, since its content can be part of a token.
    EXPECT_FALSE(log.contains("abc"));
}

TEST_F(BackendTest, LoginAndGuestSignIn) {
    call(Backend::register_account("dimas", "secret77"));
    call_void(Backend::logout());
    EXPECT_FALSE(Backend::is_logged_in());
    ASSERT_TRUE(BackendReply::ok(call(Backend::login("dimas", "secret77"))));
    EXPECT_EQ(Backend::account()["display_name"], "dimas");
    call_void(Backend::logout());
    ASSERT_TRUE(BackendReply::ok(call(Backend::play_as_guest())));
    EXPECT_TRUE(Backend::is_guest());
}

TEST_F(BackendTest, SignInRefusalsPassTheServersCode) {
    call(Backend::register_account("taken_name", "secret77"));
    call_void(Backend::logout());
    struct Case {
        const char* label;
        // A function and not a task, so each request is made when its case runs, after the one
        // before has finished.
        std::function<engine::Task<Json>()> send;
        const char* code;
        std::int64_t status;
    };
    const Case cases[] = {
        {"wrong password", [] { return Backend::login("taken_name", "nope"); }, "invalid_credentials", 401},
        {"bad name", [] { return Backend::register_account("x", "secret77"); }, "invalid_username", 400},
        {"short password", [] { return Backend::register_account("fine_name", "123"); }, "invalid_password", 400},
        {"name taken", [] { return Backend::register_account("taken_name", "secret77"); }, "username_taken", 409},
    };
    for (const Case& c : cases) {
        Json reply = call(c.send());
        EXPECT_FALSE(BackendReply::ok(reply)) << c.label;
        EXPECT_EQ(Backend::error_code(reply), c.code) << c.label;
        EXPECT_EQ(BackendReply::status(reply), c.status) << c.label;
        EXPECT_FALSE(Backend::is_logged_in()) << c.label;
    }
    // One wrong password for this name is already on record from the first case, so with the limit
    // at 1 the next try is answered 429 and not 401.
    server->with_api([](auto& api) { return api.max_failed_logins = 1; });
    Json reply = call(Backend::login("taken_name", "nope"));
    EXPECT_EQ(Backend::error_code(reply), "too_many_attempts");
    EXPECT_EQ(BackendReply::status(reply), 429);
}

TEST_F(BackendTest, RequestsCarryTheTokenOnlyWhenSignedIn) {
    call(Backend::queue_status());
    call(Backend::play_as_guest());
    call(Backend::queue_leave());
    // In order: the status call made while signed out, the guest sign-in, and the leave call,
    // which is the first one with a token to send.
    auto seen = server->requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].has_authorization);
    EXPECT_FALSE(seen[0].has_auth_token);
    EXPECT_FALSE(seen[1].has_authorization);
    // The token travels in two headers, as a bearer token and on its own, and both must match the
    // stored one.
    EXPECT_EQ(seen[2].authorization, "Bearer " + stored_token());
    EXPECT_EQ(seen[2].auth_token, stored_token());
    for (const auto& request : seen) {
        EXPECT_EQ(request.content_type, "application/json");
        EXPECT_EQ(request.accept, "application/json");
    }
    EXPECT_EQ(seen[2].body, "");  // an empty payload, also for a POST
}

TEST_F(BackendTest, AClaimNamesTheGuestAccountOnTheSameToken) {
    call(Backend::play_as_guest());
    std::int64_t id = Backend::account_id();
    std::string token = stored_token();
    Json reply = call(Backend::claim_account("bayu", "secret77"));
    ASSERT_TRUE(BackendReply::ok(reply)) << reply.dump();
    EXPECT_FALSE(Backend::is_guest());
    // A claim turns the guest into a named account in place: id and token stay, so the session
    // file remains valid. A second claim is refused, as the account is no longer a guest.
    EXPECT_EQ(Backend::account_id(), id);
    EXPECT_EQ(stored_token(), token);
    EXPECT_EQ(Backend::error_code(call(Backend::claim_account("bayu2", "secret77"))), "already_registered");
}

TEST_F(BackendTest, AClaimThatAnswersWithAnotherAccountIsRefused) {
    call(Backend::play_as_guest());
    std::int64_t id = Backend::account_id();
    // The reply is well-formed and says ok, but its id is not the guest's. Taking it over would
    // tie this sign-in to someone else's account, so the client keeps its guest as it was.
    server->inject("/account/claim", Fault::raw(200, R"({"ok":true,"data":{"account":{"id":999999,"username":"x"}}})"));
    Json reply = call(Backend::claim_account("bayu", "secret77"));
    EXPECT_EQ(Backend::error_code(reply), "server_error");
    EXPECT_EQ(Backend::account_id(), id);
    EXPECT_TRUE(Backend::is_guest());
}

TEST_F(BackendTest, MeRefreshesTheAccountAndATokenThatStoppedWorkingSignsOut) {
    call(Backend::play_as_guest());
    ASSERT_TRUE(BackendReply::ok(call(Backend::me())));
    EXPECT_TRUE(Backend::is_logged_in());
    server->with_api([](auto& api) {
        api.revoke_all_tokens();
        return 0;
    });
    // The unauthorized answer ends the sign-in and removes the file too, or the next start would
    // load the dead token again.
    Json reply = call(Backend::me());
    EXPECT_EQ(Backend::error_code(reply), "unauthorized");
    EXPECT_FALSE(Backend::is_logged_in());
    EXPECT_FALSE(engine::Files::exists(engine::Storage::file(Backend::SESSION_PATH)));
}

TEST_F(BackendTest, LogoutEndsTheSignInWhateverTheServerSays) {
    call(Backend::play_as_guest());
    std::string token = stored_token();
    // The server fails the logout, yet the client is signed out afterwards. The request must still
    // carry the token, so it cannot be wiped before the request is built.
    server->inject("/logout", Fault::status_code(500));
    call_void(Backend::logout());
    EXPECT_FALSE(Backend::is_logged_in());
    EXPECT_EQ(server->requests().back().auth_token, token);
    // Clears the record of the first logout, so the empty list below speaks for the second one
    // alone.
    server->forget_requests();
    call_void(Backend::logout());  // signed out: nothing is sent
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(BackendTest, DeletingTheAccountSignsOut) {
    call(Backend::register_account("leaving", "secret77"));
    // A wrong password here is a refusal of the deletion and not of the token, so unlike
    // unauthorized it leaves the player signed in.
    EXPECT_EQ(Backend::error_code(call(Backend::delete_account("wrong"))), "invalid_credentials");
    EXPECT_TRUE(Backend::is_logged_in());
    ASSERT_TRUE(BackendReply::ok(call(Backend::delete_account("secret77"))));
    EXPECT_FALSE(Backend::is_logged_in());
    EXPECT_EQ(server->with_api([](auto& api) { return api.account_count(); }), 0u);
}

TEST_F(BackendTest, ServerFaultsBecomeRepliesAndNeverASignIn) {
    struct Case {
        const char* label;
        Fault fault;
        const char* code;
        std::int64_t status;
    };
    // The status is passed on where there was an answer and is 0 where there was none. The last
    // body has a token and an account, but without ok it is no success, and its code stays empty.
    const Case cases[] = {
        {"no reply within 12 s", Fault::delay(15000), "offline", 0},
        {"a 5xx", Fault::status_code(503), "server_error", 503},
        {"a 429", Fault::status_code(429), "too_many_attempts", 429},
        {"a 200 that is not JSON", Fault::not_json(), "server_error", 200},
        {"a JSON body of the wrong types", Fault::wrong_types(), "server_error", 200},
        {"a dropped connection", Fault::drop(), "offline", 0},
        {"a body without ok", Fault::raw(200, R"({"data":{"token":"t","account":{"id":5}}})"), "", 200},
    };
    for (const Case& c : cases) {
        server->inject("/guest", c.fault);
        std::optional<Json> reply;
        // The task runs on a node made for the case, because the loop has to move the clock while
        // it waits for the reply.
        auto& owner = fixture.root().add<engine::Node>("Caller");
        owner.start(into(Backend::play_as_guest(), reply));
        // A slow server is outwaited on the manual clock.
        EXPECT_TRUE(pump_until([&] {
            // Each pass moves the clock by half a second, so the 12 s limit is reached in about 24
            // passes and the 15 s delay is not waited for in real time. Cases without a delay
            // leave the clock alone here.
            if (!reply && c.fault.delay_ms > 0) fixture.advance(0.5);
            return reply.has_value();
        })) << c.label;
        owner.queue_free();
        ASSERT_TRUE(reply) << c.label;
        EXPECT_FALSE(BackendReply::ok(*reply)) << c.label;
        EXPECT_EQ(Backend::error_code(*reply), c.code) << c.label;
        EXPECT_EQ(BackendReply::status(*reply), c.status) << c.label;
        EXPECT_FALSE(Backend::is_logged_in()) << c.label;
        // Removes a fault that is still in place, so it cannot answer the next case.
        server->clear_faults();
    }
}

TEST_F(BackendTest, ASuccessWithoutAUsableTokenOrAccountIsAServerError) {
    // Each body says ok and has one thing wrong. The token is missing, empty, has a space or is a
    // number; the account is missing, has no id, or is an array; the id is 0, a text that is no
    // number, or 1e300, which no integer type holds.
    const char* bodies[] = {
        R"({"ok":true,"data":{}})",
        R"({"ok":true,"data":{"token":"","account":{"id":5}}})",
        R"({"ok":true,"data":{"token":"has space","account":{"id":5}}})",
        R"({"ok":true,"data":{"token":17,"account":{"id":5}}})",
        R"({"ok":true,"data":{"token":"abc"}})",
        R"({"ok":true,"data":{"token":"abc","account":{"username":"x"}}})",
        R"({"ok":true,"data":{"token":"abc","account":{"id":0}}})",
        R"({"ok":true,"data":{"token":"abc","account":{"id":"../../etc"}}})",
        R"({"ok":true,"data":{"token":"abc","account":{"id":1e300}}})",
        R"({"ok":true,"data":{"token":"abc","account":[5]}})",
    };
    for (const char* body : bodies) {
        server->inject("/guest", Fault::raw(200, body));
        Json reply = call(Backend::play_as_guest());
        EXPECT_EQ(Backend::error_code(reply), "server_error") << body;
        EXPECT_FALSE(Backend::is_logged_in()) << body;
    }
    // No case may leave a session file, or the next start would try to sign in from a refused
    // reply.
    EXPECT_FALSE(engine::Files::exists(engine::Storage::file(Backend::SESSION_PATH)));
}

TEST_F(BackendTest, AccountTextsAreCutAndCleaned) {
    server->inject("/guest", Fault::raw(200, R"({"ok":true,"data":{"token":"abc","account":
        {"id":"77","display_name":"A very long name that goes on and on\n<b>","is_guest":"yes"}}})"));
    ASSERT_TRUE(BackendReply::ok(call(Backend::play_as_guest())));
    // An id sent as text is accepted when it is a number: "77" becomes 77, while the path-like
    // text in the test above was refused.
    EXPECT_EQ(Backend::account_id(), 77);
    // Cut to 24 characters, which ends inside a word and leaves out the line break and the tag
    // behind it.
    EXPECT_EQ(Backend::account()["display_name"], "A very long name that go");
    // "yes" is not a boolean, so the flag reads as false.
    EXPECT_FALSE(Backend::is_guest());
}

TEST_F(BackendTest, WithoutAServerOrATreeEveryCallIsOfflineAtOnce) {
    Backend::set_base_url("");
    Json reply = call(Backend::play_as_guest());
    EXPECT_EQ(Backend::error_code(reply), "offline");
    EXPECT_TRUE(server->requests().empty());
    // The port is the one the server listens on and the scheme is plain http. The call still ends
    // offline, with no request seen by the server.
    Backend::set_base_url("http://127.0.0.1:" + std::to_string(server->port()));
    EXPECT_EQ(Backend::error_code(call(Backend::play_as_guest())), "offline");
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(BackendTest, APeerWithoutATrustedCertificateIsOffline) {
    // The new server gets its own address, so the base URL has to be set again. Its certificate is
    // the one thing wrong with it, and the caller sees the same code as for a server that cannot
    // be reached.
    server.reset();
    server.emplace(certificates(), testing_support::TestCertificates::Kind::UNTRUSTED);
    Backend::set_base_url(server->base_url());
    EXPECT_EQ(Backend::error_code(call(Backend::play_as_guest())), "offline");
    EXPECT_FALSE(Backend::is_logged_in());
}

TEST_F(BackendTest, AFreedCallerLeavesNoTraceOfItsSignIn) {
    server->inject("/guest", Fault::delay(200));
    std::optional<Json> reply;
    auto& owner = fixture.root().add<engine::Node>("Caller");
    owner.start(into(Backend::play_as_guest(), reply));
    ASSERT_TRUE(pump_until([&] { return server->count("/guest") == 1; }));
    owner.queue_free();
    // queue_free takes effect at the end of a frame, so one frame has to pass before the node and
    // its task are gone.
    fixture.advance(1.0 / 60.0);
    // Waits in real time beyond the server's 200 ms, so its answer has been sent by then. The next
    // advance gives the client its chance to act on it, which must change nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    fixture.advance(0.5);
    EXPECT_FALSE(reply);
    EXPECT_FALSE(Backend::is_logged_in());
    EXPECT_FALSE(engine::Files::exists(engine::Storage::file(Backend::SESSION_PATH)));
}

TEST_F(BackendTest, AReplyThatArrivesAfterTheSignInChangedChangesNothing) {
    call(Backend::register_account("first", "secret77"));
    // An unauthorized reply would normally sign the player out. This one answers a request made
    // with the first account's token and arrives when the second is signed in.
    Fault late = Fault::raw(401, R"({"ok":false,"error":{"code":"unauthorized"}})");
    // Half a second leaves time for the logout and the second registration to finish first.
    late.delay_ms = 500;
    server->inject("/me", late);
    std::optional<Json> reply;
    auto& owner = fixture.root().add<engine::Node>("Caller");
    owner.start(into(Backend::me(), reply));
    call_void(Backend::logout());
    call(Backend::register_account("second", "secret77"));
    std::int64_t second = Backend::account_id();
    ASSERT_TRUE(pump_until([&] { return reply.has_value(); }));
    // Handling the reply without checking which sign-in it belongs to would sign the second
    // account out here.
    EXPECT_TRUE(Backend::is_logged_in());
    EXPECT_EQ(Backend::account_id(), second);
    owner.queue_free();
}

TEST_F(BackendTest, TheTokenIsNeverLogged) {
    // Captures from before the sign-in, so the lines written while the token is received and
    // stored are searched as well.
    testing_support::LogCapture log;
    call(Backend::play_as_guest());
    // Failed requests are where a client tends to log details, so the calls below are made to fail
    // with a token in use.
    server->inject("", Fault::drop(), 100);
    call(Backend::me());
    call(Backend::queue_status());
    std::string token = stored_token();
    // Without a stored token the search below would prove nothing about the log.
    ASSERT_FALSE(token.empty());
    for (const auto& line : log.lines) EXPECT_EQ(line.message.find(token), std::string::npos) << line.message;
}

}  // namespace
}  // namespace varendali
