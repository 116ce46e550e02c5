#pragma once
// What came back from one HTTPS request: whether the transfer itself
// worked, the HTTP status and the body. A status is only meaningful when
// the result is OK; every other result means no reply was read.

#include <string>

namespace engine {

enum class HttpResult {
    OK,                 // a complete reply arrived (any HTTP status)
    CANT_START,         // the request could not be set up (bad address, not HTTPS, no client)
    CONNECTION_FAILED,  // no connection, or it broke before the reply was complete
    TLS_FAILED,         // the peer's certificate or host name did not check out
    TIMEOUT,            // the reply took longer than the request's time-out
    TOO_LARGE,          // the reply was larger than the client accepts
    CANCELLED,          // cancelled by the caller or the client went away
};

struct HttpResponse {
    HttpResult result = HttpResult::CANT_START;
    long status = 0;
    std::string body;
    // The transport's own words on a failure, for the log (never a secret).
    std::string error;

    bool transport_ok() const { return result == HttpResult::OK; }
};

const char* to_string(HttpResult result);

}  // namespace engine
