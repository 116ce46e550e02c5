#pragma once
// ServerData checks what the server sends before the game uses it: whole
// numbers must fit their range, texts are cut to a sane length and cleared
// of control characters, records of the wrong shape are refused. Each check
// gives a clean value or nothing; nothing here throws.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "net/seat_record.h"

namespace varendali {

class ServerData {
public:
    ServerData() = delete;

    // Names are shown in small places; longer ones are cut.
    static constexpr std::size_t MAX_NAME_CHARS = 24;
    // Other short texts (states, codes).
    static constexpr std::size_t MAX_TEXT_CHARS = 64;
    // Sign-in tokens longer than this are not tokens.
    static constexpr std::size_t MAX_TOKEN_BYTES = 4096;

    // JsonRead's checks, with the server's default text length.
    static std::optional<std::int64_t> whole(const engine::Json& value, std::int64_t low, std::int64_t high);
    static std::string text(const engine::Json& value, std::size_t max_chars = MAX_TEXT_CHARS);
    // A positive account id: a JSON integer or a text of decimal digits.
    static std::optional<std::int64_t> account_id(const engine::Json& value);
    // A non-empty token of visible ASCII characters.
    static std::optional<std::string> token(const engine::Json& value);
    // An account record with a positive "id"; gives the game's four keys
    // ("id", "is_guest", "username", "display_name") cleaned up.
    static std::optional<engine::Json> account(const engine::Json& value);
    // A seat record with "seat" 0 to 3 and a non-negative "account_id".
    static std::optional<SeatRecord> seat(const engine::Json& value);
    static engine::Json seat_json(const SeatRecord& seat);
    // A queue status with every number in range; seats that do not check
    // out are dropped. Nothing when a number is out of range, or when a
    // "matched" status lacks a positive match id.
    static std::optional<engine::Json> queue_status(const engine::Json& value);
};

}  // namespace varendali
