/*
 * Creates the three kinds of quest with their goal and reward, and advances their progress. Each
 * `note_` method ignores the other kinds, so a caller can report an event to a quest without
 * checking its kind.
 */
#include "play/quest.h"

#include <algorithm>

#include "core/text.h"

namespace varendali {

Quest Quest::visit(int target_island) {
    Quest quest;
    quest.kind = Kind::VISIT;
    quest.island_id = target_island;
    quest.goal = 1;
    quest.reward = REWARD_VISIT;
    return quest;
}

Quest Quest::slay(std::int64_t goal) {
    Quest quest;
    quest.kind = Kind::SLAY;
    quest.goal = std::max<std::int64_t>(goal, 1);
    // A goal of 4 pays 70 + 2 * 30 = 130; a goal of 1 pays 40, below the base.
    quest.reward = REWARD_SLAY + (quest.goal - SLAY_GOAL) * REWARD_PER_EXTRA_SLAY;
    return quest;
}

Quest Quest::prosper(std::int64_t gold_now, std::int64_t amount) {
    Quest quest;
    quest.kind = Kind::PROSPER;
    std::int64_t earn = std::max<std::int64_t>(amount, 1);
    quest.goal = gold_now + earn;
    // A cast to a whole number cuts toward zero, as the reward table wants.
    quest.reward =
        REWARD_PROSPER + static_cast<std::int64_t>(static_cast<double>(earn - PROSPER_GOAL) * REWARD_PER_EXTRA_GOLD);
    return quest;
}

void Quest::note_arrival(int island) {
    if (kind == Kind::VISIT && island == island_id) progress = goal;
}

void Quest::note_victory() {
    if (kind == Kind::SLAY) progress = std::min(progress + 1, goal);
}

void Quest::note_purse(std::int64_t gold) {
    // Assigned, not added: with a goal of 350, a purse falling from 400 to 300 makes the quest
    // incomplete again.
    if (kind == Kind::PROSPER) progress = std::min(gold, goal);
}

std::string Quest::describe(std::string_view island_name) const {
    switch (kind) {
        case Kind::VISIT: return Text::fill("QUEST_VISIT", {std::string(island_name)});
        case Kind::SLAY: return Text::fill("QUEST_SLAY", {goal});
        case Kind::PROSPER: return Text::fill("QUEST_PROSPER", {goal});
    }
    return {};
}

}  // namespace varendali
