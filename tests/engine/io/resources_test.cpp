/*
 * Checks how content paths starting with "assets/" turn into real file paths. The fixture points
 * an environment variable at a temporary folder before each test and puts the old setting back
 * afterwards. One test removes the variable again to reach the fallback beside the executable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "support/temp_dir.h"

namespace {

using engine::Resources;

// Points VARENDALI_ASSETS_DIR at a fresh folder for one test.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before setenv runs, because the pointer from getenv may stop being
        // valid once the variable changes.
        if (const char* previous = std::getenv("VARENDALI_ASSETS_DIR")) _previous = previous;
        setenv("VARENDALI_ASSETS_DIR", _assets.path().c_str(), 1);
    }
    void TearDown() override {
        // An empty string stands for a variable that was not set, so it is removed and not left
        // behind as an empty value.
        if (_previous.empty())
            unsetenv("VARENDALI_ASSETS_DIR");
        else
            setenv("VARENDALI_ASSETS_DIR", _previous.c_str(), 1);
    }

    testing_support::TempDir _assets;
    std::string _previous;
};

TEST_F(ResourcesTest, ContentPathsResolveUnderTheAssetsFolder) {
    std::filesystem::create_directories(_assets.path() / "audio" / "songs");
    ASSERT_TRUE(engine::Files::write_atomic(_assets.path() / "audio" / "songs" / "x.ogg", "OggS"));
    EXPECT_EQ(Resources::root(), _assets.path());
    // The leading "assets" is replaced by the root and not appended to it, so the result has no
    // second "assets" folder.
    EXPECT_EQ(Resources::locate("assets/audio/songs/x.ogg"), _assets.path() / "audio" / "songs" / "x.ogg");
    EXPECT_TRUE(Resources::exists("assets/audio/songs/x.ogg"));
    EXPECT_EQ(engine::Files::read(Resources::locate("assets/audio/songs/x.ogg")), "OggS");
}

TEST_F(ResourcesTest, AMissingResourceIsAnAnswerNotAnError) {
    EXPECT_FALSE(Resources::exists("assets/audio/songs/none.ogg"));
    EXPECT_FALSE(Resources::exists("assets/audio"));  // a folder is no resource
    // locate still yields a path for a missing resource; the absence shows up when that path is
    // read.
    EXPECT_EQ(engine::Files::read(Resources::locate("assets/audio/songs/none.ogg")), std::nullopt);
}

TEST_F(ResourcesTest, WithoutTheVariableTheAssetsBesideTheExecutableAreUsed) {
    unsetenv("VARENDALI_ASSETS_DIR");
    // On Linux this link leads to the running test program, so the expectation holds wherever the
    // tests were built or started.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Resources::root(), executable.parent_path() / "assets");
}

}  // namespace
