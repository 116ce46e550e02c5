/*
 * Tests the music player's crossfades, its choice of first song and its cleanup. The player keeps
 * two audio players and swaps their roles on a switch: the new song fades in on one while the old
 * fades out on the other. Time moves only when a test advances the manual clock, so levels can be
 * checked at exact points of a fade. A full fade takes 1.1 seconds, as the halfway check at 0.55
 * shows, and the waits in the tests are chosen around that length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/music_player.h"
#include "core/game_settings.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/scene_tree.h"
#include "support/log_capture.h"
#include "support/ogg_tone.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"

namespace {

using varendali::GameSettings;
using varendali::MusicPlayer;

// These are the paths as settings and signals carry them. The leading assets folder is mapped to
// the temporary one through the environment variable set by the fixture.
const std::string WORLDMAP = "assets/audio/songs/worldmap.ogg";
const std::string HARBOR = "assets/audio/songs/harbor.ogg";
const std::string NIGHT = "assets/audio/songs/night.ogg";
const std::string DAWN = "assets/audio/songs/dawn.ogg";

// A song folder of short tones, fresh settings, and a tree on a manual clock.
struct MusicPlayerTest : ::testing::Test {
    testing_support::TempDir assets;
    // Member order matters: the folder must exist before the variable can name it, and the tree,
    // declared later, is destroyed before both.
    testing_support::ScopedEnv assets_env{"VARENDALI_ASSETS_DIR", assets.path().string()};
    testing_support::ScopedDataDir data;
    testing_support::TreeFixture fixture;
    std::vector<std::string> announced;

    void SetUp() override {
        // Opened here, so the silent test output's one warning is not
        // counted by the tests below.
        engine::AudioDevice::shared();
        std::filesystem::create_directories(assets.path() / "audio" / "songs");
        for (const char* name : {"worldmap.ogg", "harbor.ogg", "night.ogg", "dawn.ogg"})
            ASSERT_TRUE(testing_support::OggTone::write(assets.path() / "audio" / "songs" / name, 1.0));
    }

    // The signal is connected before the node joins the tree, because joining starts the first
    // song and its announcement would otherwise be lost. The tree owns the player; the reference
    // lasts until it is freed.
    MusicPlayer& start() {
        auto music = std::make_unique<MusicPlayer>();
        music->song_changed().connect([this](const std::string& path) { announced.push_back(path); });
        return static_cast<MusicPlayer&>(fixture.root().add_child(std::move(music)));
    }

    static engine::AudioPlayer& active(MusicPlayer& music) { return music.player(music.active_player()); }
    static engine::AudioPlayer& other(MusicPlayer& music) { return music.player(1 - music.active_player()); }
    // Gives the bare file name, or an empty string for a player that has no stream.
    static std::string song_of(engine::AudioPlayer& player) {
        return player.stream() ? player.stream()->file().filename().string() : "";
    }
};

TEST_F(MusicPlayerTest, StartsWithTheSavedSongFadingInFromSilence) {
    // Saved before the start, since the player reads the setting when it enters the tree.
    GameSettings::set_song(HARBOR);
    MusicPlayer& music = start();
    EXPECT_EQ(music.name(), "MusicPlayer");
    EXPECT_EQ(music.current_song(), HARBOR);
    EXPECT_EQ(announced, std::vector<std::string>{HARBOR});
    // The first song already goes through a switch, from player 0 to player 1.
    EXPECT_EQ(music.active_player(), 1);
    EXPECT_TRUE(active(music).is_playing());
    EXPECT_TRUE(active(music).stream()->loop());
    // No time has passed yet, so the level is exactly the fade's starting point.
    EXPECT_DOUBLE_EQ(active(music).volume_db(), MusicPlayer::SILENT_DB);
    EXPECT_FALSE(other(music).is_playing());
    fixture.advance(1.5);
    EXPECT_DOUBLE_EQ(active(music).volume_db(), MusicPlayer::VOLUME_DB);
}

TEST_F(MusicPlayerTest, ASavedSongNoLongerThereStartsTheDefaultAndStaysSaved) {
    GameSettings::set_song("assets/audio/songs/gone.ogg");
    MusicPlayer& music = start();
    EXPECT_EQ(music.current_song(), WORLDMAP);
    // The fallback must not be written to the settings, or the player's own choice would be lost.
    EXPECT_EQ(GameSettings::saved_song(), "assets/audio/songs/gone.ogg");
}

TEST_F(MusicPlayerTest, WithNoSongsNothingPlays) {
    std::filesystem::remove_all(assets.path() / "audio" / "songs");
    testing_support::LogCapture log;
    MusicPlayer& music = start();
    EXPECT_EQ(music.current_song(), "");
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(music.player(0).is_playing());
    EXPECT_FALSE(music.player(1).is_playing());
    // An empty song folder is a valid state and not worth a warning.
    EXPECT_EQ(log.warnings(), 0u);
}

TEST_F(MusicPlayerTest, ASwitchCrossfadesLinearlyInDecibels) {
    MusicPlayer& music = start();
    // Lets the opening fade finish, so that the old song starts the crossfade from the full level.
    fixture.advance(2.0);
    // Taken before the switch, because active() looks up the current player and would return the
    // other one afterwards.
    engine::AudioPlayer& old_player = active(music);
    music.play_song(HARBOR);
    engine::AudioPlayer& new_player = active(music);
    ASSERT_NE(&old_player, &new_player);
    EXPECT_EQ(song_of(new_player), "harbor.ogg");
    EXPECT_EQ(announced, (std::vector<std::string>{WORLDMAP, HARBOR}));

    // Halfway through, both stand halfway between the playing level and silence.
    fixture.advance(0.55, 1.0 / 120.0);
    const double halfway = (MusicPlayer::VOLUME_DB + MusicPlayer::SILENT_DB) / 2.0;
    EXPECT_NEAR(new_player.volume_db(), halfway, 0.3);
    EXPECT_NEAR(old_player.volume_db(), halfway, 0.3);
    EXPECT_TRUE(old_player.is_playing());

    fixture.advance(1.0);
    EXPECT_DOUBLE_EQ(new_player.volume_db(), MusicPlayer::VOLUME_DB);
    EXPECT_FALSE(old_player.is_playing());
    // The finished fade must also be gone from the tree.
    EXPECT_EQ(fixture.tree.tween_count(), 0u);
}

TEST_F(MusicPlayerTest, TheSongAlreadyPlayingIsNotRestarted) {
    MusicPlayer& music = start();
    fixture.advance(2.0);
    // Comparing the stream as well as the player index catches a restart on the same player.
    auto stream = active(music).stream();
    const int player = music.active_player();
    music.play_song(WORLDMAP);
    // An empty path is ignored in the same way as the current song.
    music.play_song("");
    EXPECT_EQ(music.active_player(), player);
    EXPECT_EQ(active(music).stream(), stream);
    EXPECT_DOUBLE_EQ(active(music).volume_db(), MusicPlayer::VOLUME_DB);
    EXPECT_EQ(announced, std::vector<std::string>{WORLDMAP});
    EXPECT_EQ(fixture.tree.tween_count(), 0u);
}

TEST_F(MusicPlayerTest, AMissingSongIsWarnedAndTheCurrentOnePlaysOn) {
    MusicPlayer& music = start();
    fixture.advance(2.0);
    // Capturing begins after the start, so the count covers the call below alone.
    testing_support::LogCapture log;
    music.play_song("assets/audio/songs/gone.ogg");
    ASSERT_EQ(log.warnings(), 1u);
    EXPECT_EQ(log.lines[0].message, "Song missing: assets/audio/songs/gone.ogg");
    EXPECT_EQ(music.current_song(), WORLDMAP);
    EXPECT_EQ(announced, std::vector<std::string>{WORLDMAP});
    EXPECT_TRUE(active(music).is_playing());
    EXPECT_DOUBLE_EQ(active(music).volume_db(), MusicPlayer::VOLUME_DB);
}

TEST_F(MusicPlayerTest, AfterQuickSwitchesOnlyTheLastSongPlaysAtFullLevel) {
    struct Switch {
        const std::string* path;
        double then_wait;
    };
    // Each series interrupts fades at a different point: early on, on the way back to the song
    // that is fading out, several times in a row, and at 1.09 seconds, just before a 1.1 second
    // fade would end. A wait of 0 leads straight to the final check.
    const std::vector<std::vector<Switch>> series = {
        {{&HARBOR, 0.3}, {&NIGHT, 0.0}},
        {{&HARBOR, 0.5}, {&WORLDMAP, 0.0}},
        {{&HARBOR, 0.1}, {&NIGHT, 0.1}, {&DAWN, 0.1}, {&HARBOR, 0.0}},
        {{&HARBOR, 0.05}, {&NIGHT, 1.0}, {&DAWN, 0.0}},
        {{&HARBOR, 1.09}, {&NIGHT, 0.0}},
    };
    for (std::size_t i = 0; i < series.size(); ++i) {
        MusicPlayer& music = start();
        fixture.advance(0.2);  // the start's own fade is still running
        for (const Switch& step : series[i]) {
            music.play_song(*step.path);
            if (step.then_wait > 0) fixture.advance(step.then_wait);
        }
        // Longer than a whole fade, so whatever the last switch began has ended.
        fixture.advance(2.5);
        const std::string& last = *series[i].back().path;
        EXPECT_EQ(music.current_song(), last) << i;
        EXPECT_EQ("assets/audio/songs/" + song_of(active(music)), last) << i;
        EXPECT_TRUE(active(music).is_playing()) << i;
        EXPECT_DOUBLE_EQ(active(music).volume_db(), MusicPlayer::VOLUME_DB) << i;
        // The outgoing player may have been stopped or left running at silence; both are
        // inaudible.
        EXPECT_TRUE(!other(music).is_playing() || other(music).volume_db() <= MusicPlayer::SILENT_DB) << i;
        // Freeing is deferred, so the clock has to move before the next round adds a new player.
        // The announcements are cleared for the same reason: rounds must not mix.
        music.queue_free();
        fixture.advance(0.1);
        announced.clear();
    }
}

TEST_F(MusicPlayerTest, FreedMidFadeItStopsItsMusicAndLeavesNoFadeBehind) {
    MusicPlayer& music = start();
    fixture.advance(2.0);
    music.play_song(HARBOR);
    fixture.advance(0.5);
    // A single tween carries both halves of the crossfade.
    ASSERT_EQ(fixture.tree.tween_count(), 1u);
    // A weak handle can be asked whether the player still exists, where a plain reference would
    // dangle after the free.
    engine::Weak<engine::AudioPlayer> player(active(music));
    music.queue_free();
    // About 0.6 seconds of the fade were left, so a tween that had survived would have run against
    // freed players by now.
    fixture.advance(1.5);
    EXPECT_FALSE(player.alive());
    EXPECT_EQ(fixture.tree.tween_count(), 0u);
    EXPECT_EQ(fixture.root().find_child("MusicPlayer"), nullptr);
}

}  // namespace
