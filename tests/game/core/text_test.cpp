/*
 * Checks how text is looked up by key and its numbered placeholders filled. Text::of gives the
 * translation for the current locale, Text::fill looks up a key and inserts values, and
 * Text::fill_text works on a given string. The fixture loads a small table into the shared
 * translation server and resets it after each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/text.h"
#include "engine/text/translation_server.h"

namespace {

using varendali::Text;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& server = engine::TranslationServer::instance();
        // The first row names the columns. The greeting is quoted because it contains a comma,
        // which would otherwise split it into two fields.
        server.load_text(
            "key,en,id\n"
            "GREET,\"Hello, {0}!\",\"Halo, {0}!\"\n"
            "TWICE,{0} and {0},{0} dan {0}\n"
            "THIRD,{0} {1} {2},{0} {1} {2}\n"
            "SWAP,{1} before {0},{1} sebelum {0}\n",
            "test.csv");
        server.set_locale("en");
    }
    void TearDown() override { engine::TranslationServer::reset_for_tests(); }
};

TEST_F(TextTest, OfGivesTheTranslationInTheCurrentLocaleOrTheKey) {
    EXPECT_EQ(Text::of("GREET"), "Hello, {0}!");
    engine::TranslationServer::instance().set_locale("id");
    EXPECT_EQ(Text::of("GREET"), "Halo, {0}!");
    EXPECT_EQ(Text::of("MISSING_KEY"), "MISSING_KEY");
}

TEST_F(TextTest, FillReplacesPlaceholdersByTheValuesTextForms) {
    struct Case {
        const char* key;
        std::vector<Text::Value> values;
        const char* expected;
    };
    // A placeholder without a value stays as written, and surplus values are ignored. Whole
    // doubles lose their fraction, so 3.0 gives 3. A key with no translation serves as the text
    // itself, so its placeholder is filled too.
    const std::vector<Case> cases = {
        {"GREET", {"Ayu"}, "Hello, Ayu!"},
        {"TWICE", {7}, "7 and 7"},
        {"THIRD", {"a", "b"}, "a b {2}"},
        {"SWAP", {"x", "y", "unused"}, "y before x"},
        {"GREET", {}, "Hello, {0}!"},
        {"THIRD", {std::int64_t{-9000000000}, 2.5, true}, "-9000000000 2.5 true"},
        {"THIRD", {3.0, 0.1, false}, "3 0.1 false"},
        {"THIRD",
         {std::numeric_limits<std::uint64_t>::max(), std::string("s"), std::string_view("v")},
         "18446744073709551615 s v"},
        {"MISSING {0}", {"k"}, "MISSING k"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::fill(c.key, c.values), c.expected) << c.key;
}

TEST_F(TextTest, TextThatAValueBringsInIsNeverFilledAgain) {
    // Replacing one number after the other would fill {0} with "{1}" and then fill that again,
    // ending in "{0} before {0}". One pass over the original text avoids this.
    EXPECT_EQ(Text::fill("SWAP", {"{1}", "{0}"}), "{0} before {1}");
    EXPECT_EQ(Text::fill("GREET", {"{0}"}), "Hello, {0}!");
    EXPECT_EQ(Text::fill("THIRD", {"{1}", "{2}", "z"}), "{1} {2} z");
}

TEST_F(TextTest, OnlyPlaceholdersWrittenAsTheFormatWritesThemAreFilled) {
    const std::vector<Text::Value> values = {"A", "B"};
    struct Case {
        const char* text;
        const char* expected;
    };
    // Only a plain number without sign, space or leading zero counts. Doubled braces are no
    // escape: the inner {0} is filled and the outer pair stays. The long number exceeds 64 bits
    // and must be left alone rather than wrap to a valid index.
    for (const Case& c : std::vector<Case>{{"{01}", "{01}"},
                                           {"{-1}", "{-1}"},
                                           {"{ 0}", "{ 0}"},
                                           {"{}", "{}"},
                                           {"{{0}}", "{A}"},
                                           {"{0", "{0"},
                                           {"{99999999999999999999}", "{99999999999999999999}"},
                                           {"{0}{1}{0}", "ABA"},
                                           {"end {", "end {"}})
        EXPECT_EQ(Text::fill_text(c.text, values), c.expected) << c.text;
}

}  // namespace
