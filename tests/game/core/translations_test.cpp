#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/text/csv_table.h"
#include "engine/text/translation_server.h"
#include "support/log_capture.h"

namespace {

// The game's own translation table: well formed, and every key in both languages.
TEST(Translations, EveryRowOfTheTableHasEnglishAndIndonesian) {
    const auto path = engine::Resources::locate(engine::TranslationServer::TABLE_PATH);
    std::optional<std::string> text = engine::Files::read(path);
    ASSERT_TRUE(text) << path;
    testing_support::LogCapture log;
    engine::CsvTable table = engine::CsvTable::parse(*text, path.string());
    EXPECT_EQ(table.problems(), 0) << (log.lines.empty() ? "" : log.lines[0].message);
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

}  // namespace
