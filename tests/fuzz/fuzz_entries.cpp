/*
 * Feeds raw bytes to the reply and settings parsers and to the code that reads their results.
 * Rejected input is an ordinary outcome; a run fails by crashing or by hitting an explicit trap.
 */
#include "fuzz_entries.h"

#include <string_view>

#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/io/config_file.h"
#include "net/backend_reply.h"
#include "net/match_invite.h"
#include "net/server_data.h"

namespace fuzzing {

namespace {

// Malformed input can log on each run, so the sink is replaced by an empty one, once per process.
void quiet() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::log::set_sink([](engine::LogLevel, std::string_view, std::string_view) {});
}

}  // namespace

void reply(const std::uint8_t* data, std::size_t size) {
    quiet();
    if (size < 2) return;
    // High byte first: the bytes 1 and 244 give 1 * 256 + 244 = 500.
    long status = static_cast<long>(data[0]) << 8 | data[1];
    std::string_view body(reinterpret_cast<const char*>(data + 2), size - 2);
    engine::Json parsed = varendali::BackendReply::parse(status, body);
    (void)varendali::BackendReply::ok(parsed);
    (void)varendali::BackendReply::error_code(parsed);
    (void)varendali::BackendReply::may_pass_later(parsed);
    engine::Json fields = varendali::BackendReply::data(parsed);
    // Both readers get both fields, so each also meets a value shaped for the other.
    for (const char* key : {"token", "account"}) {
        if (!fields.contains(key)) continue;
        (void)varendali::ServerData::token(fields[key]);
        (void)varendali::ServerData::account(fields[key]);
    }
    (void)varendali::ServerData::queue_status(fields);
    varendali::MatchInvite::from_server(fields);
    (void)varendali::MatchInvite::names(0);
    // The invite is held in static state; clearing it keeps one input from affecting the next.
    varendali::MatchInvite::clear();
    varendali::PlayerProfile profile;
    if (fields.contains("profile")) profile.apply_dict(fields["profile"]);
    (void)profile.to_dict();
}

void config_file(const std::uint8_t* data, std::size_t size) {
    quiet();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ConfigFile first;
    if (first.parse(text, "fuzz") != engine::ConfigFile::LoadStatus::LOADED) return;
    std::string written = first.to_text();
    engine::ConfigFile second;
    if (second.parse(written, "fuzz again") != engine::ConfigFile::LoadStatus::LOADED) __builtin_trap();
    // The two written texts are compared, not the input, which may be formatted differently from
    // what the writer produces.
    if (second.to_text() != written) __builtin_trap();
}

}  // namespace fuzzing
