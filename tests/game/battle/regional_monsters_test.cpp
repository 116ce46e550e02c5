/*
 * Checks which creature a region gets, what it can say and how its opening line is drawn. Lookups
 * accept an island number or an exact name, and whatever matches no creature falls back to the
 * wild one. The drawing tests compare two generators in the same state, which shows both the line
 * chosen and how many random numbers were used.
 */
#include "battle/regional_monsters.h"

#include <gtest/gtest.h>

#include <set>

#include "board/board_maps.h"

namespace varendali {
namespace {

TEST(RegionalMonstersTest, RegionsAreFoundByNumberOrByExactIslandName) {
    struct Case {
        const char* what;
        CreatureRow row;
        const char* expected;
    };
    const Case cases[] = {
        {"Jawa by name", RegionalMonsters::for_region("Jawa"), "buto_ijo"},
        {"Bali is no island's name", RegionalMonsters::for_region("Bali"), "makhluk_rimba"},
        {"a name in the wrong case", RegionalMonsters::for_region("jawa"), "makhluk_rimba"},
        {"Papua by number", RegionalMonsters::for_region(int(BoardMaps::PAPUA)), "hantu_kupuk"},
        {"Sulawesi has no creature", RegionalMonsters::for_region("Sulawesi"), "makhluk_rimba"},
        {"no region", RegionalMonsters::for_region(-1), "makhluk_rimba"},
        {"Sumatra", RegionalMonsters::for_island(BoardMaps::SUMATRA), "begu_ganjang"},
        {"Nusa Tenggara", RegionalMonsters::for_region("Nusa Tenggara"), "leak"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.row.id, c.expected) << c.what;
}

TEST(RegionalMonstersTest, EveryIslandCreatureAndTheBossSayThreeOpeningLinesAndOneCry) {
    std::vector<CreatureRow> rows(RegionalMonsters::BY_ISLAND.begin(), RegionalMonsters::BY_ISLAND.end());
    rows.push_back(RegionalMonsters::BOSS);
    for (const CreatureRow& row : rows) {
        // The count matters as well as the text, since the draw in the next test expects indices 0
        // to 2.
        ASSERT_EQ(row.lines.size(), 3u) << row.id;
        for (const SpeechLine& line : row.lines) EXPECT_FALSE(line.empty()) << row.id;
        EXPECT_FALSE(row.defeat.empty()) << row.id;
        EXPECT_FALSE(row.skill.empty()) << row.id;
        EXPECT_FALSE(row.language.empty()) << row.id;
    }
    EXPECT_TRUE(RegionalMonsters::WILD.lines.empty());
    EXPECT_TRUE(RegionalMonsters::WILD.defeat.empty());
    EXPECT_TRUE(RegionalMonsters::WILD.skill.empty());
}

TEST(RegionalMonstersTest, AnOpeningLineIsOneUniformDrawOverTheLines) {
    const CreatureRow& row = RegionalMonsters::BY_ISLAND[1];
    std::set<std::string> seen;
    engine::Rng rng(7);
    for (int i = 0; i < 60; ++i) {
        // The copy predicts the draw. Comparing the next raw value afterwards proves that
        // pick_intro() took exactly one number, and it also moves the generator on for the next
        // round.
        engine::Rng expected = rng;
        const auto index = static_cast<std::size_t>(expected.randi_range(0, 2));
        SpeechLine line = RegionalMonsters::pick_intro(row, rng);
        EXPECT_EQ(line, row.lines[index]);
        EXPECT_EQ(rng.next_u64(), expected.next_u64());
        seen.insert(line.say);
    }
    // The seed is fixed, so whether 60 draws reach all three lines does not vary between runs.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(RegionalMonstersTest, TheWildCreatureOpensWithoutALineAndDrawsNothing) {
    engine::Rng rng(3);
    engine::Rng untouched(3);
    EXPECT_TRUE(RegionalMonsters::pick_intro(RegionalMonsters::WILD, rng).empty());
    // The twin generator was left alone, so equal values mean that a creature without lines does
    // not disturb later random results.
    EXPECT_EQ(rng.next_u64(), untouched.next_u64());
}

}  // namespace
}  // namespace varendali
