/*
 * Writes small files into a temporary folder and checks that loading a real tone gives a clip that
 * knows its length, while a damaged file and an absent one both give an empty result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "support/ogg_tone.h"
#include "support/temp_dir.h"

namespace {

TEST(AudioClip, LoadsAWholeFileIntoOneBuffer) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::OggTone::write(dir.file("tone.ogg"), 0.25));
    auto clip = engine::AudioClip::load(dir.file("tone.ogg"));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.25, 1e-3);
    // Only a device holds buffers; without one the clip is silent but known.
    EXPECT_EQ(clip->buffer() != 0, engine::AudioDevice::shared().available());
}

TEST(AudioClip, AFileThatIsNoSoundLoadsToNothing) {
    testing_support::TempDir dir;
    // The file opens with the Ogg page marker, so a right first few bytes must not pass for a
    // sound.
    std::ofstream(dir.file("broken.ogg")) << "OggS but nothing after it";
    EXPECT_FALSE(engine::AudioClip::load(dir.file("broken.ogg")));
    EXPECT_FALSE(engine::AudioClip::load(dir.file("absent.ogg")));
}

}  // namespace
