#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::Files;

TEST(Files, WriteThenReadGivesTheSameBytes) {
    testing_support::TempDir dir;
    const std::string bytes("a\0b\r\n\xff", 6);
    ASSERT_TRUE(Files::write_atomic(dir.file("x.bin"), bytes));
    EXPECT_EQ(Files::read(dir.file("x.bin")), bytes);
    ASSERT_TRUE(Files::write_atomic(dir.file("x.bin"), "shorter"));
    EXPECT_EQ(Files::read(dir.file("x.bin")), "shorter");
}

TEST(Files, ReadingWhatIsNotAFileGivesNothing) {
    testing_support::TempDir dir;
    EXPECT_EQ(Files::read(dir.file("missing")), std::nullopt);
    EXPECT_EQ(Files::read(dir.path()), std::nullopt);
    EXPECT_EQ(Files::read(""), std::nullopt);
}

TEST(Files, AFailedWriteWarnsOnceAndKeepsTheOldFile) {
    testing_support::TempDir dir;
    {
        testing_support::LogCapture log;
        EXPECT_FALSE(Files::write_atomic(dir.path() / "no_such_folder" / "x.cfg", "x"));
        EXPECT_FALSE(Files::write_atomic("", "x"));
        EXPECT_EQ(log.warnings(), 2u);
        EXPECT_TRUE(log.contains("no_such_folder/x.cfg"));
    }
    // A folder where the file should be: the rename fails and nothing is left behind.
    std::filesystem::create_directories(dir.path() / "taken" / "inside");
    testing_support::LogCapture log;
    EXPECT_FALSE(Files::write_atomic(dir.path() / "taken", "x"));
    EXPECT_EQ(log.warnings(), 1u);
    EXPECT_EQ(Files::list(dir.path()), std::vector<std::string>{"taken"});
}

TEST(Files, ListingGivesSortedNamesAndNothingForAMissingFolder) {
    testing_support::TempDir dir;
    for (const char* name : {"b.cfg", "a.cfg", "c"}) ASSERT_TRUE(Files::write_atomic(dir.file(name), name));
    std::filesystem::create_directory(dir.path() / "sub");
    EXPECT_EQ(Files::list(dir.path()), (std::vector<std::string>{"a.cfg", "b.cfg", "c", "sub"}));
    EXPECT_TRUE(Files::list(dir.path() / "nope").empty());
}

TEST(Files, RemoveAndExists) {
    testing_support::TempDir dir;
    ASSERT_TRUE(Files::write_atomic(dir.file("x"), "1"));
    EXPECT_TRUE(Files::exists(dir.file("x")));
    EXPECT_TRUE(Files::remove(dir.file("x")));
    EXPECT_FALSE(Files::exists(dir.file("x")));
    EXPECT_TRUE(Files::remove(dir.file("x")));
}

TEST(Json, ParsingNeverThrowsAndRejectsAnythingButOneValue) {
    EXPECT_EQ(engine::parse_json(" {\"a\": [1, 2.5]} ")->dump(), R"({"a":[1,2.5]})");
    for (const char* bad : {"", "{", "1 2", "nan", "[1,]", "\"\xc3\x28\"", "1e400"})
        EXPECT_EQ(engine::parse_json(bad), std::nullopt) << bad;
    EXPECT_EQ(engine::json_to_text(engine::Json("\xc3\x28")), "\"\xef\xbf\xbd(\"");
}

}  // namespace
