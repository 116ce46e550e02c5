/*
 * Runs HTTPS requests on libcurl's multi interface and hands each reply to the coroutine that
 * awaits it. send() stores a Transfer under a fresh id and returns a Call that finds it again by
 * that id. poll(), connected to the scene tree's process_frame, moves the transfers on, marks
 * ended ones done and then resumes their waiters. An entry stays in the map until its Call is
 * awaited to the end or destroyed, so a reply may arrive before anybody awaits it.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <cassert>
#include <map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace engine {

const char* to_string(HttpResult result) {
    switch (result) {
        case HttpResult::OK: return "ok";
        case HttpResult::CANT_START: return "cannot start";
        case HttpResult::CONNECTION_FAILED: return "connection failed";
        case HttpResult::TLS_FAILED: return "TLS check failed";
        case HttpResult::TIMEOUT: return "timed out";
        case HttpResult::TOO_LARGE: return "reply too large";
        case HttpResult::CANCELLED: return "cancelled";
    }
    return "unknown";
}

namespace {

// One request, from send() to the end of its Call. libcurl keeps raw pointers to this object, its
// error buffer and its payload, so it lives behind a unique_ptr and must not move while `easy` is
// set.
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string payload;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
    double started = 0;
    double timeout = 0;
    bool too_large = false;
    bool done = false;
    HttpResponse response;
    std::coroutine_handle<> waiter;
};

std::size_t write_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > HttpClient::MAX_BODY_BYTES) {
        transfer->too_large = true;
        return 0;  // makes libcurl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A body refused by write_body arrives as CURLE_WRITE_ERROR, like other write failures, so the
// flag tells them apart. An HTTP status such as 404 still counts as OK, since libcurl is not told
// to fail on it.
HttpResult result_of(CURLcode code, bool too_large) {
    switch (code) {
        case CURLE_OK: return HttpResult::OK;
        case CURLE_OPERATION_TIMEDOUT: return HttpResult::TIMEOUT;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS: return HttpResult::TLS_FAILED;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpResult::CANT_START;
        case CURLE_WRITE_ERROR: return too_large ? HttpResult::TOO_LARGE : HttpResult::CONNECTION_FAILED;
        default: return HttpResult::CONNECTION_FAILED;
    }
}

bool is_https(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }

}  // namespace

struct HttpClient::State {
    CURLM* multi = nullptr;
    Clock* clock = nullptr;
    std::string ca_file;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::uint64_t next_id = 1;

    ~State() {
        for (auto& [id, transfer] : transfers) release(*transfer);
        curl_multi_cleanup(multi);
    }

    Transfer* find(std::uint64_t id) {
        auto it = transfers.find(id);
        return it == transfers.end() ? nullptr : it->second.get();
    }

    // May run twice on one transfer, from finish() and later from its Call; the cleared pointers
    // make the second run do nothing. The header list goes after the easy handle, which still
    // points to it.
    void release(Transfer& transfer) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }

    // Ends a transfer but keeps its entry, so a loop over `transfers` may call it. The waiter is
    // not resumed here; poll() does that. Status and body are kept only with OK, so a partial body
    // is never handed out.
    void finish(Transfer& transfer, HttpResult result, long status, std::string error) {
        release(transfer);
        transfer.done = true;
        transfer.response.result = result;
        transfer.response.status = result == HttpResult::OK ? status : 0;
        transfer.response.body = result == HttpResult::OK ? std::move(transfer.body) : std::string();
        transfer.response.error = std::move(error);
        transfer.body.clear();
    }

    bool configure(Transfer& transfer, const HttpRequest& request) {
        CURL* easy = transfer.easy;
        auto timeout_ms = static_cast<long>(request.timeout_seconds * 1000.0);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // A redirect comes back as its own reply, say status 302.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ca_file.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, ca_file.c_str());
            // With the default folder switched off, only the certificates in ca_file count.
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        }
        // libcurl reads 0 as no limit, so a timeout of 0.0004 s, cut to 0 ms, becomes 1 ms.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms > 0 ? timeout_ms : 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write_body);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        if (request.method == HttpMethod::POST) {
            transfer.payload = request.body;
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // libcurl does not copy POSTFIELDS, hence the payload kept in the transfer; the
            // explicit size lets it hold zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.payload.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.payload.size()));
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        // libcurl would otherwise wait for a go-ahead before larger bodies.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            std::string line = name + ": " + value;
            // A line break in a name or value would start another header line, so the whole
            // request is refused and send() reports CANT_START.
            if (line.find_first_of("\r\n") != std::string::npos) return false;
            transfer.headers = curl_slist_append(transfer.headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        return curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    void read_finished() {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
            if (!transfer || transfer->done) continue;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            // Read before finish(): the message is no longer valid once its easy handle leaves the
            // multi handle.
            CURLcode code = message->data.result;
            std::string error = code == CURLE_OK
                                    ? std::string()
                                    : std::string(transfer->error[0] ? transfer->error : curl_easy_strerror(code));
            finish(*transfer, result_of(code, transfer->too_large), status, std::move(error));
        }
    }

    // Applies the timeout by the scene tree's clock, beside libcurl's own: started at 12.0 with a
    // timeout of 5, a transfer still open at 17.0 ends as TIMEOUT.
    void expire_late() {
        double now = clock->seconds();
        for (auto& [id, transfer] : transfers)
            if (!transfer->done && now - transfer->started >= transfer->timeout)
                finish(*transfer, HttpResult::TIMEOUT, 0, "no reply in time");
    }
};

// Dropping a Call aborts a request still running and discards its reply. An id of 0 means there is
// no entry to remove, as after await_resume(); real ids start at 1.
HttpClient::Call::~Call() {
    auto state = _state.lock();
    if (!state || _id == 0) return;
    if (Transfer* transfer = state->find(_id)) {
        state->release(*transfer);
        state->transfers.erase(_id);
    }
}

// True at once for a request that already failed in send(), or when the client is gone, so the
// coroutine does not suspend.
bool HttpClient::Call::await_ready() const {
    auto state = _state.lock();
    if (!state) return true;
    Transfer* transfer = state->find(_id);
    return !transfer || transfer->done;
}

void HttpClient::Call::await_suspend(std::coroutine_handle<> handle) {
    auto state = _state.lock();
    assert(state && "await_ready said the call could be awaited");
    Transfer* transfer = state->find(_id);
    assert(transfer && !transfer->waiter && "a call is awaited once");
    transfer->waiter = handle;
}

// Takes the reply and removes the entry. CANCELLED stands when the client or the entry no longer
// exists.
HttpResponse HttpClient::Call::await_resume() {
    HttpResponse response;
    response.result = HttpResult::CANCELLED;
    auto state = _state.lock();
    if (!state) return response;
    if (Transfer* transfer = state->find(_id)) {
        if (transfer->done) response = std::move(transfer->response);
        state->release(*transfer);
        state->transfers.erase(_id);
    }
    _id = 0;
    return response;
}

HttpClient::HttpClient(SceneTree& tree, std::string ca_file) : _state(std::make_shared<State>()), _tree(&tree) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _state->multi = curl_multi_init();
    _state->clock = &tree.clock();
    _state->ca_file = std::move(ca_file);
    _poll_connection = tree.process_frame().connect([this] { poll(); });
}

HttpClient::~HttpClient() {
    // Disconnected first, so that no later frame calls poll() on a destroyed client.
    _poll_connection.disconnect();
    _state.reset();
    curl_global_cleanup();
}

const std::string& HttpClient::ca_file() const { return _state->ca_file; }

HttpClient::Call HttpClient::send(HttpRequest request) {
    std::uint64_t id = _state->next_id++;
    auto owned = std::make_unique<Transfer>();
    Transfer& transfer = *owned;
    transfer.id = id;
    // Stored before the checks, so that a refused request also yields a Call, whose reply is
    // CANT_START.
    _state->transfers.emplace(id, std::move(owned));
    if (!attached() || !is_https(request.url)) {
        _state->finish(transfer, HttpResult::CANT_START, 0, attached() ? "not an https address" : "no scene tree");
        return Call(_state, id);
    }
    transfer.started = _state->clock->seconds();
    transfer.timeout = request.timeout_seconds;
    transfer.easy = curl_easy_init();
    if (!transfer.easy || !_state->configure(transfer, request))
        _state->finish(transfer, HttpResult::CANT_START, 0, "the transfer could not be set up");
    return Call(_state, id);
}

// The awaiting coroutine is resumed with CANCELLED by a later poll(), not inside this call. False
// for an unknown or ended transfer.
bool HttpClient::cancel(std::uint64_t call_id) {
    Transfer* transfer = _state->find(call_id);
    if (!transfer || transfer->done) return false;
    _state->finish(*transfer, HttpResult::CANCELLED, 0, "cancelled");
    return true;
}

void HttpClient::poll() {
    std::shared_ptr<State> state = _state;  // a resumed flow may destroy this client
    int running = 0;
    curl_multi_perform(state->multi, &running);
    // Replies are collected before deadlines are checked, so one that completes in a late frame
    // still counts.
    state->read_finished();
    state->expire_late();
    // Ids are gathered first because a resumed coroutine may send or drop calls, changing the map
    // during the loop.
    std::vector<std::uint64_t> ready;
    for (auto& [id, transfer] : state->transfers)
        if (transfer->done && transfer->waiter) ready.push_back(id);
    for (std::uint64_t id : ready) {
        // Looked up again: an earlier resumed flow may have ended this one.
        Transfer* transfer = state->find(id);
        if (!transfer || !transfer->waiter) continue;
        // Cleared before resuming, so that no handle is resumed twice; the transfer may be gone
        // when resume() returns.
        std::coroutine_handle<> waiter = std::exchange(transfer->waiter, {});
        waiter.resume();
    }
}

// Sleeps until there is network activity or max_ms has passed; poll() must still run to collect
// replies.
void HttpClient::wait(int max_ms) {
    if (active_count() == 0) return;
    curl_multi_poll(_state->multi, nullptr, 0, max_ms, nullptr);
}

// Ended transfers whose reply is still uncollected do not count.
std::size_t HttpClient::active_count() const {
    std::size_t count = 0;
    for (auto& [id, transfer] : _state->transfers) count += !transfer->done;
    return count;
}

}  // namespace engine
