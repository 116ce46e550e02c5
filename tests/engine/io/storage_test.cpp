/*
 * Checks where saved data goes when an environment variable names the folder, and what happens to
 * that folder. Each test sets the variable to a path inside its own temporary folder and then
 * calls Storage, which creates what is missing. Covered are the resulting paths, the permissions,
 * and a folder that cannot be made.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "engine/io/config_file.h"
#include "engine/io/storage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::Storage;

TEST(Storage, TheDataFolderVariableChoosesTheFolderAndItIsCreated) {
    testing_support::ScopedDataDir data;
    const auto nested = data.dir().path() / "a" / "b";
    setenv("VARENDALI_DATA_DIR", nested.c_str(), 1);
    // Asking for the folder is what creates it, both levels at once, so this call must come before
    // the directory check.
    EXPECT_EQ(Storage::dir(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(Storage::file("settings.cfg"), nested / "settings.cfg");
}

TEST(Storage, AFolderTheGameMakesIsPrivateToItsUser) {
    testing_support::ScopedDataDir data;
    const auto nested = data.dir().path() / "made" / "here";
    setenv("VARENDALI_DATA_DIR", nested.c_str(), 1);
    // Under this mask an ordinary mkdir with 0777 would give 0755, so finding 0700 shows that the
    // tighter mode was asked for.
    const mode_t old_mask = ::umask(022);
    EXPECT_EQ(Storage::dir(), nested);
    ::umask(old_mask);
    // The intermediate folder is checked too, since it was also made by the call.
    for (const auto& folder : {nested.parent_path(), nested}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    // A folder that was there already keeps its own permissions.
    struct stat info {};
    ASSERT_EQ(::stat(data.dir().path().c_str(), &info), 0);
    const mode_t before = info.st_mode & 0777;
    setenv("VARENDALI_DATA_DIR", data.dir().path().c_str(), 1);
    // Called for its effect alone: the folder exists by now, and its mode must be the same
    // afterwards.
    Storage::dir();
    ASSERT_EQ(::stat(data.dir().path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, before);
}

TEST(Storage, AFolderThatCannotBeMadeLetsTheGameRunAndEachFailedSaveWarnsOnce) {
    testing_support::ScopedDataDir data;
    // A plain file stands where the folder should be, which stops even root.
    const auto blocker = data.dir().path() / "blocker";
    {
        std::FILE* f = std::fopen(blocker.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    setenv("VARENDALI_DATA_DIR", (blocker / "storage").c_str(), 1);
    testing_support::LogCapture log;
    engine::ConfigFile config;
    EXPECT_EQ(config.load(Storage::file("a.cfg")), engine::ConfigFile::LoadStatus::MISSING);
    config.set_value("s", "k", 1);
    EXPECT_FALSE(config.save(Storage::file("a.cfg")));
    EXPECT_FALSE(config.save(Storage::file("a.cfg")));
    // One warning for each of the two failed saves. Looking up the path and loading the missing
    // file add none.
    EXPECT_EQ(log.warnings(), 2u);
}

}  // namespace
