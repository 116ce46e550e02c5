/*
 * Checks the nesting limit of the JSON parser from both sides, using generated texts exactly at
 * the limit, one level past it and far beyond. Two helpers build the nested lists and maps, and a
 * table pairs each text with the expected verdict. A last test copies and prints a value at the
 * limit.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;
using engine::MAX_JSON_DEPTH;

// A depth of 2 gives [[]]. With braces the result is {{}}, which is not valid JSON because the
// inner map has no key.
std::string nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

// {"a":{"a":...{}...}} with `depth` maps.
std::string nested_maps(int depth) {
    // For a depth of 3 the loop adds two openings, then comes {}, then two closings. The depth
    // must be at least 1, since a negative count would become a huge size.
    std::string text;
    for (int i = 1; i < depth; ++i) text += "{\"a\":";
    text += "{}";
    text += std::string(static_cast<std::size_t>(depth - 1), '}');
    return text;
}

TEST(ParseJson, NestingUpToTheLimitParsesAndDeeperIsRefused) {
    struct Case {
        std::string text;
        bool parses;
    };
    const std::vector<Case> cases = {
        {nested(MAX_JSON_DEPTH), true},
        {nested(MAX_JSON_DEPTH + 1), false},
        {nested_maps(MAX_JSON_DEPTH), true},
        {nested_maps(MAX_JSON_DEPTH + 1), false},
        {nested(100'000), false},
        // Unclosed: refused as soon as the limit is passed, not after a long build.
        {std::string(320'000, '['), false},
        {"[" + nested(MAX_JSON_DEPTH - 1, '{', '}') + "]", false},
        // Brackets inside strings are text, not nesting.
        {"\"" + std::string(1000, '[') + "\"", true},
        {"[\"\\\"" + std::string(1000, '{') + "\"]", true},
        // Siblings do not add up.
        {"[" + nested(MAX_JSON_DEPTH - 1) + "," + nested(MAX_JSON_DEPTH - 1) + "]", true},
    };
    for (const Case& c : cases) {
        auto value = engine::parse_json(c.text);
        EXPECT_EQ(value.has_value(), c.parses) << c.text.substr(0, 80) << " (" << c.text.size() << " bytes)";
    }
}

TEST(ParseJson, AValueAtTheLimitCopiesAndPrintsBackUnchanged) {
    const std::string text = nested(MAX_JSON_DEPTH);
    auto value = engine::parse_json(text);
    ASSERT_TRUE(value);
    Json copy = *value;
    // Equality with the source text relies on printing without any spaces.
    EXPECT_EQ(engine::json_to_text(copy), text);
}

}  // namespace
