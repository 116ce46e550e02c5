/*
 * Checks that a loaded AudioStream knows its file and length, does not loop unless told to, and
 * gives nothing for a file of another format or none at all.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_stream.h"
#include "support/ogg_tone.h"
#include "support/temp_dir.h"

namespace {

TEST(AudioStream, KnowsItsFileAndLengthAndOpensADecoderPerPlayer) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::OggTone::write(dir.file("song.ogg"), 1.0));
    auto stream = engine::AudioStream::load(dir.file("song.ogg"));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->file(), dir.file("song.ogg"));
    EXPECT_NEAR(stream->length(), 1.0, 1e-6);
    EXPECT_FALSE(stream->loop());
    auto one = stream->open_decoder();
    auto two = stream->open_decoder();
    ASSERT_TRUE(one && two);
    // Two decoders must be separate objects; a shared one would have a single read position, and
    // two players would take frames from each other.
    EXPECT_NE(one.get(), two.get());
}

TEST(AudioStream, AFileThatIsNoOggVorbisStreamLoadsToNothing) {
    testing_support::TempDir dir;
    std::ofstream(dir.file("song.ogg")) << "RIFF....WAVEfmt ";
    EXPECT_FALSE(engine::AudioStream::load(dir.file("song.ogg")));
    EXPECT_FALSE(engine::AudioStream::load(dir.file("none.ogg")));
}

}  // namespace
