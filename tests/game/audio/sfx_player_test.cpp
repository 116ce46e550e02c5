/*
 * Tests the effect player's pool of voices, its clip cache and its pitch handling. A sound takes
 * the lowest idle voice; when all are busy, a cursor moves on by one and the voice it reaches is
 * replaced. Most checks look at the voices directly after a call, with no audible output involved.
 * The last test instead runs a separate process and examines the samples it wrote.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "audio/audio.h"
#include "audio/sfx_player.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"
#include "support/wave_capture.h"

namespace {

using varendali::SfxPlayer;

struct SfxPlayerTest : ::testing::Test {
    testing_support::TreeFixture fixture;
    // Bound to a node created in the fixture's tree, so the fixture has to be declared first. The
    // tree owns the node.
    SfxPlayer& sfx = fixture.root().add<SfxPlayer>();

    // Leaves all voices idle, so the next effect lands on voice 0, where the tests look for it.
    void stop_all() {
        for (int i = 0; i < SfxPlayer::VOICES; ++i) sfx.voice(i).stop();
    }
};

TEST_F(SfxPlayerTest, IsTheNodeSfxWithEightVoicesAtTheDefaultVolume) {
    EXPECT_EQ(sfx.name(), "Sfx");
    EXPECT_EQ(sfx.path(), "/root/Sfx");
    for (int i = 0; i < SfxPlayer::VOICES; ++i) {
        EXPECT_DOUBLE_EQ(sfx.voice(i).volume_db(), -7.0);
        EXPECT_FALSE(sfx.voice(i).is_playing());
    }
    EXPECT_EQ(sfx.next_voice(), 0);
}

TEST_F(SfxPlayerTest, KeepsWorkingWhileTheTreeIsPaused) {
    fixture.tree.set_paused(true);
    EXPECT_TRUE(sfx.can_process());
    sfx.play("victory");
    fixture.advance(0.1);
    EXPECT_TRUE(sfx.voice(0).is_playing());
}

TEST_F(SfxPlayerTest, NineEffectsInOneFrameLetTheNinthReplaceVoiceOne) {
    // Long effects, loaded beforehand, so all eight are still sounding when
    // the ninth arrives.
    const std::array<const char*, 9> names = {"haunt",      "defeat",     "eliminate", "victory",     "rank_up",
                                              "quest_done", "prize_skin", "sail",      "battle_start"};
    // Loaded in two steps with a stop between them. Playing all nine at once would already replace
    // a voice and move the cursor off 0, the position the test starts from.
    for (std::size_t i = 0; i < 8; ++i) sfx.play(names[i]);
    stop_all();
    sfx.play(names[8]);
    stop_all();
    ASSERT_EQ(sfx.next_voice(), 0);

    for (const char* name : names) sfx.play(name);

    EXPECT_EQ(sfx.voice(0).clip(), sfx.cached(names[0]));
    // The first eight filled voices 0 to 7 without moving the cursor. The ninth found none idle,
    // so the cursor went from 0 to 1 and voice 1 was replaced.
    EXPECT_EQ(sfx.voice(1).clip(), sfx.cached(names[8]));
    for (int i = 2; i < SfxPlayer::VOICES; ++i)
        EXPECT_EQ(sfx.voice(i).clip(), sfx.cached(names[static_cast<std::size_t>(i)]));
    for (int i = 0; i < SfxPlayer::VOICES; ++i) EXPECT_TRUE(sfx.voice(i).is_playing()) << i;
    EXPECT_EQ(sfx.next_voice(), 1);
}

TEST_F(SfxPlayerTest, APitchOutsideTheRangePlaysAtTheNearestEnd) {
    struct Case {
        double asked, played;
    };
    // The range is 0.5 to 2.0, both ends included: 3.0 plays at 2.0, 0.2 at 0.5, and 1.25 is left
    // alone.
    for (Case c : {Case{3.0, 2.0}, Case{0.2, 0.5}, Case{2.0, 2.0}, Case{0.5, 0.5}, Case{1.25, 1.25}}) {
        stop_all();
        sfx.play("coin", c.asked, -3.0);
        EXPECT_DOUBLE_EQ(sfx.voice(0).pitch(), c.played) << c.asked;
        EXPECT_DOUBLE_EQ(sfx.voice(0).volume_db(), -3.0);
    }
}

TEST_F(SfxPlayerTest, EachEffectIsLoadedOnceAndShared) {
    sfx.play("coin");
    sfx.play("coin");
    sfx.play("coin");
    EXPECT_EQ(sfx.cached_count(), 1u);
    EXPECT_EQ(sfx.voice(0).clip(), sfx.voice(2).clip());
}

TEST_F(SfxPlayerTest, AMissingEffectIsWarnedAboutOnceAndStaysSilent) {
    testing_support::LogCapture log;
    sfx.play("no_such_effect");
    sfx.play("no_such_effect");
    sfx.play_varied("no_such_effect");
    ASSERT_EQ(log.warnings(), 1u);
    EXPECT_EQ(log.lines[0].message, "Sound effect missing: assets/audio/sfx/no_such_effect.ogg");
    // The failed lookup is cached too, which is what keeps the later calls from warning again.
    EXPECT_EQ(sfx.cached_count(), 1u);
    for (int i = 0; i < SfxPlayer::VOICES; ++i) EXPECT_FALSE(sfx.voice(i).is_playing());
}

TEST_F(SfxPlayerTest, VariedPitchSpreadsEvenlyAroundOne) {
    sfx.rng().seed(42);
    // Both start outside the possible range, so the first draw replaces them.
    double low = 2.0, high = 0.0;
    for (int i = 0; i < 200; ++i) {
        stop_all();
        sfx.play_varied("step");
        low = std::min(low, sfx.voice(0).pitch());
        high = std::max(high, sfx.voice(0).pitch());
        EXPECT_DOUBLE_EQ(sfx.voice(0).volume_db(), SfxPlayer::DEFAULT_VOLUME_DB);
    }
    EXPECT_GE(low, 0.92);
    EXPECT_LE(high, 1.08);
    // The last 0.01 at either end is a sixteenth of the 0.16 range, so 200 even draws should reach
    // both; a narrower spread would fail here.
    EXPECT_LT(low, 0.93);
    EXPECT_GT(high, 1.07);
}

// Played in a process of its own whose output is a WAV file.
int play_a_coin() {
    testing_support::TreeFixture fixture;
    fixture.root().add<SfxPlayer>();
    varendali::Audio::play("coin");
    // Real time has to pass, because the output runs on the device's clock and not on the
    // fixture's.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    return 0;
}

TEST(SfxPlayerOutput, APlayedEffectIsHeard) {
    // This style starts the test program anew for the child instead of continuing from a fork, so
    // the child opens its own audio output.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::WaveCapture capture;
    // The coin is played while the argument is evaluated, so the capture is finished after the
    // sound has had its time.
    EXPECT_EXIT(testing_support::WaveCapture::finish_and_exit(play_a_coin()), ::testing::ExitedWithCode(0), "");
    auto samples = capture.samples();
    ASSERT_TRUE(samples);
    // The two levels add up to about -15 dB, a peak near 5800, so the limit of 2500 leaves ample
    // room.
    int peak = 0;
    std::size_t sounding = 0;
    for (short s : *samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sounding += std::abs(static_cast<int>(s)) > 300;
    }
    // The coin peaks near -8 dBFS in its file and plays at -7 dB.
    EXPECT_GT(peak, 2500);
    // Counting samples above 300 rules out a lone click that would satisfy the peak check.
    EXPECT_GT(sounding, static_cast<std::size_t>(testing_support::WaveCapture::RATE / 20));
}

}  // namespace
