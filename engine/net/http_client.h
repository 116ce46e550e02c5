#pragma once
// HttpClient sends HTTPS requests without threads: transfers run on
// libcurl's multi interface and are stepped once a frame from the scene
// tree's `process_frame` hook; a flow awaits the reply with
//     engine::HttpResponse reply = co_await client.send(request);
//
// Safety: only https:// addresses are accepted, the peer's certificate and
// host name are always checked (against the system's CA bundle, or the CA
// file the client was made with), redirects are never followed, and there
// is no switch to turn any of this off.
//
// Lifetime rules:
// - A Call is the transfer: destroying it (its coroutine frame went with a
//   freed owner, or it was never awaited) aborts the transfer at once, and
//   nothing of the reply is ever handed out.
// - `cancel(id)` aborts a transfer and resumes its awaiter on the next poll
//   with CANCELLED.
// - The client must outlive the tree's frames that poll it; a Call that
//   outlives its client completes as CANCELLED if it was not yet awaited,
//   and is never resumed if it was.
// - Time-outs are measured on the tree's clock (so a manual clock drives
//   them in tests) and, as a backstop, by libcurl on the wall clock.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/signal.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace engine {

class SceneTree;

class HttpClient {
public:
    // Replies larger than this fail with TOO_LARGE.
    static constexpr std::size_t MAX_BODY_BYTES = 8u * 1024u * 1024u;

    // Polls on `tree`'s frames. An empty `ca_file` trusts the system's CA bundle.
    explicit HttpClient(SceneTree& tree, std::string ca_file = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    struct State;

    // The awaitable transfer that `send` gives.
    class [[nodiscard]] Call {
    public:
        Call(std::weak_ptr<State> state, std::uint64_t id) : _state(std::move(state)), _id(id) {}
        Call(Call&& other) noexcept : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
        Call& operator=(Call&&) = delete;
        Call(const Call&) = delete;
        ~Call();

        std::uint64_t id() const { return _id; }
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> handle);
        HttpResponse await_resume();

    private:
        std::weak_ptr<State> _state;
        std::uint64_t _id;
    };

    // Starts the transfer now; a request that cannot start completes at
    // once with CANT_START.
    Call send(HttpRequest request);
    // Aborts a running transfer; its awaiter resumes with CANCELLED on the
    // next poll. False when no such transfer is running.
    bool cancel(std::uint64_t call_id);

    // Steps every transfer and resumes the awaiters of finished ones.
    void poll();
    // Blocks up to `max_ms` until some transfer has something to do (for
    // headless runs and tests that wait for a real peer).
    void wait(int max_ms);

    // Transfers still running on the network.
    std::size_t active_count() const;
    // Whether the tree this client polls on still exists.
    bool attached() const { return _poll_connection.connected(); }
    const SceneTree* tree() const { return _tree; }
    const std::string& ca_file() const;

private:
    std::shared_ptr<State> _state;
    SceneTree* _tree;
    ScopedConnection _poll_connection;
};

}  // namespace engine
