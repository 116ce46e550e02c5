/*
 * Checks how server bodies and failed transfers become replies of one form, which callers read
 * through ok, error_code, status and data. The replies the client makes itself are compared whole,
 * the parsed ones through those accessors. No server is needed, as the tests hand a status and
 * body to parse, or a response to from_http.
 */
#include "net/backend_reply.h"

#include <gtest/gtest.h>

namespace varendali {
namespace {

using engine::Json;

TEST(BackendReply, TheClientsOwnRepliesHaveTheirFixedForm) {
    EXPECT_EQ(
        BackendReply::offline(),
        Json::parse(
            R"({"ok":false,"data":null,"error":{"code":"offline","message":"Cannot reach the server."},"status":0})"));
    EXPECT_EQ(BackendReply::unreadable(502), Json::parse(R"({"ok":false,"data":null,
        "error":{"code":"server_error","message":"Unreadable reply."},"status":502})"));
}

TEST(BackendReply, ServerBodiesAreParsedOrReplaced) {
    struct Case {
        long status;
        const char* body;
        bool ok;
        const char* code;
        std::int64_t status_out;
    };
    // The status comes from the transfer and not from the body, so the 7 in the first case is
    // replaced by 200. Status 0 means offline even if the body says ok. A missing ok is a plain
    // failure with an empty code, while an ok of the wrong type is a server_error. The byte 0xff
    // cannot occur in UTF-8, so the last body is not valid JSON.
    const Case cases[] = {
        {200, R"({"ok":true,"data":{"x":1},"status":7})", true, "", 200},
        {429, R"({"ok":false,"error":{"code":"too_many_attempts"}})", false, "too_many_attempts", 429},
        {200, "not json", false, "server_error", 200},
        {200, "[1,2]", false, "server_error", 200},
        {200, R"({"data":{}})", false, "", 200},
        {200, R"({"ok":"yes"})", false, "server_error", 200},
        {200, R"({"ok":true,"data":[1]})", false, "server_error", 200},
        {400, R"({"ok":false,"error":"bad"})", false, "server_error", 400},
        {400, R"({"ok":false,"error":{"code":5}})", false, "server_error", 400},
        {500, "", false, "server_error", 500},
        {0, R"({"ok":true})", false, "offline", 0},
        {200, "{\"ok\":true,\"data\":{\"name\":\"\xff\"}}", false, "server_error", 200},
    };
    for (const Case& c : cases) {
        Json reply = BackendReply::parse(c.status, c.body);
        EXPECT_EQ(BackendReply::ok(reply), c.ok) << c.body;
        EXPECT_EQ(BackendReply::error_code(reply), c.code) << c.body;
        EXPECT_EQ(BackendReply::status(reply), c.status_out) << c.body;
        // Holds for the refused bodies too, so a caller may look up keys in data without checking
        // ok first.
        EXPECT_TRUE(BackendReply::data(reply).is_object()) << c.body;
    }
}

TEST(BackendReply, AReplyNestedDeeperThanAnyTheServerSendsIsAServerError) {
    // The brackets balance, so depth alone has to get the body refused. Code that recursed once
    // per level could run out of stack here.
    for (std::size_t depth : {160'000u, 320'000u}) {
        const std::string body =
            "{\"ok\":true,\"data\":{\"profile\":" + std::string(depth, '[') + std::string(depth, ']') + "}}";
        Json reply = BackendReply::parse(200, body);
        EXPECT_FALSE(BackendReply::ok(reply));
        EXPECT_EQ(BackendReply::error_code(reply), "server_error");
        EXPECT_EQ(BackendReply::status(reply), 200);
    }
}

TEST(BackendReply, AFailedTransferIsOfflineWhateverItCarried) {
    engine::HttpResponse response;
    // The transfer result outranks the 200 and the ok in the body.
    response.result = engine::HttpResult::TLS_FAILED;
    response.status = 200;
    response.body = R"({"ok":true})";
    EXPECT_EQ(BackendReply::error_code(BackendReply::from_http(response)), "offline");
}

TEST(BackendReply, OnlyARefusalAsInvalidIsFinal) {
    struct Case {
        Json reply;
        bool may_pass;
    };
    // A 400 is final when its body can be read and says invalid_request, but a 400 with an HTML
    // page may still pass later. A 413 is final even without a code.
    const Case cases[] = {
        {BackendReply::offline(), true},
        {BackendReply::unreadable(200), true},
        {BackendReply::parse(408, R"({"ok":false})"), true},
        {BackendReply::parse(429, R"({"ok":false})"), true},
        {BackendReply::parse(503, R"({"ok":false})"), true},
        {BackendReply::parse(400, "<html>"), true},
        {BackendReply::parse(200, R"({"ok":false})"), true},
        {BackendReply::parse(400, R"({"ok":false,"error":{"code":"invalid_request"}})"), false},
        {BackendReply::parse(413, R"({"ok":false})"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(BackendReply::may_pass_later(c.reply), c.may_pass) << c.reply.dump();
}

}  // namespace
}  // namespace varendali
