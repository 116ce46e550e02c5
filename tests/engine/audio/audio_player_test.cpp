/*
 * Drives AudioPlayer nodes through a scene tree, with tones written to temporary files as their
 * clips or streams. Streams need frames to pass in real time, so those tests sleep and step the
 * tree together, while the silent player is moved by frame time alone. Tests that depend on which
 * output is opened run their body in a child process and hand the result back as an exit code. The
 * seam test then reads the samples that were captured and measures the longest silence in them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "support/log_capture.h"
#include "support/ogg_tone.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"
#include "support/wave_capture.h"

namespace {

using engine::AudioClip;
using engine::AudioPlayer;
using engine::AudioStream;

// Frames at real pace: the sound device plays in real time, so what it has
// used up is only known after real time has passed.
void run_in_real_time(engine::SceneTree& tree, double seconds) {
    // The steady clock does not jump when the system time is set. The loop checks the time before
    // each sleep, so it may overrun the asked time by a little more than one step.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        tree.frame(0.01);
    }
}

struct AudioPlayerTest : ::testing::Test {
    testing_support::TempDir dir;
    testing_support::TreeFixture fixture;

    // Writes to the same tone.ogg on each call, so a second call in one test replaces the first
    // file. If loading fails the result is null, and set_loop is skipped.
    std::shared_ptr<AudioStream> tone_stream(double seconds, bool loop) {
        EXPECT_TRUE(testing_support::OggTone::write(dir.file("tone.ogg"), seconds));
        auto stream = AudioStream::load(dir.file("tone.ogg"));
        if (stream) stream->set_loop(loop);
        return stream;
    }
};

TEST_F(AudioPlayerTest, AClipPlaysFromItsStartUntilStopped) {
    // Two seconds are far longer than the calls below take, so the clip cannot run out by itself
    // before stop().
    ASSERT_TRUE(testing_support::OggTone::write(dir.file("tone.ogg"), 2.0));
    auto& player = fixture.root().add<AudioPlayer>("Voice");
    player.set_clip(AudioClip::load(dir.file("tone.ogg")));
    EXPECT_FALSE(player.is_playing());
    player.play();
    EXPECT_TRUE(player.is_playing());
    player.stop();
    EXPECT_FALSE(player.is_playing());
}

TEST_F(AudioPlayerTest, VolumeInDecibelsAndPitchAreKeptAcrossClips) {
    auto& player = fixture.root().add<AudioPlayer>();
    player.set_volume_db(-7.0);
    player.set_pitch(1.5);
    ASSERT_TRUE(testing_support::OggTone::write(dir.file("tone.ogg"), 0.1));
    player.set_clip(AudioClip::load(dir.file("tone.ogg")));
    EXPECT_DOUBLE_EQ(player.volume_db(), -7.0);
    EXPECT_DOUBLE_EQ(player.pitch(), 1.5);
    // Gain is 10 to the power of dB / 20: -6 dB gives 10^-0.3, about 0.501, and -60 dB gives 10^-3
    // = 0.001.
    EXPECT_NEAR(AudioPlayer::db_to_gain(-6.0), 0.501, 0.001);
    EXPECT_NEAR(AudioPlayer::db_to_gain(-60.0), 0.001, 1e-6);
}

TEST_F(AudioPlayerTest, ALoopingStreamPlaysOnPastItsEndFedByTheMainLoop) {
    auto& player = fixture.root().add<AudioPlayer>();
    player.set_stream(tone_stream(0.2, true));
    player.play();
    // 0.8 s is four times the length of the 0.2 s tone, so a player that ignored the loop flag
    // would have ended by now.
    run_in_real_time(fixture.tree, 0.8);
    EXPECT_TRUE(player.is_playing());
}

TEST_F(AudioPlayerTest, AStreamThatDoesNotLoopEndsByItself) {
    auto& player = fixture.root().add<AudioPlayer>();
    player.set_stream(tone_stream(0.2, false));
    player.play();
    EXPECT_TRUE(player.is_playing());
    // The end is noticed some time after the 0.2 s of sound, so the test polls in short runs. The
    // deadline keeps a player that does not end from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (player.is_playing() && std::chrono::steady_clock::now() < deadline) run_in_real_time(fixture.tree, 0.05);
    EXPECT_FALSE(player.is_playing());
}

TEST_F(AudioPlayerTest, LeavingTheTreeStopsThePlayer) {
    auto& player = fixture.root().add<AudioPlayer>();
    player.set_stream(tone_stream(1.0, true));
    player.play();
    // The returned pointer owns the node. It must stay in scope, or player would refer to a
    // destroyed object in the next line.
    std::unique_ptr<engine::Node> removed = fixture.root().remove_child(player);
    EXPECT_FALSE(player.is_playing());
}

TEST(AudioPlayerOutput, ALoopingStreamIsHeardWithoutAGapAtItsSeam) {
    // The threadsafe style starts the test program afresh for the child instead of going on from a
    // bare fork, so the child opens its sound device in a clean process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::WaveCapture capture;
    // 110 whole periods, so the tone itself runs on smoothly across the seam.
    const auto song = capture.folder() / "loop.ogg";
    ASSERT_TRUE(testing_support::OggTone::write(song, 0.25, 440.0));
    // The child exits with 3 when the stream or the device is not there, with 4 when the player
    // stopped early, and with 0 when it still plays. 1.2 s of a 0.25 s loop is almost five passes,
    // so several seams are crossed.
    EXPECT_EXIT(
        {
            testing_support::TreeFixture fixture;
            auto& player = fixture.root().add<AudioPlayer>();
            auto stream = AudioStream::load(song);
            if (!stream || !engine::AudioDevice::shared().available()) testing_support::WaveCapture::finish_and_exit(3);
            stream->set_loop(true);
            player.set_stream(stream);
            player.play();
            run_in_real_time(fixture.tree, 1.2);
            testing_support::WaveCapture::finish_and_exit(player.is_playing() ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");

    // Read after the child has ended, since the child is the process that plays the sound.
    auto samples = capture.samples();
    ASSERT_TRUE(samples);
    auto loud = [](short s) { return s > 2000 || s < -2000; };
    const auto first = std::find_if(samples->begin(), samples->end(), loud);
    ASSERT_NE(first, samples->end()) << "nothing was heard";
    // base() of a reverse iterator points one past the element found, so first and last enclose
    // the sound as a half-open range, without the silence before and after it.
    const auto last = std::find_if(samples->rbegin(), samples->rend(), loud).base();
    // At least three passes through the loop were written...
    ASSERT_GT(last - first, static_cast<std::ptrdiff_t>(0.75 * testing_support::WaveCapture::RATE));
    // ...and none of them is separated from the next by silence: a 440 Hz
    // tone is never near zero for more than a fraction of a millisecond.
    std::ptrdiff_t quiet = 0, longest_quiet = 0;
    // quiet counts the current run of near-zero samples and falls back to 0 at the first louder
    // one; longest_quiet keeps the longest run.
    for (auto it = first; it != last; ++it) {
        quiet = (*it > -300 && *it < 300) ? quiet + 1 : 0;
        longest_quiet = std::max(longest_quiet, quiet);
    }
    // The limit is about three milliseconds of samples. With a RATE of 44100, for example, the
    // whole-number division gives 44 * 3 = 132.
    EXPECT_LT(longest_quiet, testing_support::WaveCapture::RATE / 1000 * 3);
}

// Runs in a process of its own, on whatever output its settings name.
// Gives 0 when the game ran silently after exactly one warning.
int play_silently(bool expect_device) {
    // The result is a sum of bits, so one exit code can name several failures: 1 for device
    // availability, 2 for playing or volume, 4 for the end of the clip, 8 for the warning. A
    // result of 9 means the first and the last. 32 lies outside these bits and means the tone
    // could not be written.
    testing_support::TempDir dir;
    const auto tone = dir.path() / "tone.ogg";
    if (!testing_support::OggTone::write(tone, 0.5)) return 32;
    testing_support::LogCapture log;
    engine::ManualClock clock;
    engine::SceneTree tree(&clock);
    auto& player = tree.root().add<AudioPlayer>();
    engine::AudioDevice::shutdown();
    engine::AudioDevice::shared();  // opening again warns no more
    player.set_clip(AudioClip::load(tone));
    player.set_volume_db(-7.0);
    player.play();
    const bool playing = player.is_playing() && player.volume_db() == -7.0;
    // Stays true when a device is expected, as the clip's end is then not checked.
    bool ended = true;
    if (!expect_device) {
        // A silent player still takes the clip's time, in frame time.
        tree.advance(0.6);
        ended = !player.is_playing();
    }
    const bool one_warning = log.warnings() == 1 && log.contains("the game runs without sound");
    return (engine::AudioDevice::shared().available() == expect_device ? 0 : 1) | (playing ? 0 : 2) | (ended ? 0 : 4) |
           (one_warning ? 0 : 8);
}

TEST(AudioDevice, WithoutASoundDeviceTheGameRunsSilentlyAfterOneWarning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Set before the child starts, because the child inherits the environment and opens the device
    // under it.
    testing_support::ScopedEnv no_device("ALSOFT_DRIVERS", "no-such-output");
    EXPECT_EXIT(std::_Exit(play_silently(false)), ::testing::ExitedWithCode(0), "");
}

TEST(AudioDevice, OnTheNullOutputTheGameRunsSilentlyAfterOneWarning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::ScopedEnv null_output("ALSOFT_DRIVERS", "null");
    // The null output does open as a device, so available() must be true here, yet the one warning
    // is still expected.
    EXPECT_EXIT(std::_Exit(play_silently(true)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
