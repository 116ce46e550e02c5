#pragma once
// MatchInvite holds the last matched game for the board to start: the
// match id, its seed and the seats. The matchmaking panel fills it from the
// server's reply or from an offline table of bots; the board takes the seat
// names at match start and clears it. Class-wide: it outlives scene
// changes; `clear` also resets it for tests.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/io/json.h"
#include "net/seat_record.h"

namespace varendali {

class MatchInvite {
public:
    MatchInvite() = delete;

    // The name drawn when the translated pool is empty.
    static constexpr const char* FALLBACK_NAME = "Budi";
    // Extra draws allowed per bot to avoid a taken name.
    static constexpr int NAME_RETRIES = 8;

    static std::int64_t match_id();
    static std::int64_t seed_value();
    static const std::vector<SeatRecord>& seats();

    // Takes "match_id", "seed" and "seats" from a queue status; numbers out
    // of range and seat records that do not check out are dropped.
    static void from_server(const engine::Json& data);
    // Sets a local match (the offline table records match id -1).
    static void set_local(std::int64_t match_id, std::vector<SeatRecord> seats);
    static void clear();
    static bool is_set();
    // Seat records not played by a bot.
    static std::int64_t human_count();
    // The seat of the first record with that account; 0 when none.
    static std::int64_t own_seat(std::int64_t account_id);
    // Seat number to the name shown; blank names get an invented one. A
    // later record for a seat replaces an earlier one.
    static std::map<std::int64_t, std::string> names(std::int64_t account_id = 0);
    static std::map<std::int64_t, std::string> names(std::int64_t account_id, engine::Rng& rng);

    // The player at seat 0 and three bots with invented names, each unlike
    // the player's and the earlier bots' (unless the draws keep colliding).
    static std::vector<SeatRecord> offline_table(const std::string& player_name);
    static std::vector<SeatRecord> offline_table(const std::string& player_name, engine::Rng& rng);
    // A name from the translated pool "NAME_POOL", "#" and four digits.
    static std::string invented_name();
    static std::string invented_name(engine::Rng& rng);
};

}  // namespace varendali
