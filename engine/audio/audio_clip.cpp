/*
 * Decodes a whole sound file into memory and uploads the samples to one OpenAL buffer. A file that
 * fails to decode gives no clip, while a missing device or a refused upload still gives one with
 * its length and buffer 0. The clip keeps the generation of the device it was uploaded to, and the
 * destructor checks it.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& file) {
    std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::open(file);
    if (!decoder) return nullptr;

    std::vector<std::int16_t> samples;
    if (decoder->frames() > 0) samples.reserve(static_cast<std::size_t>(decoder->frames() * decoder->channels()));
    std::int16_t chunk[8192];
    for (;;) {
        long n = decoder->read(chunk, std::size(chunk));
        if (n < 0) {
            log::warning("Audio", "damaged sound file: " + file.string());
            return nullptr;
        }
        if (n == 0) break;
        samples.insert(samples.end(), chunk, chunk + n);
    }

    std::shared_ptr<AudioClip> clip(new AudioClip());
    // Samples of the channels are interleaved: 88200 samples in stereo are 44100 frames, one
    // second at 44100 Hz.
    const auto frames = samples.size() / static_cast<std::size_t>(decoder->channels());
    clip->_length = static_cast<double>(frames) / decoder->rate();
    AudioDevice& device = AudioDevice::shared();
    if (!device.available() || samples.empty()) return clip;

    // OpenAL holds an error until it is read, so an older one is cleared lest it be blamed on this
    // upload.
    alGetError();
    alGenBuffers(1, &clip->_buffer);
    const ALenum format = decoder->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(clip->_buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                 decoder->rate());
    if (alGetError() != AL_NO_ERROR) {
        log::warning("Audio", "the sound device refused " + file.string());
        alDeleteBuffers(1, &clip->_buffer);
        clip->_buffer = 0;
        return clip;
    }
    clip->_generation = device.generation();
    return clip;
}

AudioClip::~AudioClip() {
    // A buffer name means nothing after its device closes; in a later opening the same number may
    // be another clip's.
    if (_buffer != 0 && AudioDevice::open_generation() == _generation) alDeleteBuffers(1, &_buffer);
}

}  // namespace engine
