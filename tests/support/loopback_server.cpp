/*
 * Every GET and POST ends in serve, which records the request, applies a matching fault and
 * otherwise asks the game API. One mutex guards the API, the faults, the record and the stop flag.
 * It is free during an injected delay, so one slow request does not hold up the others. The
 * constructor waits for the listener to run, and the port stays 0 when setup fails.
 */
#include "support/loopback_server.h"

#include <chrono>

#include <httplib.h>

namespace testing_support {

LoopbackServer::Fault LoopbackServer::Fault::status_code(int status) {
    // For example 429 gives "too_many_attempts", 503 "server_error" and 404 "bad_request".
    std::string code = status == 429 ? "too_many_attempts" : status >= 500 ? "server_error" : "bad_request";
    return raw(status, R"({"ok":false,"error":{"code":")" + code + R"(","message":"Injected."}})");
}

LoopbackServer::LoopbackServer(const TestCertificates& certificates, TestCertificates::Kind kind, int port_wanted) {
    const KeyPair& pair = certificates.server(kind);
    _server = std::make_unique<httplib::SSLServer>(pair.cert.get(), pair.key.get());
    if (!_server->is_valid()) return;
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); };
    _server->Get(R"(/.*)", handler);
    _server->Post(R"(/.*)", handler);
    _server->set_keep_alive_max_count(100);
    // Binding before the thread starts makes the port number known here, also when the system
    // picks it.
    int port = port_wanted > 0 ? (_server->bind_to_port("127.0.0.1", port_wanted) ? port_wanted : 0)
                               : _server->bind_to_any_port("127.0.0.1");
    if (port <= 0) return;
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // The listener comes up on its own thread, so this polls for about a second at most (500 times
    // 2 ms).
    for (int i = 0; i < 500 && !_server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    _port = _server->is_running() ? port : 0;
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a handler that has just checked it from missing
        // the wake-up. Without the wake-up, the join below would wait out a running delay.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_server) _server->stop();
    // The handlers use the members, so the thread must end before those are destroyed.
    if (_thread.joinable()) _thread.join();
}

std::string LoopbackServer::base_url() const { return "https://127.0.0.1:" + std::to_string(_port); }

void LoopbackServer::inject(const std::string& path, Fault fault, int times) {
    std::lock_guard lock(_mutex);
    _faults.push_back({path, std::move(fault), times});
}

void LoopbackServer::clear_faults() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

// Gives a copy, so a test can read it while handlers add more.
std::vector<LoopbackServer::Seen> LoopbackServer::requests() const {
    std::lock_guard lock(_mutex);
    return _seen;
}

std::size_t LoopbackServer::count(const std::string& path) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    for (const Seen& seen : _seen) n += seen.path == path;
    return n;
}

void LoopbackServer::forget_requests() {
    std::lock_guard lock(_mutex);
    _seen.clear();
}

// The caller must hold the mutex. The oldest matching fault wins, and a fault with an empty path
// matches any request.
bool LoopbackServer::take_fault(const std::string& path, Fault& fault) {
    for (auto it = _faults.begin(); it != _faults.end(); ++it) {
        if (!it->path.empty() && it->path != path) continue;
        // Copied out first, because the entry may be erased on the next line. With times at 2 the
        // second match erases it; a count of 0 still serves one request.
        fault = it->fault;
        if (--it->times <= 0) _faults.erase(it);
        return true;
    }
    return false;
}

void LoopbackServer::wait_ms(int ms) {
    std::unique_lock lock(_mutex);
    // The wait releases the mutex, and returns at once if the server is already stopping.
    _wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _stopping; });
}

void LoopbackServer::serve(const httplib::Request& request, httplib::Response& response) {
    Fault fault;
    bool faulted = false;
    {
        // Recorded before any fault applies, so a delayed or dropped request shows up in the
        // record too.
        std::lock_guard lock(_mutex);
        Seen seen{request.method,
                  request.path,
                  request.body,
                  request.get_header_value("Authorization"),
                  request.get_header_value("X-Auth-Token"),
                  request.get_header_value("Content-Type"),
                  request.get_header_value("Accept"),
                  request.has_header("Authorization"),
                  request.has_header("X-Auth-Token")};
        _seen.push_back(std::move(seen));
        faulted = take_fault(request.path, fault);
    }
    // A fault that is only a delay passes both checks below and then gets the real answer.
    if (faulted && fault.delay_ms > 0) wait_ms(fault.delay_ms);
    if (faulted && fault.kind == Fault::Kind::BODY) {
        response.status = fault.status;
        if (!fault.location.empty()) response.set_header("Location", fault.location);
        response.set_content(fault.body, "application/json");
        return;
    }
    if (faulted && fault.kind == Fault::Kind::DROP) {
        // Promise a long body, send a piece, then give up on the connection.
        response.set_content_provider(4096, "application/json",
                                      [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset == 0) sink.write(R"({"ok":true,"da)", 15);
                                          return offset == 0;
                                      });
        return;
    }
    std::string token = request.get_header_value("X-Auth-Token");
    std::string bearer = request.get_header_value("Authorization");
    // X-Auth-Token wins when both headers are sent. Otherwise "Bearer abc" gives "abc".
    if (token.empty() && bearer.rfind("Bearer ", 0) == 0) token = bearer.substr(7);
    // With exceptions off, an empty or malformed body becomes a discarded value that is handed to
    // the API like any other.
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body, nullptr, false);
    TestGameApi::Reply reply;
    {
        std::lock_guard lock(_mutex);
        reply = _api.handle(request.method, request.path, token, body);
        // Still under the mutex and before the reply is sent: a hook that calls a locking method
        // of this server would deadlock.
        if (after_request) after_request(_api);
    }
    response.status = reply.status;
    response.set_content(reply.body.dump(), "application/json");
}

}  // namespace testing_support
