/*
 * Checks values from the server's JSON and copies only known fields into fresh records, so extra
 * keys go no further. The record readers seat, account and queue_status build on whole, text and
 * account_id, and an empty optional means the value was refused. Names and flags fall back to a
 * default when unusable, while a bad id or number refuses its record.
 */
#include "net/server_data.h"

#include <limits>

#include "core/json_read.h"

namespace varendali {

namespace {

constexpr std::int64_t INT64_TOP = std::numeric_limits<std::int64_t>::max();

const engine::Json* member(const engine::Json& object, const char* key) { return JsonRead::member(object, key); }

}  // namespace

std::optional<std::int64_t> ServerData::whole(const engine::Json& value, std::int64_t low, std::int64_t high) {
    return JsonRead::whole(value, low, high);
}

std::string ServerData::text(const engine::Json& value, std::size_t max_chars) {
    return JsonRead::text(value, max_chars);
}

std::optional<std::int64_t> ServerData::account_id(const engine::Json& value) {
    if (value.is_string()) {
        const auto& digits = value.get_ref<const std::string&>();
        // At most eighteen digits keeps the number below 10^18, well inside 64 bits, so the loop
        // cannot overflow. Leading zeros are accepted: "007" gives 7.
        if (digits.empty() || digits.size() > 18) return std::nullopt;
        std::int64_t number = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            number = number * 10 + (c - '0');
        }
        return number > 0 ? std::optional<std::int64_t>(number) : std::nullopt;
    }
    // Numbers held as floating point, such as 5.0, are refused before the range check.
    if (!value.is_number_integer()) return std::nullopt;
    return whole(value, 1, INT64_TOP);
}

std::optional<std::string> ServerData::token(const engine::Json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty() || text.size() > MAX_TOKEN_BYTES) return std::nullopt;
    // Only visible ASCII passes, so a token holds no space, line break or control character. Bytes
    // above 0x7F fail whether char is signed (negative, so below 0x21) or unsigned (above 0x7E).
    for (char c : text)
        if (c < 0x21 || c > 0x7E) return std::nullopt;
    return text;
}

std::optional<engine::Json> ServerData::account(const engine::Json& value) {
    const engine::Json* id = member(value, "id");
    if (!id) return std::nullopt;
    auto number = account_id(*id);
    if (!number) return std::nullopt;
    const engine::Json* guest = member(value, "is_guest");
    const engine::Json* username = member(value, "username");
    const engine::Json* display = member(value, "display_name");
    engine::Json out = engine::Json::object();
    out["id"] = *number;
    // Anything but a real true, such as 1 or "true", counts as not a guest.
    out["is_guest"] = guest && guest->is_boolean() && guest->get<bool>();
    out["username"] = username ? text(*username, MAX_NAME_CHARS) : std::string();
    out["display_name"] = display ? text(*display, MAX_NAME_CHARS) : std::string();
    return out;
}

std::optional<SeatRecord> ServerData::seat(const engine::Json& value) {
    if (!value.is_object()) return std::nullopt;
    SeatRecord record;
    const engine::Json* number = member(value, "seat");
    // A missing number leaves the record's default 0, but one that is present and out of range,
    // such as 4, refuses the whole seat.
    if (number) {
        auto seat = whole(*number, 0, 3);
        if (!seat) return std::nullopt;
        record.seat = *seat;
    }
    if (const engine::Json* account = member(value, "account_id")) {
        auto id = whole(*account, 0, INT64_TOP);
        if (!id) return std::nullopt;
        record.account_id = *id;
    }
    if (const engine::Json* name = member(value, "name")) record.name = text(*name, MAX_NAME_CHARS);
    const engine::Json* bot = member(value, "bot");
    record.bot = bot && bot->is_boolean() && bot->get<bool>();
    return record;
}

engine::Json ServerData::seat_json(const SeatRecord& seat) {
    engine::Json out = engine::Json::object();
    out["seat"] = seat.seat;
    out["account_id"] = seat.account_id;
    out["name"] = seat.name;
    out["bot"] = seat.bot;
    return out;
}

std::optional<engine::Json> ServerData::queue_status(const engine::Json& value) {
    if (!value.is_object()) return std::nullopt;
    engine::Json out = engine::Json::object();
    const engine::Json* state = member(value, "state");
    out["state"] = state ? text(*state) : std::string("idle");
    // Writes the number into out and tells whether it was acceptable. The fallback skips the range
    // check, so a missing match_id becomes 0 although its range starts at 1; the test for <= 0
    // below depends on this.
    auto ranged = [&](const char* key, std::int64_t low, std::int64_t high, std::int64_t fallback) {
        const engine::Json* raw = member(value, key);
        if (!raw) {
            out[key] = fallback;
            return true;
        }
        auto number = whole(*raw, low, high);
        if (number) out[key] = *number;
        return number.has_value();
    };
    if (!ranged("waiting_players", 0, 100000, 1) || !ranged("starts_in", 0, 86400, 0)) return std::nullopt;
    // In other states the match fields are neither checked nor copied, even if the server sent
    // them.
    if (out["state"] != "matched") return out;
    // A match without a usable id cannot be joined.
    if (!ranged("match_id", 1, INT64_TOP, 0) || out["match_id"].get<std::int64_t>() <= 0) return std::nullopt;
    if (!ranged("seed", std::numeric_limits<std::int64_t>::min(), INT64_TOP, 0)) return std::nullopt;
    engine::Json seats = engine::Json::array();
    if (const engine::Json* list = member(value, "seats"); list && list->is_array())
        for (const engine::Json& entry : *list)
            if (auto seat = ServerData::seat(entry)) seats.push_back(seat_json(*seat));
    // A bad seat is skipped without refusing the status, so this list may be shorter than the one
    // sent, or empty.
    out["seats"] = std::move(seats);
    return out;
}

}  // namespace varendali
