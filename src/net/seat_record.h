#pragma once
// One seat of a matched game, as the server or the offline table gives it:
// the seat number (0 to 3), the account behind it (0 for bots and local
// matches), the name shown for it and whether a bot plays it.

#include <cstdint>
#include <string>

namespace varendali {

struct SeatRecord {
    std::int64_t seat = 0;
    std::int64_t account_id = 0;
    std::string name;
    bool bot = false;

    bool operator==(const SeatRecord&) const = default;
};

}  // namespace varendali
