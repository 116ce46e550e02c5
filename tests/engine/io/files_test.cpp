/*
 * Exercises the file helpers against a real temporary folder, reading results back from disk and
 * counting log warnings. Later tests hold a FailingFileOps object while they save: its journal
 * records the steps of a save, and its fields make a chosen step or byte count fail. That object
 * is not passed to Files, so it has to be alive during the call under test. A closing test covers
 * JSON parsing and printing with malformed input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/failing_file_ops.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::Files;

TEST(Files, WriteThenReadGivesTheSameBytes) {
    testing_support::TempDir dir;
    // The explicit length of 6 matters: built from the bare literal, the string would stop at the
    // zero byte and hold just "a".
    const std::string bytes("a\0b\r\n\xff", 6);
    ASSERT_TRUE(Files::write_atomic(dir.file("x.bin"), bytes));
    EXPECT_EQ(Files::read(dir.file("x.bin")), bytes);
    // A shorter second write shows that the file is replaced, since overwriting in place would
    // leave a tail of the old bytes.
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
        // The inner block ends this capture, so the single warning expected further down is
        // counted from zero.
        testing_support::LogCapture log;
        EXPECT_FALSE(Files::write_atomic(dir.path() / "no_such_folder" / "x.cfg", "x"));
        EXPECT_FALSE(Files::write_atomic("", "x"));
        EXPECT_EQ(log.warnings(), 2u);
        EXPECT_TRUE(log.contains("no_such_folder/x.cfg"));
    }
    // A folder where the file should be: the rename fails and nothing is left behind.
    std::filesystem::create_directories(dir.path() / "taken" / "inside");
    testing_support::LogCapture log;
    // The final listing holds "taken" alone, so the temporary file made before the failed rename
    // must have been removed as well.
    EXPECT_FALSE(Files::write_atomic(dir.path() / "taken", "x"));
    EXPECT_EQ(log.warnings(), 1u);
    EXPECT_EQ(Files::list(dir.path()), std::vector<std::string>{"taken"});
}

TEST(Files, ListingGivesSortedNamesAndNothingForAMissingFolder) {
    testing_support::TempDir dir;
    // Created out of order on purpose, so that creation order cannot pass for sorted order.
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
    // Removing a file that is already gone counts as success: the result says that the name is
    // free, not that something was deleted.
    EXPECT_TRUE(Files::remove(dir.file("x")));
}

TEST(Files, ALinkPlantedAtTheTemporaryNameOrTheTargetIsNeverWrittenThrough) {
    // The first link sits on a guessable temporary name, the second on the target itself. Opening
    // either one for writing would follow it and overwrite "victim". A rename replaces the link
    // instead, which is why x.cfg must end up as a regular file.
    for (const char* planted : {"x.cfg.tmp", "x.cfg"}) {
        testing_support::TempDir dir;
        ASSERT_TRUE(Files::write_atomic(dir.file("victim"), "precious"));
        std::filesystem::create_symlink(dir.file("victim"), dir.file(planted));
        ASSERT_TRUE(Files::write_atomic(dir.file("x.cfg"), "new")) << planted;
        EXPECT_EQ(Files::read(dir.file("victim")), "precious") << planted;
        EXPECT_FALSE(std::filesystem::is_symlink(dir.file("x.cfg"))) << planted;
        EXPECT_EQ(Files::read(dir.file("x.cfg")), "new") << planted;
    }
}

// --- the atomic save, step by step -------------------------------------------------

const std::vector<std::string> SAVE_STEPS = {"create", "write",       "sync file",   "close file",
                                             "rename", "open folder", "sync folder", "close folder"};

TEST(Files, ASaveSyncsTheFileBeforeTheRenameAndTheFolderBeforeItReportsSuccess) {
    testing_support::TempDir dir;
    testing_support::FailingFileOps ops;
    ASSERT_TRUE(Files::write_atomic(dir.file("x.cfg"), "new"));
    // The comparison is exact, so an added, dropped or reordered step fails here. Syncing the file
    // before the rename keeps the new name from pointing at unwritten data after a crash, and
    // syncing the folder makes the rename itself durable.
    EXPECT_EQ(ops.journal, SAVE_STEPS);
    EXPECT_EQ(Files::read(dir.file("x.cfg")), "new");
    ASSERT_EQ(ops.created.size(), 1u);
    // Beside the target, under a name of its own, and gone once renamed.
    EXPECT_EQ(std::filesystem::path(ops.created[0]).parent_path(), dir.path());
    EXPECT_TRUE(ops.created[0].starts_with(dir.file("x.cfg.tmp-"))) << ops.created[0];
    EXPECT_EQ(Files::list(dir.path()), std::vector<std::string>{"x.cfg"});
}

TEST(Files, AFailureAtAnyStepBeforeTheRenameKeepsTheOldContentsAndLeavesNothingBehind) {
    struct Case {
        const char* step;
        std::size_t short_writes;
        std::size_t fail_after_bytes;
    };
    const std::string contents(10'000, 'n');
    // The largest size_t, a byte limit that the 10,000 byte contents cannot reach, so those cases
    // fail by step name alone.
    const std::size_t never = static_cast<std::size_t>(-1);
    // An empty step name leaves the failure to the byte limit. One such case fails before any byte
    // is written, the other partway, after 4000 of 10,000 bytes in pieces of 1000.
    for (const Case& c : {Case{"create", 0, never}, Case{"write", 0, never}, Case{"", 0, 0}, Case{"", 1000, 4000},
                          Case{"sync file", 0, never}, Case{"close file", 0, never}, Case{"rename", 0, never}}) {
        testing_support::TempDir dir;
        // Saved before ops exists, so this write succeeds and its steps stay out of the journal
        // that is checked below.
        ASSERT_TRUE(Files::write_atomic(dir.file("x.cfg"), "old"));
        testing_support::FailingFileOps ops;
        // The rename is journalled even when it is the step that fails, hence one entry expected
        // in that case and none in the earlier ones.
        ops.fail_at = c.step;
        ops.short_writes = c.short_writes;
        ops.fail_after_bytes = c.fail_after_bytes;
        testing_support::LogCapture log;
        EXPECT_FALSE(Files::write_atomic(dir.file("x.cfg"), contents)) << c.step << c.fail_after_bytes;
        EXPECT_EQ(Files::read(dir.file("x.cfg")), "old") << c.step << c.fail_after_bytes;
        EXPECT_EQ(Files::list(dir.path()), std::vector<std::string>{"x.cfg"}) << c.step << c.fail_after_bytes;
        EXPECT_EQ(log.warnings(), 1u) << c.step << c.fail_after_bytes;
        EXPECT_TRUE(log.contains("x.cfg")) << c.step;
        // Nothing past the failed step ran.
        EXPECT_EQ(std::count(ops.journal.begin(), ops.journal.end(), "rename"), std::string(c.step) == "rename" ? 1 : 0)
            << c.step;
    }
}

TEST(Files, ShortWritesAreCarriedOnToTheWholeContents) {
    testing_support::TempDir dir;
    testing_support::FailingFileOps ops;
    // With 7 bytes taken per call, 1000 bytes need 143 writes, the last one of 6. A save that
    // treated a short count as complete would leave a truncated file.
    ops.short_writes = 7;
    const std::string contents(1000, 'z');
    ASSERT_TRUE(Files::write_atomic(dir.file("x.cfg"), contents));
    EXPECT_EQ(Files::read(dir.file("x.cfg")), contents);
}

TEST(Files, AFolderThatCannotBeSyncedIsReportedButTheNewContentsStand) {
    testing_support::TempDir dir;
    testing_support::FailingFileOps ops;
    ops.fail_at = "sync folder";
    testing_support::LogCapture log;
    // The rename has already happened when the folder sync fails, so the old contents cannot be
    // kept any more. The save therefore reports success with a warning, and still closes the
    // folder.
    EXPECT_TRUE(Files::write_atomic(dir.file("x.cfg"), "new"));
    EXPECT_EQ(Files::read(dir.file("x.cfg")), "new");
    EXPECT_EQ(log.warnings(), 1u);
    EXPECT_EQ(ops.journal.back(), "close folder");
}

// --- hostile folders ------------------------------------------------------------------

TEST(Files, ATakenTemporaryNameIsPassedOverForAnother) {
    testing_support::TempDir dir;
    struct Taken : testing_support::FailingFileOps {
        int refusals = 3;
        int create_new(const char* path, mode_t mode) override {
            // The counter goes 3, 2, 1, so three calls are refused and the fourth reaches the real
            // creation. EEXIST marks the name as taken, which the save must answer with another
            // attempt and not with failure.
            if (refusals-- > 0) {
                errno = EEXIST;
                return -1;
            }
            return FailingFileOps::create_new(path, mode);
        }
    } ops;
    EXPECT_TRUE(Files::write_atomic(dir.file("x.cfg"), "new"));
    EXPECT_EQ(Files::read(dir.file("x.cfg")), "new");
}

TEST(Files, APrivateFileIsReadableByItsOwnerOnly) {
    testing_support::TempDir dir;
    // With the mask cleared, the permission bits come from the save alone. A mask of 077, for
    // instance, would turn 0644 into 0600 and hide the difference between the two files.
    const mode_t old_mask = ::umask(0);
    ASSERT_TRUE(Files::write_atomic(dir.file("private"), "s", engine::FileAccess::OWNER_ONLY));
    ASSERT_TRUE(Files::write_atomic(dir.file("shared"), "s"));
    ::umask(old_mask);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("private").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(dir.file("shared").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(Files, AnUnreadableFileMovesAsideToTheFirstFreeBadName) {
    testing_support::TempDir dir;
    // Each round recreates x.cfg and moves it away, so the second and third rounds find earlier
    // names taken and go on to bad2 and bad3. Nothing already set aside is overwritten.
    for (const char* text : {"one", "two", "three"}) {
        ASSERT_TRUE(Files::write_atomic(dir.file("x.cfg"), text));
        ASSERT_TRUE(Files::move_aside(dir.file("x.cfg")));
    }
    EXPECT_EQ(Files::list(dir.path()), (std::vector<std::string>{"x.cfg.bad", "x.cfg.bad2", "x.cfg.bad3"}));
    EXPECT_EQ(Files::read(dir.file("x.cfg.bad3")), "three");
    // The last round left no x.cfg, and moving a missing file is a failure, unlike removing one.
    EXPECT_FALSE(Files::move_aside(dir.file("x.cfg")));
}

TEST(Json, ParsingNeverThrowsAndRejectsAnythingButOneValue) {
    EXPECT_EQ(engine::parse_json(" {\"a\": [1, 2.5]} ")->dump(), R"({"a":[1,2.5]})");
    // Besides broken syntax, the list has two values in a row, a string that is not valid UTF-8,
    // and a number too large for a double.
    for (const char* bad : {"", "{", "1 2", "nan", "[1,]", "\"\xc3\x28\"", "1e400"})
        EXPECT_EQ(engine::parse_json(bad), std::nullopt) << bad;
    // Printing is more lenient than parsing: the stray byte C3 becomes the replacement character
    // EF BF BD, and the valid 28, an opening parenthesis, is kept.
    EXPECT_EQ(engine::json_to_text(engine::Json("\xc3\x28")), "\"\xef\xbf\xbd(\"");
}

}  // namespace
