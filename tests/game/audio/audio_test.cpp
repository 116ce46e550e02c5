/*
 * Checks the static Audio entry points and the effects behind them. One test scans the game's
 * sources for effect names in calls and compares them with the known list, so a misspelt name
 * fails here instead of staying silent in the game. Another decodes each effect and measures its
 * length, loudness and ends. The rest check that playing does nothing, quietly, when no effect
 * player is present, and reaches the player's voices when one is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "audio/audio.h"
#include "audio/sfx_player.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/io/resources.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace {

using varendali::Audio;
using varendali::SfxPlayer;

// The effect names that the game's code hands to Audio.
std::set<std::string> names_played_in(const std::filesystem::path& sources) {
    // Finds names written as a literal first argument, so Audio::play_varied("step") yields step.
    // A name passed in a variable is not seen.
    const std::regex call(R"(Audio::play(?:_varied)?\(\s*"([^"]*)\")");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        // The iterator points into the text, which is why the string is a named local that
        // outlives the loop. A default-constructed iterator marks the end.
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) names.insert((*it)[1]);
    }
    return names;
}

TEST(Audio, EveryNameTheGamePlaysIsAKnownEffect) {
    // The tests run from the source tree.
    const auto sources = std::filesystem::current_path() / "src";
    // The directory iterator throws on a folder that does not exist, so a wrong working directory
    // is reported here with its path.
    ASSERT_TRUE(std::filesystem::is_directory(sources)) << sources;
    const std::set<std::string> known(Audio::EFFECTS.begin(), Audio::EFFECTS.end());
    for (const std::string& name : names_played_in(sources)) EXPECT_TRUE(known.count(name)) << name;
}

TEST(Audio, EveryEffectHasAShortCleanLevelledSound) {
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    ASSERT_EQ(std::set<std::string_view>(Audio::EFFECTS.begin(), Audio::EFFECTS.end()).size(), Audio::EFFECTS.size());
    for (std::string_view name : Audio::EFFECTS) {
        const std::string path = SfxPlayer::path_for(name);
        ASSERT_TRUE(engine::Resources::exists(path)) << path;
        auto decoder = engine::VorbisDecoder::open(engine::Resources::locate(path));
        ASSERT_TRUE(decoder) << path;
        EXPECT_GT(decoder->length(), 0.03) << path;
        EXPECT_LT(decoder->length(), 4.0) << path;
        std::int16_t chunk[4096];
        int peak = 0;
        std::int16_t first = 0, last = 0;
        bool started = false;
        // The decoder delivers the sound in chunks. The first sample is kept from the first chunk
        // alone, while the last is overwritten per chunk and ends up as the final one.
        for (long n; (n = decoder->read(chunk, std::size(chunk))) > 0;) {
            if (!started) first = chunk[0];
            started = true;
            last = chunk[n - 1];
            for (long i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(chunk[i])));
        }
        // Peaks near -3 dBFS, nothing clipped, nothing too quiet to hear.
        EXPECT_LT(peak, 32768 * 0.75) << path;
        // That is 8192, about 12 dB below full scale.
        EXPECT_GT(peak, 32768 * 0.25) << path;
        // Starts and ends at rest: no click at either end.
        EXPECT_LT(std::abs(static_cast<int>(first)), 100) << path;
        // A limit of 100 out of 32768 is about 0.3 percent of full scale.
        EXPECT_LT(std::abs(static_cast<int>(last)), 100) << path;
    }
}

TEST(Audio, WithoutASceneTreeNothingHappens) {
    testing_support::LogCapture log;
    Audio::play("coin");
    Audio::play_varied("step");
    EXPECT_EQ(Audio::player(), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Audio, WithoutTheEffectPlayerNothingHappens) {
    testing_support::TreeFixture fixture;
    testing_support::LogCapture log;
    // The tree exists but holds an unrelated node, so the lookup has to come back empty rather
    // than settle for another child.
    fixture.root().add<engine::Node>("Board");
    Audio::play("coin");
    EXPECT_EQ(Audio::player(), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Audio, PlaysThroughTheEffectPlayerUnderTheRoot) {
    testing_support::TreeFixture fixture;
    auto& sfx = fixture.root().add<SfxPlayer>();
    // A fixed seed makes the varied pitch below the same on every run, so the check that it
    // differs from 1 cannot fail by chance.
    sfx.rng().seed(7);
    ASSERT_EQ(Audio::player(), &sfx);

    Audio::play("coin");
    EXPECT_TRUE(sfx.voice(0).is_playing());
    EXPECT_EQ(sfx.voice(0).clip(), sfx.cached("coin"));
    EXPECT_DOUBLE_EQ(sfx.voice(0).pitch(), 1.0);
    EXPECT_DOUBLE_EQ(sfx.voice(0).volume_db(), SfxPlayer::DEFAULT_VOLUME_DB);

    // The coin is still sounding on voice 0, so this effect goes to voice 1.
    Audio::play_varied("step");
    EXPECT_EQ(sfx.voice(1).clip(), sfx.cached("step"));
    EXPECT_NE(sfx.voice(1).pitch(), 1.0);
    EXPECT_NEAR(sfx.voice(1).pitch(), 1.0, SfxPlayer::DEFAULT_SPREAD);
}

}  // namespace
