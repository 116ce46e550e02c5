/*
 * Keeps one match invite in a process-wide record and makes up names for seats that lack one.
 * from_server and set_local each replace the whole record; the getters, human_count, own_seat and
 * names read it until the next replacement or clear. Made-up names come from invented_name. The
 * overloads without an Rng pass the shared one, while a seeded Rng from the caller makes the draws
 * repeatable.
 */
#include "net/match_invite.h"

#include <algorithm>
#include <limits>

#include "core/text.h"
#include "engine/core/format.h"
#include "net/server_data.h"

namespace varendali {

namespace {

struct InviteState {
    std::int64_t match_id = 0;
    std::int64_t seed_value = 0;
    std::vector<SeatRecord> seats;
};

InviteState& state() {
    static InviteState invite;
    return invite;
}

std::string strip(std::string_view text) {
    const char* blanks = " \t\r\n\v\f";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> name_pool() {
    std::string pool = Text::of("NAME_POOL");
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= pool.size()) {
        std::size_t comma = pool.find(',', start);
        // The last piece has no comma, so it ends at the pool's size and start then becomes size +
        // 1, which ends the loop. "A,,B" gives A and B.
        if (comma == std::string::npos) comma = pool.size();
        std::string piece = pool.substr(start, comma - start);
        if (!piece.empty()) names.push_back(piece);
        start = comma + 1;
    }
    // An untranslated key comes back as itself, which is no pool.
    if (names.size() == 1 && names[0] == "NAME_POOL") names.clear();
    // The list is never returned empty, which invented_name relies on when it draws an index from
    // 0 to size - 1.
    if (names.empty()) names.push_back(MatchInvite::FALLBACK_NAME);
    return names;
}

}  // namespace

std::int64_t MatchInvite::match_id() { return state().match_id; }
std::int64_t MatchInvite::seed_value() { return state().seed_value; }
// A reference into the live record: clear, from_server and set_local change the list under it, so
// copy what must outlast them.
const std::vector<SeatRecord>& MatchInvite::seats() { return state().seats; }

void MatchInvite::from_server(const engine::Json& data) {
    // Clearing first means that data which is not a map leaves no invite, rather than the previous
    // match.
    clear();
    if (!data.is_object()) return;
    const auto top = std::numeric_limits<std::int64_t>::max();
    const auto bottom = std::numeric_limits<std::int64_t>::min();
    if (auto it = data.find("match_id"); it != data.end())
        state().match_id = ServerData::whole(*it, bottom, top).value_or(0);
    if (auto it = data.find("seed"); it != data.end())
        state().seed_value = ServerData::whole(*it, bottom, top).value_or(0);
    if (auto it = data.find("seats"); it != data.end() && it->is_array())
        for (const auto& entry : *it)
            if (auto seat = ServerData::seat(entry)) state().seats.push_back(*seat);
}

void MatchInvite::set_local(std::int64_t match_id, std::vector<SeatRecord> seats) {
    state().match_id = match_id;
    state().seed_value = 0;
    state().seats = std::move(seats);
}

void MatchInvite::clear() { state() = InviteState{}; }

// An id of 0, which from_server stores for an unusable one, or a negative id such as -1 gives
// false, though seats() still returns the stored table.
bool MatchInvite::is_set() { return state().match_id > 0 && !state().seats.empty(); }

std::int64_t MatchInvite::human_count() {
    return std::count_if(state().seats.begin(), state().seats.end(), [](const SeatRecord& seat) { return !seat.bot; });
}

std::int64_t MatchInvite::own_seat(std::int64_t account_id) {
    for (const SeatRecord& seat : state().seats)
        if (seat.account_id == account_id) return seat.seat;
    return 0;
}

std::map<std::int64_t, std::string> MatchInvite::names(std::int64_t account_id) {
    return names(account_id, engine::Rng::shared());
}

std::map<std::int64_t, std::string> MatchInvite::names(std::int64_t, engine::Rng& rng) {
    std::map<std::int64_t, std::string> out;
    for (const SeatRecord& seat : state().seats) {
        std::string name = strip(seat.name);
        // Blank names are made up anew on each call and not stored, so a caller that needs the
        // same names twice must keep the map.
        out[seat.seat] = name.empty() ? invented_name(rng) : name;
    }
    return out;
}

std::vector<SeatRecord> MatchInvite::offline_table(const std::string& player_name) {
    return offline_table(player_name, engine::Rng::shared());
}

std::vector<SeatRecord> MatchInvite::offline_table(const std::string& player_name, engine::Rng& rng) {
    std::vector<SeatRecord> table{{0, 0, player_name, false}};
    std::vector<std::string> taken{player_name};
    for (std::int64_t seat = 1; seat <= 3; ++seat) {
        std::string name = invented_name(rng);
        // One draw plus up to NAME_RETRIES more, so 9 at most; the ninth is used even if it is
        // taken, which keeps the loop finite.
        for (int retry = 0; retry < NAME_RETRIES && std::find(taken.begin(), taken.end(), name) != taken.end(); ++retry)
            name = invented_name(rng);
        taken.push_back(name);
        table.push_back({seat, 0, name, true});
    }
    return table;
}

std::string MatchInvite::invented_name() { return invented_name(engine::Rng::shared()); }

std::string MatchInvite::invented_name(engine::Rng& rng) {
    std::vector<std::string> pool = name_pool();
    // The index is drawn first and the number second; swapping them changes the names a seeded Rng
    // gives.
    std::string pick =
        strip(pool[static_cast<std::size_t>(rng.randi_range(0, static_cast<std::int64_t>(pool.size()) - 1))]);
    return engine::str_format("%s#%d", pick.c_str(), static_cast<int>(rng.randi_range(1000, 9999)));
}

}  // namespace varendali
