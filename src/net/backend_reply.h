#pragma once
// BackendReply builds and reads the reply record that every server call
// gives: {"ok", "data", "error": {"code", "message"}, "status"}. A reply
// from the server passes through `from_http`, which turns anything that is
// not the expected JSON into a reply the client made itself, so the rest of
// the game never reads a value of the wrong type from it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/net/http_response.h"

namespace varendali {

class BackendReply {
public:
    BackendReply() = delete;

    static constexpr const char* OFFLINE = "offline";
    static constexpr const char* SERVER_ERROR = "server_error";
    static constexpr const char* UNAUTHORIZED = "unauthorized";

    // No reply came from the server (status 0).
    static engine::Json offline();
    // A reply came but it is not the record the game expects.
    static engine::Json unreadable(std::int64_t status);

    // The record for a finished transfer: offline when the transfer failed
    // or no status came, unreadable when the body is not a JSON object of
    // the expected shape, else the server's object with "status" set.
    static engine::Json from_http(const engine::HttpResponse& response);
    // The same from a status and body (the parser alone).
    static engine::Json parse(long status, std::string_view body);

    // "ok" is true; anything else (missing, false) is a failure.
    static bool ok(const engine::Json& reply);
    // "error" "code", or the empty text.
    static std::string error_code(const engine::Json& reply);
    static std::int64_t status(const engine::Json& reply);
    // "data" when it is a map, else an empty map.
    static engine::Json data(const engine::Json& reply);

    // Whether a failed request may succeed when sent again unchanged: no
    // connection, a time-out, 408, 429, a 5xx, or a reply that was not the
    // expected record. The other 4xx mean the server refused the request.
    static bool may_pass_later(const engine::Json& reply);
};

}  // namespace varendali
