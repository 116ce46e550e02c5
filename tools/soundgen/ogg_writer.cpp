/*
 * Encodes mono float samples to Ogg Vorbis and decodes a file back to floats. Writing keeps a
 * fixed order: set up the encoder, send the three header packets, feed samples in chunks while
 * draining finished pages, signal the end, drain again and flush the last partial page. Encoder
 * holds the library state these steps share, and a failed page write ends the job with false.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace soundgen {

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A page counts as written only when header and body both go out in full; a short write gives
// false.
bool write_page(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
               static_cast<std::size_t>(page.body_len);
}

// Holds the encoder's state and frees it in order.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once every member is initialised; until then the destructor has only info to clear.
    bool ready = false;

    Encoder(int rate, float quality, std::uint32_t serial) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) return;
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "ENCODER", "varendali soundgen");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // The mask keeps the serial non-negative as an int: 0x80000005 becomes 5.
        ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));
        ready = true;
    }
    // Runs in reverse of the set-up, since block refers to dsp and dsp to info.
    ~Encoder() {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
            vorbis_comment_clear(&comment);
        }
        vorbis_info_clear(&info);
    }

    // Pages come out as libogg fills them; leftover packets stay in stream for the next call or
    // the final flush.
    bool drain(std::FILE* file) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    if (!write_page(file, page)) return false;
            }
        }
        return true;
    }
};
}  // namespace

bool OggWriter::write(const std::string& path, const std::vector<float>& samples, int rate, float quality,
                      std::uint32_t serial) {
    Encoder encoder(rate, quality, serial);
    if (!encoder.ready) return false;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;

    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&encoder.stream, &header);
    ogg_stream_packetin(&encoder.stream, &header_comment);
    ogg_stream_packetin(&encoder.stream, &header_code);
    ogg_page page;
    // Flushing closes the header pages, so audio starts on a fresh page as Vorbis in Ogg requires.
    while (ogg_stream_flush(&encoder.stream, &page))
        if (!write_page(file.get(), page)) return false;

    constexpr std::size_t CHUNK = 4096;
    for (std::size_t at = 0; at < samples.size(); at += CHUNK) {
        const std::size_t n = std::min(CHUNK, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(n));
        std::copy(samples.begin() + static_cast<std::ptrdiff_t>(at),
                  samples.begin() + static_cast<std::ptrdiff_t>(at + n), buffer[0]);
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(n));
        if (!encoder.drain(file.get())) return false;
    }
    // Zero samples mark the end of the stream, so the encoder releases the blocks it still holds.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    if (!encoder.drain(file.get())) return false;
    while (ogg_stream_flush(&encoder.stream, &page))
        if (!write_page(file.get(), page)) return false;
    return std::fflush(file.get()) == 0;
}

std::vector<float> OggWriter::read(const std::string& path, int& rate) {
    std::vector<float> out;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return out;
    const vorbis_info* info = ov_info(&vf, -1);
    rate = info ? static_cast<int>(info->rate) : 0;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        // A hole is a gap that decoding can step over; 0 is the end, and other negatives stop with
        // what was decoded so far.
        if (n == OV_HOLE) continue;
        if (n <= 0) break;
        out.insert(out.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    return out;
}

}  // namespace soundgen
