#pragma once
// A real HTTPS peer on 127.0.0.1 for tests of the server client: the game
// API of TestGameApi behind TLS with a certificate made at start, plus
// faults on demand (a delay, any status, a body that is not JSON or has the
// wrong types, a dropped connection). The TLS server runs its own threads
// inside the test process; every call into the API is serialised here.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/test_certificates.h"
#include "support/test_game_api.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace testing_support {

class LoopbackServer {
public:
    // What the next matching requests get instead of (or before) the real answer.
    struct Fault {
        enum class Kind { NONE, STATUS, BODY, DROP };
        Kind kind = Kind::NONE;
        int delay_ms = 0;  // waited before answering (cut short when the server stops)
        int status = 200;
        std::string body;
        std::string location;  // a Location header, for redirects

        static Fault delay(int ms) { return {Kind::NONE, ms, 200, {}, {}}; }
        // A status with the server's usual JSON error body (5xx "server_error", 429 "too_many_attempts").
        static Fault status_code(int status);
        static Fault raw(int status, std::string body) { return {Kind::BODY, 0, status, std::move(body), {}}; }
        static Fault redirect(std::string to) { return {Kind::BODY, 0, 302, "{}", std::move(to)}; }
        static Fault not_json() { return raw(200, "<html><body>maintenance</body></html>"); }
        static Fault wrong_types() { return raw(200, R"({"ok":"yes","data":[1,2],"error":7,"status":"late"})"); }
        // Sends half of a reply, then closes the connection.
        static Fault drop() { return {Kind::DROP, 0, 200, {}, {}}; }
    };

    // One request as it arrived.
    struct Seen {
        std::string method;
        std::string path;
        std::string body;
        std::string authorization;
        std::string auth_token;
        std::string content_type;
        std::string accept;
        bool has_authorization = false;
        bool has_auth_token = false;
    };

    // `port` 0 takes any free port.
    explicit LoopbackServer(const TestCertificates& certificates,
                            TestCertificates::Kind kind = TestCertificates::Kind::GOOD, int port = 0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool running() const { return _port > 0; }
    int port() const { return _port; }
    std::string base_url() const;

    // The next `times` requests to `path` (any path when empty) get `fault`.
    void inject(const std::string& path, Fault fault, int times = 1);
    void clear_faults();

    std::vector<Seen> requests() const;
    std::size_t count(const std::string& path) const;
    void forget_requests();

    // Called after every answered request, with every handler held off
    // (./dev serve writes its accounts down here). Set before the first request.
    std::function<void(const TestGameApi&)> after_request;

    // Runs `action` on the API with every handler held off.
    template <class F>
    auto with_api(F&& action) {
        std::lock_guard lock(_mutex);
        return action(_api);
    }

private:
    struct Pending {
        std::string path;
        Fault fault;
        int times;
    };

    void serve(const httplib::Request& request, httplib::Response& response);
    bool take_fault(const std::string& path, Fault& fault);
    void wait_ms(int ms);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    TestGameApi _api;
    std::vector<Pending> _faults;
    std::vector<Seen> _seen;
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace testing_support
