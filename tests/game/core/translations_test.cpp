/*
 * Checks the translation table on its own terms and then against the code that looks keys up. The
 * first test parses the table itself, because it needs the problem count, header and line numbers;
 * the other two go through table_keys(), which reduces the table to a set of keys. Keys come from
 * two sources: literals found by scanning the source tree, and names assembled from the skin and
 * tutorial tables, which no scan for literals can find.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/skin_catalog.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/text/csv_table.h"
#include "engine/text/translation_server.h"
#include "support/log_capture.h"
#include "tutorial/tutorial.h"

namespace {

// An unreadable table gives an empty set, not a failure, so a caller has to notice that itself.
// Repeated keys collapse here, which is why duplicates are checked on the rows instead.
std::set<std::string> table_keys() {
    const auto path = engine::Resources::locate(engine::TranslationServer::TABLE_PATH);
    std::set<std::string> keys;
    std::optional<std::string> text = engine::Files::read(path);
    if (!text) return keys;
    testing_support::LogCapture log;
    const engine::CsvTable table = engine::CsvTable::parse(*text, path.string());
    for (const auto& row : table.rows()) keys.insert(row.cells[0]);
    return keys;
}

// The game's own translation table: well formed, and every key in both languages.
TEST(Translations, EveryRowOfTheTableHasEnglishAndIndonesian) {
    const auto path = engine::Resources::locate(engine::TranslationServer::TABLE_PATH);
    std::optional<std::string> text = engine::Files::read(path);
    ASSERT_TRUE(text) << path;
    // Has to exist before the parse, so that the first logged message can explain a non-zero
    // problem count below.
    testing_support::LogCapture log;
    engine::CsvTable table = engine::CsvTable::parse(*text, path.string());
    EXPECT_EQ(table.problems(), 0) << (log.lines.empty() ? "" : log.lines[0].message);
    // Fatal on a mismatch, because the loop below reads cells 0, 1 and 2 as key, English and
    // Indonesian.
    ASSERT_EQ(table.header(), (std::vector<std::string>{"key", "en", "id"}));
    EXPECT_FALSE(table.rows().empty());
    std::set<std::string> keys;
    for (const auto& row : table.rows()) {
        EXPECT_TRUE(keys.insert(row.cells[0]).second) << row.cells[0] << " (line " << row.line << ") is given twice";
        EXPECT_FALSE(row.cells[0].empty()) << "line " << row.line << " has no key";
        EXPECT_FALSE(row.cells[1].empty()) << row.cells[0] << " (line " << row.line << ") has no English text";
        EXPECT_FALSE(row.cells[2].empty()) << row.cells[0] << " (line " << row.line << ") has no Indonesian text";
    }
}

// A key written out in the code (Text::of("KEY"), Text::fill("KEY", ...))
// or a spoken line's prefix (Dialogue::pick("PREFIX", ...), whose first
// variant must exist) that the table lacks would show as its bare key.
TEST(Translations, EveryKeyWrittenInTheCodeIsInTheTable) {
    const std::set<std::string> keys = table_keys();
    ASSERT_FALSE(keys.empty());
    // The literal must be the whole first argument: Text::of("EXPLORE_HINT") yields EXPLORE_HINT,
    // while a literal followed by + is skipped because neither a comma nor a bracket comes next.
    const std::regex lookup(R"re(Text::(?:of|fill)\(\s*"([A-Za-z0-9_]+)"\s*[,)])re");
    const std::regex line(R"re(Dialogue::(?:pick|variants)\(\s*"([A-Za-z0-9_]+)"\s*[,)])re");
    // Counts the matches of both patterns, so that a wrong directory or a pattern that matches
    // nothing fails at the end instead of passing without a check.
    std::size_t seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VARENDALI_SOURCE_DIR "/src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        // Kept in a named string because the regex iterators and their matches point into it.
        const std::string code = engine::Files::read(entry.path()).value_or("");
        for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it, ++seen)
            EXPECT_TRUE(keys.count((*it)[1])) << (*it)[1] << " is used in " << entry.path() << " but not translated";
        for (std::sregex_iterator it(code.begin(), code.end(), line), end; it != end; ++it, ++seen)
            EXPECT_TRUE(keys.count(std::string((*it)[1]) + "_1"))
                << (*it)[1] << "_1 is spoken in " << entry.path() << " but not translated";
    }
    EXPECT_GT(seen, 0u);
}

TEST(Translations, EveryKeyMadeFromAGameTableIsInTheTable) {
    const std::set<std::string> keys = table_keys();
    std::vector<std::string> wanted = {"NAME_POOL"};
    for (const auto& skin : varendali::SkinCatalog::SKINS) wanted.push_back(skin.name);
    for (std::string_view step : varendali::Tutorial::STEPS) {
        std::string key = "TUT_";
        // A step called forest_move needs TUT_FOREST_MOVE. The cast to unsigned char matters
        // because toupper is undefined for negative char values.
        for (char c : step) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wanted.push_back(key);
    }
    for (const std::string& key : wanted) EXPECT_TRUE(keys.count(key)) << key;
}

}  // namespace
