/*
 * Turns a Vorbis file into interleaved 16-bit samples. open() accepts mono or stereo only, and the
 * channel count it stores sizes the frames that read() counts; read() keeps asking the library
 * until the buffer is full or the stream ends.
 */
#include "engine/audio/vorbis_decoder.h"

#include <algorithm>

namespace engine {

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(const std::filesystem::path& file) {
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder());
    if (ov_fopen(file.c_str(), &decoder->_file) != 0) return nullptr;
    decoder->_opened = true;
    const vorbis_info* info = ov_info(&decoder->_file, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) return nullptr;
    decoder->_channels = info->channels;
    decoder->_rate = static_cast<int>(info->rate);
    ogg_int64_t total = ov_pcm_total(&decoder->_file, -1);
    decoder->_frames = total >= 0 ? static_cast<std::int64_t>(total) : -1;
    return decoder;
}

VorbisDecoder::~VorbisDecoder() {
    // A failed ov_fopen leaves nothing to clear, while a file refused after opening still gets
    // closed here.
    if (_opened) ov_clear(&_file);
}

long VorbisDecoder::read(std::int16_t* out, std::size_t capacity) {
    const std::size_t frame_bytes = sizeof(std::int16_t) * static_cast<std::size_t>(_channels);
    // Rounds down to whole frames: capacity 5 in stereo asks for 8 bytes, so 4 samples.
    std::size_t wanted = capacity / static_cast<std::size_t>(_channels) * frame_bytes;
    std::size_t got = 0;
    char* bytes = reinterpret_cast<char*>(out);
    while (got < wanted) {
        int section = 0;
        int ask = static_cast<int>(std::min<std::size_t>(wanted - got, 1 << 15));
        long n = ov_read(&_file, bytes + got, ask, 0, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the data: carry on after it
        // Samples gathered before an error are handed over first; -1 comes only when there are
        // none.
        if (n < 0) return got > 0 ? static_cast<long>(got / sizeof(std::int16_t)) : -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // ov_read hands out whole frames, so this divides evenly.
    return static_cast<long>(got / sizeof(std::int16_t));
}

bool VorbisDecoder::rewind() { return ov_pcm_seek(&_file, 0) == 0; }

}  // namespace engine
