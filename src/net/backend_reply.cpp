/*
 * Turns what came back from a request into one record that callers can read without type checks of
 * their own. A response goes through from_http to parse, which hands back the server's object only
 * after has_expected_shape accepts it, and otherwise a failure record built by made_reply. The
 * readers below still check types themselves, so they also take a record that did not come through
 * parse. Nothing is kept between calls.
 */
#include "net/backend_reply.h"

namespace varendali {

namespace {

engine::Json made_reply(std::int64_t status, const char* code, const char* message) {
    engine::Json reply = engine::Json::object();
    reply["ok"] = false;
    reply["data"] = nullptr;
    reply["error"] = {{"code", code}, {"message", message}};
    reply["status"] = status;
    return reply;
}

// The server's record has a true/false verdict (or none), an error that is
// a map (or none) and data that is a map (or none).
bool has_expected_shape(const engine::Json& reply) {
    // Absent keys pass, so {} is accepted: ok() then gives false and error_code() the empty text.
    // "message" is not looked at, so its type stays unknown to readers.
    if (!reply.is_object()) return false;
    auto ok = reply.find("ok");
    if (ok != reply.end() && !ok->is_boolean()) return false;
    auto error = reply.find("error");
    if (error != reply.end() && !error->is_object() && !error->is_null()) return false;
    if (error != reply.end() && error->is_object()) {
        auto code = error->find("code");
        if (code != error->end() && !code->is_string()) return false;
    }
    auto data = reply.find("data");
    if (data != reply.end() && !data->is_object() && !data->is_null()) return false;
    return true;
}

}  // namespace

engine::Json BackendReply::offline() { return made_reply(0, OFFLINE, "Cannot reach the server."); }

engine::Json BackendReply::unreadable(std::int64_t status) {
    return made_reply(status, SERVER_ERROR, "Unreadable reply.");
}

engine::Json BackendReply::from_http(const engine::HttpResponse& response) {
    if (!response.transport_ok() || response.status == 0) return offline();
    return parse(response.status, response.body);
}

engine::Json BackendReply::parse(long status, std::string_view body) {
    if (status <= 0) return offline();
    auto parsed = engine::parse_json(body);
    // The HTTP status is kept in the made record, so an HTML page sent with 404 becomes
    // "server_error" with status 404.
    if (!parsed || !has_expected_shape(*parsed)) return unreadable(status);
    (*parsed)["status"] = static_cast<std::int64_t>(status);
    // The status set above replaces one the body may carry, so status() reports the number of the
    // HTTP response.
    return std::move(*parsed);
}

bool BackendReply::ok(const engine::Json& reply) {
    if (!reply.is_object()) return false;
    auto it = reply.find("ok");
    return it != reply.end() && it->is_boolean() && it->get<bool>();
}

std::string BackendReply::error_code(const engine::Json& reply) {
    if (!reply.is_object()) return {};
    auto error = reply.find("error");
    if (error == reply.end() || !error->is_object()) return {};
    auto code = error->find("code");
    return code != error->end() && code->is_string() ? code->get<std::string>() : std::string();
}

std::int64_t BackendReply::status(const engine::Json& reply) {
    if (!reply.is_object()) return 0;
    auto it = reply.find("status");
    return it != reply.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

engine::Json BackendReply::data(const engine::Json& reply) {
    if (reply.is_object()) {
        auto it = reply.find("data");
        if (it != reply.end() && it->is_object()) return *it;
    }
    return engine::Json::object();
}

bool BackendReply::may_pass_later(const engine::Json& reply) {
    std::int64_t code = status(reply);
    if (code == 0 || code == 408 || code == 429 || code >= 500) return true;
    // This must come before the range test: an unreadable 404 may pass later, while a 404 record
    // with another code falls through and gives false.
    if (error_code(reply) == SERVER_ERROR) return true;
    return code < 400;
}

}  // namespace varendali
