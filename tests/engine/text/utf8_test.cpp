/*
 * Checks the text helpers on which layout and lookup of characters depend: counting and cutting by
 * visible character, decoding, normalising, and changing case. Inputs are written with escapes
 * where the exact code points or bytes matter.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace utf8 = engine::utf8;

TEST(Utf8, CountsGraphemeClustersNotCodePoints) {
    struct Case {
        const char* text;
        std::size_t graphemes;
    };
    // The flag is two code points of four bytes each, yet counts as one.
    const Case cases[] = {
        {"", 0},
        {"Pulau", 5},
        {"e\u0301", 1},                           // e + combining acute
        {"na\u0308i\u0308ve", 5},                 // two combining diaereses
        {"\u00e9t\u00e9", 3},                     // precomposed
        {"\xF0\x9F\x87\xAE\xF0\x9F\x87\xA9", 1},  // a regional-indicator flag pair
        {"a\r\nb", 3},                            // CR LF is one break
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::grapheme_count(c.text), c.graphemes) << c.text;
}

TEST(Utf8, FirstGraphemesNeverSplitACombiningMark) {
    // Two visible characters are three code points here, since the accent goes along with its
    // letter.
    EXPECT_EQ(utf8::first_graphemes("ke\u0301cap", 2), "ke\u0301");
    EXPECT_EQ(utf8::first_graphemes("abc", 10), "abc");
    EXPECT_EQ(utf8::first_graphemes("abc", 0), "");
}

TEST(Utf8, InvalidBytesDecodeAsReplacementCharactersOneByteEach) {
    // FF cannot occur in UTF-8, and C3 opens a two-byte character whose second byte is missing at
    // the end.
    std::string bad = "a\xFF\xC3";
    auto cps = utf8::to_u32(bad);
    ASSERT_EQ(cps.size(), 3u);
    EXPECT_EQ(cps[1], U'\uFFFD');
    EXPECT_EQ(cps[2], U'\uFFFD');
    EXPECT_EQ(utf8::grapheme_count(bad), 3u);
    EXPECT_EQ(utf8::normalized(bad), bad) << "text that cannot be normalised is kept";
}

TEST(Utf8, ComposesAndChangesCase) {
    EXPECT_EQ(utf8::normalized("e\u0301"), "\u00e9");
    // The accented letter needs a Unicode case mapping, while digits and punctuation stay as they
    // are.
    EXPECT_EQ(utf8::to_upper("giliran ke-12, café"), "GILIRAN KE-12, CAFÉ");
    EXPECT_EQ(utf8::to_lower("PULAU NAGA"), "pulau naga");
    EXPECT_EQ(utf8::from_u32(utf8::to_u32("Hari ke-3 \u2014 ok")), "Hari ke-3 \u2014 ok");
}

TEST(Utf8, TellsSpacesAndCombiningMarks) {
    EXPECT_TRUE(utf8::is_space(U' '));
    EXPECT_TRUE(utf8::is_space(U'\u3000'));
    EXPECT_FALSE(utf8::is_space(U'\u00a0')) << "a no-break space keeps words together";
    EXPECT_TRUE(utf8::is_combining(U'\u0301'));
    EXPECT_FALSE(utf8::is_combining(U'e'));
}
