/*
 * Encodes a mono sine tone as Ogg Vorbis: header pages first, then samples in chunks, then an end
 * mark and the last page. Packets pass from the analysis through the bitrate stage into the Ogg
 * stream, which hands out pages for the file. A failed page write turns the result false but does
 * not stop the run, so the clean-up at the end is reached.
 */
#include "support/ogg_tone.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace testing_support {

namespace {
struct Closer {
    // Not called for a null file, so a failed open needs no closing.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool put(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
               static_cast<std::size_t>(page.body_len);
}
}  // namespace

bool OggTone::write(const std::filesystem::path& path, double seconds, double frequency, int rate, float amplitude) {
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The 7 is the stream's serial number; the file holds a single stream, so it has nothing to
    // clash with.
    ogg_stream_init(&stream, 7);

    bool ok = true;
    ogg_packet header, header_comment, header_code, packet;
    ogg_page page;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    // A decoder needs these three packets first and in this order. Flushing them makes the audio
    // start on a fresh page.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    while (ogg_stream_flush(&stream, &page)) ok &= put(file.get(), page);

    const auto total = static_cast<long>(std::llround(seconds * rate));
    auto drain = [&] {
        // The encoder buffers samples, so a call may find no block ready, or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) ok &= put(file.get(), page);
            }
        }
    };
    // Half a second at 44100 is 22050 samples: 21 chunks of 1024 and a last one of 546.
    for (long at = 0; at < total; at += 1024) {
        const long n = std::min<long>(1024, total - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        // The sine runs on the absolute sample index, so the wave continues without a jump between
        // chunks.
        for (long i = 0; i < n; ++i)
            buffer[0][i] =
                amplitude * static_cast<float>(std::sin(2.0 * M_PI * frequency * static_cast<double>(at + i) / rate));
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Zero samples tell the encoder that the input has ended, so that the drain gets the blocks
    // still held back. The flush then writes the last page even if it is not full.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) ok &= put(file.get(), page);

    ogg_stream_clear(&stream);
    // The block goes before the dsp state and that before the info, as each was set up from the
    // next.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ok;
}

}  // namespace testing_support
