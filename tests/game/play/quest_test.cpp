/*
 * Checks the three kinds of quest as plain values: what each factory sets, how progress reacts to
 * events, and how the text is filled in. Arrivals, victories and purse levels are offered to a
 * quest through its note_ methods, and completion follows from progress against the goal. Only the
 * description needs outside state, the shared translation server, so that test resets it before
 * and after.
 */
#include "play/quest.h"

#include <gtest/gtest.h>

#include "engine/text/translation_server.h"

namespace varendali {
namespace {

using Kind = Quest::Kind;

TEST(Quest, OffersSetTheirGoalsAndRewards) {
    struct Case {
        const char* label;
        Quest quest;
        Kind kind;
        std::int64_t goal, reward;
    };
    // A slay reward starts at 40 for one fight and rises by 30 for each further one. A prosper
    // goal is the purse at the start plus the amount to earn, 80 + 120 = 200, but its reward
    // follows the amount alone: 120 pays 38 from a purse of 80 or of 40. An amount of 0 counts as
    // 1, so 10 becomes a goal of 11.
    const Case cases[] = {
        {"visit", Quest::visit(3), Kind::VISIT, 1, 55},
        {"slay of 2", Quest::slay(), Kind::SLAY, 2, 70},
        {"slay of 3", Quest::slay(3), Kind::SLAY, 3, 100},
        {"slay of 4", Quest::slay(4), Kind::SLAY, 4, 130},
        {"slay of 0 counts as 1", Quest::slay(0), Kind::SLAY, 1, 40},
        {"prosper 150 from nothing", Quest::prosper(), Kind::PROSPER, 150, 45},
        {"prosper 120 from 80", Quest::prosper(80, 120), Kind::PROSPER, 200, 38},
        {"prosper 200", Quest::prosper(0, 200), Kind::PROSPER, 200, 57},
        {"prosper 120 from 40", Quest::prosper(40, 120), Kind::PROSPER, 160, 38},
        {"prosper of nothing earns 1", Quest::prosper(10, 0), Kind::PROSPER, 11, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.quest.kind, c.kind) << c.label;
        EXPECT_EQ(c.quest.goal, c.goal) << c.label;
        EXPECT_EQ(c.quest.reward, c.reward) << c.label;
        // Progress starts at 0 even for a prosper quest offered to a full purse, until the first
        // note_purse.
        EXPECT_EQ(c.quest.progress, 0) << c.label;
        EXPECT_FALSE(c.quest.claimed) << c.label;
        EXPECT_EQ(c.quest.source_node, -1) << c.label;
    }
    EXPECT_EQ(Quest::visit(3).island_id, 3);
    EXPECT_EQ(Quest::slay().island_id, -1);
}

TEST(Quest, EachKindHearsOnlyItsOwnProgress) {
    Quest visit = Quest::visit(2), slay = Quest::slay(2), prosper = Quest::prosper(0, 100);
    // Every quest hears every event, so the caller need not sort them by kind.
    for (Quest* quest : {&visit, &slay, &prosper}) {
        quest->note_arrival(1);
        quest->note_victory();
        quest->note_purse(60);
    }
    EXPECT_EQ(visit.progress, 0);  // the wrong island
    EXPECT_EQ(slay.progress, 1);
    EXPECT_EQ(prosper.progress, 60);
    visit.note_arrival(2);
    EXPECT_TRUE(visit.is_complete());
}

TEST(Quest, ProgressStopsAtTheGoalAndProsperCanFallBack) {
    Quest slay = Quest::slay(2);
    for (int i = 0; i < 4; ++i) slay.note_victory();
    EXPECT_EQ(slay.progress, 2);
    Quest prosper = Quest::prosper(0, 100);
    // note_purse takes the gold now held, not a gain: 500 is cut to the goal of 100, and a later
    // 30 replaces it, undoing the completion.
    prosper.note_purse(500);
    EXPECT_EQ(prosper.progress, 100);
    EXPECT_TRUE(prosper.is_complete());
    prosper.note_purse(30);
    EXPECT_EQ(prosper.progress, 30);
    EXPECT_FALSE(prosper.is_complete());
}

TEST(Quest, DescribesItselfWithTheIslandOrTheGoalAsValues) {
    engine::TranslationServer::reset_for_tests();
    engine::TranslationServer::instance().load_text(
        "key,en,id\nQUEST_VISIT,Reach {0},Capai {0}\nQUEST_SLAY,Win {0} fights,Menangkan {0} laga\n"
        "QUEST_PROSPER,Hold {0} gold,Simpan {0} emas\n",
        "quest test");
    engine::TranslationServer::instance().set_locale("en");
    EXPECT_EQ(Quest::visit(1).describe("Jawa"), "Reach Jawa");
    // A name holding a placeholder or a format sign stays as written.
    EXPECT_EQ(Quest::visit(1).describe("{0} %s"), "Reach {0} %s");
    EXPECT_EQ(Quest::slay(3).describe(""), "Win 3 fights");
    // The text shows the whole goal of 200, not the 120 still to earn.
    EXPECT_EQ(Quest::prosper(80, 120).describe(""), "Hold 200 gold");
    // The checks above carry on after a failure, so this line is reached and the table does not
    // leak into other tests.
    engine::TranslationServer::reset_for_tests();
}

}  // namespace
}  // namespace varendali
