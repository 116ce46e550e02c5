#include "core/player_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varendali {
namespace {

using Loadout = OrderedMap<std::string, std::int64_t>;

TEST(PlayerProfile, ItemsConsumedToZeroStayListed) {
    PlayerProfile profile;
    profile.add_item("jamu", 2);
    profile.add_item("jamu");
    EXPECT_EQ(profile.item_count("jamu"), 3);
    EXPECT_TRUE(profile.consume_item("jamu", 3));
    EXPECT_EQ(profile.item_count("jamu"), 0);
    EXPECT_TRUE(profile.items.contains("jamu"));
    EXPECT_FALSE(profile.consume_item("jamu"));
    EXPECT_EQ(profile.item_count("bedil"), 0);
}

TEST(PlayerProfile, ConsumingANegativeCountHandsNothingOut) {
    PlayerProfile profile;
    profile.add_item("keris", 1);
    EXPECT_FALSE(profile.consume_item("keris", -4));
    EXPECT_EQ(profile.item_count("keris"), 1);
}

TEST(PlayerProfile, TheLoadoutCountStaysWithinTheCapAndWhatIsOwned) {
    struct Case {
        const char* label;
        std::int64_t owned;
        std::optional<std::int64_t> stored;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"no choice gives the per-match cap", 5, std::nullopt, 3},
        {"no choice and few owned gives what is owned", 2, std::nullopt, 2},
        {"a choice above what is owned gives what is owned", 1, 2, 1},
        {"a choice of 0 stays 0", 5, 0, 0},
        {"a negative stored choice reads as 0", 5, -3, 0},
        {"nothing owned gives 0", 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        PlayerProfile profile;
        profile.add_item("jamu", c.owned);
        if (c.stored) profile.loadout_choice.set("jamu", *c.stored);
        EXPECT_EQ(profile.loadout_count("jamu"), c.expected) << c.label;
    }
}

TEST(PlayerProfile, AStoredChoiceKeepsItsValueWhenFewerAreOwned) {
    PlayerProfile profile;
    profile.add_item("bedil", 1);
    profile.set_loadout_count("bedil", 2);
    EXPECT_EQ(profile.loadout_count("bedil"), 1);
    EXPECT_EQ(profile.loadout_choice.get("bedil"), 2);
}

TEST(PlayerProfile, ChoicesAreCappedAtThePerMatchLimitOnly) {
    PlayerProfile profile;
    profile.set_loadout_count("jamu", 9);
    profile.set_loadout_count("azimat", -2);
    profile.set_loadout_count("golok", 1);
    EXPECT_EQ(profile.loadout_choice.get("jamu"), 3);
    EXPECT_EQ(profile.loadout_choice.get("azimat"), 0);
    EXPECT_FALSE(profile.loadout_choice.contains("golok"));
}

TEST(PlayerProfile, TheMatchLoadoutFollowsCatalogOrderAndSkipsZeros) {
    PlayerProfile profile;
    profile.add_item("kemenyan", 4);
    profile.add_item("azimat", 1);
    profile.add_item("jamu", 1);
    profile.add_item("keris", 2);
    profile.set_loadout_count("keris", 0);
    EXPECT_EQ(profile.loadout_for_match(), (Loadout{{"jamu", 1}, {"azimat", 1}, {"kemenyan", 2}}));
}

}  // namespace
}  // namespace varendali
