/*
 * Checks a map that remembers the order in which its keys arrived, next to the usual lookups.
 * Position belongs to the key, so new values leave it alone and erasing gives it up. Order is also
 * part of equality.
 */
#include "core/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varendali {
namespace {

using Map = OrderedMap<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

Entries entries(const Map& map) { return {map.begin(), map.end()}; }

TEST(OrderedMap, WalksKeysInTheOrderTheyFirstArrived) {
    Map map;
    map.set("b", 1);
    map.set("a", 2);
    // The index operator inserts a missing key with the value 0, so adding 5 leaves 5. The lookups
    // in the next test never insert.
    map["c"] += 5;
    map.set("b", 9);  // overwriting keeps its place
    EXPECT_EQ(entries(map), (Entries{{"b", 9}, {"a", 2}, {"c", 5}}));
    EXPECT_TRUE(map.erase("b"));
    EXPECT_FALSE(map.erase("b"));
    map.set("b", 3);  // back again: now last
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"a", "c", "b"}));
}

TEST(OrderedMap, LooksUpWithAFallback) {
    // get needs a fallback, while find reports a missing key with a null pointer.
    Map map{{"x", 4}};
    EXPECT_EQ(map.get("x", -1), 4);
    EXPECT_EQ(map.get("y", -1), -1);
    EXPECT_EQ(map.find("y"), nullptr);
    EXPECT_FALSE(map.contains("y"));
    EXPECT_EQ(map.size(), 1u);  // looking never inserts
}

// The same pairs in another order are unequal, so an expected map in a test must be written in
// arrival order.
TEST(OrderedMap, EqualityHeedsTheOrder) {
    EXPECT_EQ((Map{{"a", 1}, {"b", 2}}), (Map{{"a", 1}, {"b", 2}}));
    EXPECT_NE((Map{{"a", 1}, {"b", 2}}), (Map{{"b", 2}, {"a", 1}}));
}

}  // namespace
}  // namespace varendali
