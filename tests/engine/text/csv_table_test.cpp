/*
 * Parses small CSV texts and checks the header, the cells, the source line kept with each row, and
 * the count of problems. Sound input must pass without a warning. A damaged row must cost one
 * warning that names the file and line, while the rows that can still be read are kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/csv_table.h"
#include "support/log_capture.h"

namespace {

using engine::CsvTable;
using Cells = std::vector<std::string>;

TEST(CsvTable, ReadsQuotedCellsWithCommasQuotesAndLineBreaks) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Cells> rows;
        std::vector<int> lines;
    };
    // Some rules shown here: a CR LF inside quotes is read as a plain line feed, the last row
    // needs no line break, a byte order mark does not stick to the first header cell, and blank
    // lines are dropped but still counted.
    const std::vector<Case> cases = {
        {"plain", "key,en,id\nA,Hello,Halo\n", {{"A", "Hello", "Halo"}}, {2}},
        {"comma in quotes", "key,en,id\nA,\"Hi, you\",\"Hai, kamu\"\n", {{"A", "Hi, you", "Hai, kamu"}}, {2}},
        {"doubled quotes", "key,en,id\nA,\"Say \"\"go\"\"\",x\n", {{"A", "Say \"go\"", "x"}}, {2}},
        {"line break in a cell",
         "key,en,id\nA,\"one\ntwo\",x\nB,b,b\n",
         {{"A", "one\ntwo", "x"}, {"B", "b", "b"}},
         {2, 4}},
        {"CRLF everywhere",
         "key,en,id\r\nA,\"one\r\ntwo\",x\r\nB,b,b",
         {{"A", "one\ntwo", "x"}, {"B", "b", "b"}},
         {2, 4}},
        {"byte order mark and blank lines", "\xEF\xBB\xBFkey,en,id\n\nA,a,\n\n", {{"A", "a", ""}}, {3}},
        {"UTF-8 kept as is", "key,en,id\nA,caf\xC3\xA9,\xE2\x80\x94\n", {{"A", "caf\xC3\xA9", "\xE2\x80\x94"}}, {2}},
        {"quote inside an unquoted cell", "key,en,id\nA,5\" tall,x\n", {{"A", "5\" tall", "x"}}, {2}},
        {"empty quoted cells", "key,en,id\nA,\"\",\"\"\n", {{"A", "", ""}}, {2}},
    };
    for (const Case& c : cases) {
        // Made anew for each case so that warnings do not add up from one to the next.
        testing_support::LogCapture log;
        CsvTable table = CsvTable::parse(c.text, "t.csv");
        EXPECT_EQ(table.header(), (Cells{"key", "en", "id"})) << c.name;
        // Must be fatal: the loop below indexes the parsed rows by the expected count.
        ASSERT_EQ(table.rows().size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(table.rows()[i].cells, c.rows[i]) << c.name;
            EXPECT_EQ(table.rows()[i].line, c.lines[i]) << c.name;
        }
        EXPECT_EQ(log.warnings(), 0u) << c.name;
        EXPECT_EQ(table.problems(), 0) << c.name;
    }
}

TEST(CsvTable, DamagedRowsAreWarnedWithTheirLineAndTheRestIsKept) {
    struct Case {
        const char* name;
        std::string text;
        Cells kept_keys;
        std::string warning;
    };
    // An open quote swallows the rest of the text, so C is lost along with B, and the warning
    // names the line where the broken row starts. The binary case passes its length, 16, because a
    // plain C string would end at the zero byte.
    const std::vector<Case> cases = {
        {"too few cells", "key,en,id\nA,a,a\nB,b\nC,c,c\n", {"A", "C"}, "t.csv:3"},
        {"too many cells", "key,en,id\nA,a,a,extra\nC,c,c\n", {"C"}, "t.csv:2"},
        {"text after a closing quote", "key,en,id\nA,\"a\"b,a\nC,c,c\n", {"C"}, "t.csv:2"},
        {"unterminated quote", "key,en,id\nA,a,a\nB,\"never closed,b\nC,c,c\n", {"A"}, "t.csv:3"},
        {"unterminated quote after a multi-line cell", "key,en,id\nA,\"a\na\",a\nB,\"b\n", {"A"}, "t.csv:4"},
        {"binary", std::string("key,en,id\n\0\xff\xfe,\"\x01", 16), {}, "t.csv:2"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        CsvTable table = CsvTable::parse(c.text, "t.csv");
        Cells keys;
        for (const auto& row : table.rows()) keys.push_back(row.cells[0]);
        EXPECT_EQ(keys, c.kept_keys) << c.name;
        EXPECT_EQ(log.warnings(), 1u) << c.name;
        EXPECT_TRUE(log.contains(c.warning)) << c.name << ": " << (log.lines.empty() ? "" : log.lines[0].message);
        EXPECT_EQ(table.problems(), 1) << c.name;
    }
}

TEST(CsvTable, EmptyTextHasNoHeaderAndNoRows) {
    CsvTable table = CsvTable::parse("", "t.csv");
    EXPECT_TRUE(table.header().empty());
    EXPECT_TRUE(table.rows().empty());
}

}  // namespace
