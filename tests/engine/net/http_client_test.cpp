/*
 * Runs the HTTP client against a TLS server on the local machine, which can be told to misbehave
 * for a given path. Requests are sent from coroutines owned by nodes of a test tree, and the
 * client makes progress while the test pumps or advances that tree. Most tests go through one
 * helper that sends and waits; those about time, cancelling or parallel transfers start their own
 * coroutines. Transport outcome and HTTP status are checked separately.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/loopback_server.h"
#include "support/net_pump.h"
#include "support/temp_dir.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::TestCertificates;
using Fault = LoopbackServer::Fault;

struct HttpClientTest : ::testing::Test {
    // A function-local static, made on first use and shared by the tests in this process, so the
    // servers and the CA file draw on the same certificates.
    static TestCertificates& certificates() {
        static TestCertificates made;
        return made;
    }

    testing_support::TreeFixture fixture;
    testing_support::TempDir dir;
    // Initialised from dir, so dir has to be declared before it.
    std::string ca_file = dir.file("ca.pem");
    // Server and client are optional so that a test can replace or destroy them midway. Members
    // are destroyed in reverse order, so the client goes before the server, the folder and the
    // tree.
    std::optional<LoopbackServer> server;
    std::optional<engine::HttpClient> client;

    void SetUp() override {
        ASSERT_TRUE(certificates().write_ca_file(ca_file));
        start_server(TestCertificates::Kind::GOOD);
        client.emplace(fixture.tree, ca_file);
    }
    void start_server(TestCertificates::Kind kind) {
        server.reset();
        server.emplace(certificates(), kind);
        ASSERT_TRUE(server->running());
    }

    // Reads the server's address at the time of the call, so it must run after start_server and
    // while a server exists.
    engine::HttpRequest get(const std::string& path) {
        engine::HttpRequest request;
        request.url = server->base_url() + path;
        return request;
    }
    engine::HttpRequest post(const std::string& path, std::string body) {
        engine::HttpRequest request = get(path);
        request.method = engine::HttpMethod::POST;
        request.body = std::move(body);
        request.headers = {{"Content-Type", "application/json"}};
        return request;
    }

    // Sends on a node of the tree and waits for the reply.
    std::optional<engine::HttpResponse> fetch(engine::HttpRequest request) {
        std::optional<engine::HttpResponse> reply;
        auto& owner = fixture.root().add<engine::Node>("Owner");
        // The lambda captures nothing on purpose. It is a temporary that dies before the coroutine
        // finishes, so captures would dangle, while parameters live in the coroutine's own frame.
        // The client and the reply slot are passed by reference and must outlive the transfer.
        owner.start([](engine::HttpClient& http, engine::HttpRequest sent,
                       std::optional<engine::HttpResponse>& out) -> engine::Task<void> {
            out = co_await http.send(std::move(sent));
        }(*client, std::move(request), reply));
        EXPECT_TRUE(testing_support::pump_until(fixture, &*client, [&] { return reply.has_value(); }));
        // Frees the node, and its coroutine with it, before returning. If the wait gave up, a
        // later resume would otherwise write into a local variable that no longer exists.
        owner.queue_free();
        fixture.tree.flush_deletions();
        return reply;
    }
};

TEST_F(HttpClientTest, AGetBringsBackTheStatusAndBodyOfTheReply) {
    auto reply = fetch(get("/me"));
    ASSERT_TRUE(reply);
    // A 401 still counts as OK here: the result says whether a reply arrived, and the status
    // carries the server's verdict.
    EXPECT_EQ(reply->result, engine::HttpResult::OK);
    EXPECT_EQ(reply->status, 401);
    EXPECT_NE(reply->body.find("unauthorized"), std::string::npos);
}

TEST_F(HttpClientTest, APostSendsItsHeadersAndBodyAsGiven) {
    auto request = post("/guest", R"({"device":"Linux Desk"})");
    request.headers.push_back({"X-Extra", "1"});
    auto reply = fetch(request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    auto seen = server->requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, R"({"device":"Linux Desk"})");
    EXPECT_EQ(seen[0].content_type, "application/json");
}

TEST_F(HttpClientTest, AnEmptyPostSendsAnEmptyPayload) {
    auto reply = fetch(post("/logout", ""));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 401);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].body, "");
}

TEST_F(HttpClientTest, APeerWhoseCertificateDoesNotCheckOutIsRefused) {
    // One certificate comes from an authority the client was not given, the other names a
    // different host. Both must stop the exchange before there is a status or body.
    for (auto kind : {TestCertificates::Kind::UNTRUSTED, TestCertificates::Kind::WRONG_HOST}) {
        start_server(kind);
        auto reply = fetch(get("/me"));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result, engine::HttpResult::TLS_FAILED);
        EXPECT_EQ(reply->status, 0);
        EXPECT_TRUE(reply->body.empty());
    }
}

TEST_F(HttpClientTest, WithoutTheTestAuthorityTheSystemBundleDoesNotTrustTheTestPeer) {
    // Replaces the fixture's client with one that is not given the test CA file, while the server
    // keeps its good certificate.
    client.emplace(fixture.tree);
    auto reply = fetch(get("/me"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, engine::HttpResult::TLS_FAILED);
}

TEST_F(HttpClientTest, AddressesThatAreNotHttpsNeverStart) {
    // The plain http address uses the live server's port, so the empty request list at the end
    // shows that nothing was sent, not merely that nobody was there.
    for (std::string url : {std::string("http://127.0.0.1:") + std::to_string(server->port()) + "/me",
                            std::string("ftp://127.0.0.1/x"), std::string("https://"), std::string("")}) {
        engine::HttpRequest request;
        request.url = url;
        auto reply = fetch(request);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result, engine::HttpResult::CANT_START) << url;
    }
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(HttpClientTest, ARedirectIsHandedBackNotFollowed) {
    server->inject("/me", Fault::redirect(server->base_url() + "/guest"));
    auto reply = fetch(get("/me"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, engine::HttpResult::OK);
    EXPECT_EQ(reply->status, 302);
    // The redirect target is a path on the same server, so following it would show up in this
    // count.
    EXPECT_EQ(server->count("/guest"), 0u);
}

TEST_F(HttpClientTest, NobodyListeningIsAFailedConnection) {
    // The address is saved first because it can't be asked for once the server is gone.
    std::string url = server->base_url() + "/me";
    server.reset();
    engine::HttpRequest request;
    request.url = url;
    auto reply = fetch(request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, engine::HttpResult::CONNECTION_FAILED);
}

TEST_F(HttpClientTest, AConnectionDroppedMidReplyIsAFailedConnection) {
    server->inject("/me", Fault::drop());
    auto reply = fetch(get("/me"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, engine::HttpResult::CONNECTION_FAILED);
    EXPECT_TRUE(reply->body.empty());
}

TEST_F(HttpClientTest, AReplyLargerThanTheLimitIsRefused) {
    // One byte over the limit, the smallest body that has to be refused. The reply then carries no
    // partial body.
    server->inject("/me", Fault::raw(200, std::string(engine::HttpClient::MAX_BODY_BYTES + 1, 'x')));
    auto reply = fetch(get("/me"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, engine::HttpResult::TOO_LARGE);
    EXPECT_TRUE(reply->body.empty());
}

TEST_F(HttpClientTest, ASlowPeerTimesOutOnTheTreesClock) {
    server->inject("/me", Fault::delay(5000));
    std::optional<engine::HttpResponse> reply;
    auto& owner = fixture.root().add<engine::Node>("Owner");
    owner.start([](engine::HttpClient& http, engine::HttpRequest request,
                   std::optional<engine::HttpResponse>& out) -> engine::Task<void> {
        out = co_await http.send(std::move(request));
    }(*client, get("/me"), reply));
    // The test moves the tree's clock itself instead of waiting. At 11.9 seconds the transfer must
    // still be pending and at 12.1 it must have ended, which places the limit between the two.
    fixture.advance(11.9, 0.1);
    EXPECT_FALSE(reply);
    fixture.advance(0.2, 0.1);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, engine::HttpResult::TIMEOUT);
    EXPECT_EQ(client->active_count(), 0u);
}

TEST_F(HttpClientTest, AFreedOwnerAbortsItsTransferAndIsNeverResumed) {
    server->inject("/me", Fault::delay(300));
    int resumed = 0;
    auto& owner = fixture.root().add<engine::Node>("Owner");
    owner.start([](engine::HttpClient& http, engine::HttpRequest request, int& count) -> engine::Task<void> {
        auto reply = co_await http.send(std::move(request));
        ++count;
    }(*client, get("/me"), resumed));
    // Waits until the server has seen the request, so the owner is freed with a transfer truly
    // under way.
    ASSERT_TRUE(testing_support::pump_until(fixture, &*client, [&] { return server->count("/me") == 1; }));
    EXPECT_EQ(client->active_count(), 1u);
    owner.queue_free();
    fixture.advance(1.0 / 60.0);
    EXPECT_EQ(client->active_count(), 0u);
    // Twenty more steps of the tree give a wrongly kept coroutine the chance to resume and raise
    // the counter.
    fixture.advance(1.0, 0.05);
    EXPECT_EQ(resumed, 0);
}

TEST_F(HttpClientTest, ACancelledTransferResumesWithCancelledAndNoBody) {
    server->inject("/me", Fault::delay(300));
    std::optional<engine::HttpResponse> reply;
    std::uint64_t call_id = 0;
    auto& owner = fixture.root().add<engine::Node>("Owner");
    owner.start([](engine::HttpClient& http, engine::HttpRequest request, std::uint64_t& id,
                   std::optional<engine::HttpResponse>& out) -> engine::Task<void> {
        // The call is kept in a variable so that its id can be read before the await moves it
        // away.
        auto call = http.send(std::move(request));
        id = call.id();
        out = co_await std::move(call);
    }(*client, get("/me"), call_id, reply));
    // No pumping is needed first: start has already run the coroutine up to its await, so the id
    // is filled in. A second cancel finds nothing left to stop and returns false.
    EXPECT_TRUE(client->cancel(call_id));
    EXPECT_FALSE(client->cancel(call_id));
    // Cancelling does not resume the coroutine on the spot; the reply appears with the next frame.
    EXPECT_FALSE(reply);
    fixture.advance(1.0 / 60.0);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, engine::HttpResult::CANCELLED);
    EXPECT_TRUE(reply->body.empty());
}

TEST_F(HttpClientTest, SeveralTransfersRunAtOnce) {
    // Sized up front and not grown later, because the coroutines hold references to its elements.
    std::vector<std::optional<engine::HttpResponse>> replies(3);
    auto& owner = fixture.root().add<engine::Node>("Owner");
    for (auto& slot : replies)
        owner.start([](engine::HttpClient& http, engine::HttpRequest request,
                       std::optional<engine::HttpResponse>& out) -> engine::Task<void> {
            out = co_await http.send(std::move(request));
        }(*client, get("/me"), slot));
    // The three are active before any pumping, so a transfer does not wait for the previous one to
    // finish.
    EXPECT_EQ(client->active_count(), 3u);
    ASSERT_TRUE(testing_support::pump_until(fixture, &*client, [&] { return replies[0] && replies[1] && replies[2]; }));
    for (auto& reply : replies) EXPECT_EQ(reply->status, 401);
}

TEST(HttpClientWithoutTree, AClientWhoseTreeIsGoneStartsNothing) {
    // Held by pointer so that the tree can be destroyed while the client lives on.
    auto tree = std::make_unique<testing_support::TreeFixture>();
    engine::HttpClient orphan(tree->tree);
    EXPECT_TRUE(orphan.attached());
    tree.reset();
    EXPECT_FALSE(orphan.attached());
    engine::HttpRequest request;
    request.url = "https://127.0.0.1:9/me";
    auto call = orphan.send(request);
    // The call is ready at once, so awaiting it would not suspend. That lets the test take the
    // result directly, without a coroutine or a tree to resume one.
    EXPECT_TRUE(call.await_ready());
    EXPECT_EQ(call.await_resume().result, engine::HttpResult::CANT_START);
}

}  // namespace
