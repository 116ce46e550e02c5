/*
 * Plays either a clip, whose single buffer is attached to an OpenAL source, or a stream, decoded
 * chunk by chunk into a small ring of queued buffers. While the node is in the tree, process_frame
 * drives refill, which tops up that queue. Without a usable voice or clip buffer the player counts
 * the sound's length down instead, so is_playing still turns false in time. Both ways of playing
 * begin and end through stop, which resets the shared flags, the decoder and the source.
 */
#include "engine/audio/audio_player.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace engine {

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) {
    AudioDevice& device = AudioDevice::shared();
    if (!device.available()) return;
    alGetError();
    alGenSources(1, &_source);
    if (alGetError() != AL_NO_ERROR) {
        log::warning("Audio", "the sound device has no voice left");
        _source = 0;
        return;
    }
    _generation = device.generation();
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    // Let a volume above 0 dB through; the default caps the gain at 1.
    alSourcef(_source, AL_MAX_GAIN, 16.0f);
    alSourcef(_source, AL_GAIN, db_to_gain(_volume_db));
    alSourcef(_source, AL_PITCH, static_cast<float>(_pitch));
}

// The source goes before its buffers because OpenAL refuses to delete a buffer that is still
// attached. The clip member is released after this body, so its buffer is free by then too.
AudioPlayer::~AudioPlayer() {
    if (!has_voice()) return;
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteSources(1, &_source);
    release_queue();
}

// 0 dB gives a gain of 1, 20 dB gives 10 and -20 dB gives 0.1.
float AudioPlayer::db_to_gain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

// A source made in an earlier opening of the device no longer counts, so after a shutdown this
// player stays silent even if the device is opened again.
bool AudioPlayer::has_voice() const { return _source != 0 && AudioDevice::open_generation() == _generation; }

void AudioPlayer::release_queue() {
    if (_buffers[0] == 0) return;
    alDeleteBuffers(STREAM_BUFFERS, _buffers.data());
    _buffers.fill(0);
}

void AudioPlayer::set_clip(std::shared_ptr<const AudioClip> clip) {
    // Stopping first detaches the old clip's buffer, which may be deleted on the next lines if
    // this player was its last holder.
    stop();
    _stream.reset();
    _clip = std::move(clip);
}

void AudioPlayer::set_stream(std::shared_ptr<AudioStream> stream) {
    stop();
    _clip.reset();
    _stream = std::move(stream);
}

void AudioPlayer::set_volume_db(double db) {
    _volume_db = db;
    if (has_voice()) alSourcef(_source, AL_GAIN, db_to_gain(db));
}

void AudioPlayer::set_pitch(double pitch) {
    // The raw value is kept and the floor of 0.001 applied at each use, since OpenAL needs a pitch
    // above zero and the silent countdown divides by it.
    _pitch = pitch;
    if (has_voice()) alSourcef(_source, AL_PITCH, static_cast<float>(std::max(pitch, 0.001)));
}

void AudioPlayer::play() {
    stop();
    if (_stream) {
        start_stream();
        return;
    }
    if (!_clip) return;
    // The clip's buffer must come from the same opening as the source.
    const bool audible = has_voice() && _clip->buffer() != 0 && _clip->generation() == _generation;
    if (!audible) {
        _silent_playing = true;
        // Pitch shortens the wait as it would the sound: a 3 second clip at pitch 1.5 lasts 2
        // seconds.
        _silent_left = _clip->length() / std::max(_pitch, 0.001);
        return;
    }
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_clip->buffer()));
    alSourcePlay(_source);
}

void AudioPlayer::stop() {
    _silent_playing = false;
    _stream_playing = false;
    _decoder.reset();
    if (!has_voice()) return;
    alSourceStop(_source);
    // Detaches the clip or unqueues the stream's buffers.
    alSourcei(_source, AL_BUFFER, 0);
}

bool AudioPlayer::is_playing() const {
    if (_silent_playing) return true;
    // The flag decides here, not the source's state, because a drained queue stops the source
    // while the stream still has more to give.
    if (_stream) return _stream_playing;
    if (!_clip || !has_voice()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioPlayer::start_stream() {
    _decoder = _stream->open_decoder();
    if (!_decoder) {
        log::warning("Audio", "cannot read the stream " + _stream->file().string());
        return;
    }
    _decoder_done = false;
    if (!has_voice()) {
        _silent_playing = true;
        _silent_left = _stream->length() / std::max(_pitch, 0.001);
        _decoder.reset();
        return;
    }
    _stream_playing = true;
    const auto frames = static_cast<std::size_t>(std::ceil(_decoder->rate() * STREAM_CHUNK_SECONDS));
    _chunk.resize(frames * static_cast<std::size_t>(_decoder->channels()));
    // The buffers are made once and reused by later plays; stop has already unqueued them.
    if (_buffers[0] == 0) alGenBuffers(STREAM_BUFFERS, _buffers.data());
    for (unsigned buffer : _buffers) {
        // A short stream may end before every buffer is filled; only the filled ones are queued.
        if (!fill(buffer)) break;
        alSourceQueueBuffers(_source, 1, &buffer);
    }
    alSourcePlay(_source);
}

// Decodes the next chunk into `buffer`; false once nothing is left.
bool AudioPlayer::fill(unsigned buffer) {
    if (_decoder_done || !_decoder) return false;
    std::size_t total = 0;
    bool just_rewound = false;
    while (total < _chunk.size()) {
        long n = _decoder->read(_chunk.data() + total, _chunk.size() - total);
        if (n > 0) {
            total += static_cast<std::size_t>(n);
            just_rewound = false;
            continue;
        }
        // Wrapping inside the chunk is what makes the loop seamless. An
        // empty file would wrap forever, hence the guard.
        if (n == 0 && _stream->loop() && !just_rewound && _decoder->rewind()) {
            just_rewound = true;
            continue;
        }
        if (n < 0) log::warning("Audio", "damaged stream " + _stream->file().string());
        _decoder_done = true;
        break;
    }
    // A last, partly filled chunk still counts as filled; only the call after it reports the end.
    if (total == 0) return false;
    const ALenum format = _decoder->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, _chunk.data(), static_cast<ALsizei>(total * sizeof(std::int16_t)), _decoder->rate());
    return true;
}

void AudioPlayer::refill() {
    if (_silent_playing) {
        advance_silently(tree() ? tree()->frame_delta() : 0.0);
        return;
    }
    if (!_stream_playing || !has_voice()) return;
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        // Once the stream is over, played buffers are not queued again, so the queue shrinks to
        // zero and the check below ends playback after the last chunk has been heard.
        if (fill(buffer)) alSourceQueueBuffers(_source, 1, &buffer);
    }
    ALint queued = 0;
    alGetSourcei(_source, AL_BUFFERS_QUEUED, &queued);
    if (queued == 0) {
        stop();
        return;
    }
    // A frame long enough to drain the queue stops the source: pick up again.
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(_source);
}

void AudioPlayer::advance_silently(double delta) {
    // A looping stream has no end to count down to, so it stays playing until stop.
    if (_stream && _stream->loop()) return;
    _silent_left -= delta;
    if (_silent_left <= 0) _silent_playing = false;
}

void AudioPlayer::_enter_tree() {
    _refill = tree()->process_frame().connect(*this, [this] { refill(); });
}

void AudioPlayer::_exit_tree() {
    _refill.disconnect();
    stop();
}

}  // namespace engine
