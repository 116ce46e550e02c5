/*
 * Opens a decoder once to prove the file playable and take its length, then drops it and keeps the
 * path.
 */
#include "engine/audio/audio_stream.h"

namespace engine {

std::shared_ptr<AudioStream> AudioStream::load(const std::filesystem::path& file) {
    std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::open(file);
    if (!decoder) return nullptr;
    std::shared_ptr<AudioStream> stream(new AudioStream());
    stream->_file = file;
    stream->_length = decoder->length();
    return stream;
}

}  // namespace engine
