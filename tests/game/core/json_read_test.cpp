/*
 * Checks the helpers that turn loosely typed JSON into plain values without throwing. whole gives
 * a number within a range or nothing, text gives a cleaned and shortened string, and text_list
 * turns an array into strings. They differ in strictness: whole and text refuse a value of another
 * type, while text_list converts its elements.
 */
#include "core/json_read.h"

#include <gtest/gtest.h>

#include <limits>

namespace varendali {
namespace {

using engine::Json;

// A value outside the range is refused, not clamped, so -3 gives nothing rather than 0. The top of
// the range itself is allowed.
TEST(JsonRead, WholeNumbersMustFitTheirRange) {
    const auto top = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* json;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"42", 42},
        {"-3", std::nullopt},                    // below the range
        {"1001", std::nullopt},                  // above it
        {"12.9", 12},                            // reals are cut
        {"1e300", std::nullopt},                 // far too large
        {"18446744073709551615", std::nullopt},  // past int64
        {"\"12\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonRead::whole(*engine::parse_json(c.json), 0, 1000), c.expected) << c.json;
    EXPECT_EQ(JsonRead::whole(*engine::parse_json("9223372036854775807"), 0, top), top);
    // This real is exactly 2^63, one past the largest int64. That largest value rounds up to 2^63
    // as a double, so a plain "not above top" comparison would let it through and the cast would
    // overflow.
    EXPECT_EQ(JsonRead::whole(*engine::parse_json("9223372036854775808.0"), 0, top), std::nullopt);
}

TEST(JsonRead, TextsAreCutByCharactersAndCleaned) {
    EXPECT_EQ(JsonRead::text(Json("abcdef"), 3), "abc");
    // The limit counts characters, not bytes: two characters here take three bytes, as the
    // accented letter needs two.
    EXPECT_EQ(JsonRead::text(Json("\xC3\xA9t\xC3\xA9"), 2), "\xC3\xA9t");
    // Control characters are removed without leaving a space.
    EXPECT_EQ(JsonRead::text(Json("a\nb\tc\x7F"), 10), "abc");
    EXPECT_EQ(JsonRead::text(Json(5), 10), "");
    EXPECT_EQ(JsonRead::cut_text("ok\xE2\x82", 10), "ok");  // a cut-off sequence is dropped
    // Just the stray lead byte goes; the bracket after it is an ordinary character and stays.
    EXPECT_EQ(JsonRead::cut_text("\xC3(x", 10), "(x");      // a lead byte without its tail
}

TEST(JsonRead, ListsOfAnythingBecomeListsOfText) {
    EXPECT_EQ(JsonRead::text_list(*engine::parse_json(R"(["a", 2, true, null])")),
              (std::vector<std::string>{"a", "2", "true", "null"}));
    // A lone string is not wrapped into a list of one.
    EXPECT_TRUE(JsonRead::text_list(Json("a")).empty());
    EXPECT_TRUE(JsonRead::text_list(Json::object()).empty());
}

}  // namespace
}  // namespace varendali
