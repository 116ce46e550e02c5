#pragma once
// Quest is one task a seat takes at a town (or from a traveller in the
// forest): reach an island, win a number of fights, or hold an amount of
// gold. It pays gold when claimed at a town or shop.
//
// A quest goes active -> complete (ready) -> claimed; the seat drops claimed
// quests at each claim but remembers where it took them.

#include <cstdint>
#include <string>
#include <string_view>

namespace varendali {

class Quest {
public:
    enum class Kind { VISIT = 0, SLAY = 1, PROSPER = 2 };

    static constexpr std::int64_t REWARD_VISIT = 55;
    static constexpr std::int64_t REWARD_SLAY = 70;
    static constexpr std::int64_t REWARD_PROSPER = 45;
    static constexpr std::int64_t SLAY_GOAL = 2;
    static constexpr std::int64_t PROSPER_GOAL = 150;
    static constexpr std::int64_t REWARD_PER_EXTRA_SLAY = 30;
    static constexpr double REWARD_PER_EXTRA_GOLD = 0.25;

    Kind kind = Kind::VISIT;
    // VISIT: the island to reach; -1 for the other kinds.
    int island_id = -1;
    // VISIT: 1; SLAY: fights to win; PROSPER: the gold to hold.
    std::int64_t goal = 1;
    std::int64_t progress = 0;
    std::int64_t reward = 0;
    bool claimed = false;
    // The node where the quest was offered.
    int source_node = -1;

    static Quest visit(int target_island);
    // The goal is at least 1; each fight beyond two pays 30 more.
    static Quest slay(std::int64_t goal = SLAY_GOAL);
    // Hold the gold of the offer plus the amount to earn (at least 1); each
    // gold beyond 150 pays a quarter more, cut toward zero.
    static Quest prosper(std::int64_t gold_now = 0, std::int64_t amount = PROSPER_GOAL);

    bool is_complete() const { return progress >= goal; }
    void note_arrival(int island);
    void note_victory();
    // PROSPER follows the gold held, so progress can also fall again.
    void note_purse(std::int64_t gold);
    // The translated task; callers pass the name of island_id (or empty).
    std::string describe(std::string_view island_name) const;
};

}  // namespace varendali
