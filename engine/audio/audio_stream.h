#pragma once
// AudioStream: a long sound, such as a song, that is read from its file in
// pieces while it plays instead of being decoded whole. Each player that
// plays it opens its own decoder, so one stream may play twice at once.

#include <filesystem>
#include <memory>

#include "engine/audio/vorbis_decoder.h"

namespace engine {

class AudioStream {
public:
    // Nothing when the file is missing or is no Ogg Vorbis stream.
    static std::shared_ptr<AudioStream> load(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return _file; }
    double length() const { return _length; }
    // A looping stream starts over at its end without a gap.
    void set_loop(bool loop) { _loop = loop; }
    bool loop() const { return _loop; }

    std::unique_ptr<VorbisDecoder> open_decoder() const { return VorbisDecoder::open(_file); }

private:
    AudioStream() = default;

    std::filesystem::path _file;
    double _length = 0;
    bool _loop = false;
};

}  // namespace engine
