/*
 * Decodes a generated mono tone to its end, rewinds and decodes it again, then checks that files
 * without Vorbis data do not open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/audio/vorbis_decoder.h"
#include "support/ogg_tone.h"
#include "support/temp_dir.h"

namespace {

using engine::VorbisDecoder;

TEST(VorbisDecoder, ReadsEveryFrameAndReadsThemAgainAfterARewind) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::OggTone::write(dir.file("tone.ogg"), 0.5, 441.0, 22050));
    auto decoder = VorbisDecoder::open(dir.file("tone.ogg"));
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->channels(), 1);
    EXPECT_EQ(decoder->rate(), 22050);
    // 0.5 s at 22050 frames a second is 11025 frames.
    EXPECT_EQ(decoder->frames(), 11025);
    EXPECT_DOUBLE_EQ(decoder->length(), 0.5);

    auto read_all = [&] {
        std::vector<std::int16_t> all;
        std::int16_t chunk[1000];
        // A result of 0 or less ends the loop. n counts frames and chunk + n counts samples, which
        // agree because the tone has one channel.
        for (long n; (n = decoder->read(chunk, std::size(chunk))) > 0;) all.insert(all.end(), chunk, chunk + n);
        return all;
    };
    const std::vector<std::int16_t> first = read_all();
    EXPECT_EQ(first.size(), 11025u);
    ASSERT_TRUE(decoder->rewind());
    EXPECT_EQ(read_all(), first);
}

TEST(VorbisDecoder, AMissingOrForeignFileOpensToNothing) {
    testing_support::TempDir dir;
    std::ofstream(dir.file("noise.ogg")) << "not a sound at all";
    EXPECT_FALSE(VorbisDecoder::open(dir.file("absent.ogg")));
    EXPECT_FALSE(VorbisDecoder::open(dir.file("noise.ogg")));
}

}  // namespace
