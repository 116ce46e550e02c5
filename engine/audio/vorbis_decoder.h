#pragma once
// VorbisDecoder reads an Ogg Vorbis file as 16-bit samples, piece by piece.
// Clips decode a whole file through it once; streaming players keep one
// open and read from it as they play.

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class VorbisDecoder {
public:
    // Nothing when the file cannot be opened or is no Ogg Vorbis stream.
    static std::unique_ptr<VorbisDecoder> open(const std::filesystem::path& file);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    int channels() const { return _channels; }
    int rate() const { return _rate; }
    // Sample frames in the file (one sample per channel each), -1 when unknown.
    std::int64_t frames() const { return _frames; }
    double length() const { return _frames > 0 && _rate > 0 ? static_cast<double>(_frames) / _rate : 0.0; }

    // Reads up to `capacity` interleaved samples (a whole number of frames);
    // gives the number read, 0 at the end, -1 when the file is damaged.
    long read(std::int16_t* out, std::size_t capacity);
    // Back to the first sample; false when the file cannot seek.
    bool rewind();

private:
    VorbisDecoder() = default;

    OggVorbis_File _file{};
    bool _opened = false;
    int _channels = 0;
    int _rate = 0;
    std::int64_t _frames = -1;
};

}  // namespace engine
