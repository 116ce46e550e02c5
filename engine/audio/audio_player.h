#pragma once
// AudioPlayer: one playback voice. It plays a clip (decoded whole) or a
// stream (read in pieces) with its own volume in decibels and pitch.
//
// A stream is fed from the main loop: while the player is in a scene tree it
// refills its queued buffers on every `process_frame`, whatever the pause
// state, and a looping stream wraps to its start inside the same buffer, so
// the loop has no gap. Leaving the tree stops the player; destroying it
// frees its voice. Without a sound device every call still keeps the state
// (volume, pitch, what plays) and nothing is heard; a silent player counts
// as playing for the length of what it plays, measured in frame time.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace engine {

class AudioPlayer : public Node {
public:
    static constexpr int STREAM_BUFFERS = 4;
    static constexpr double STREAM_CHUNK_SECONDS = 0.25;

    explicit AudioPlayer(std::string name = {});
    ~AudioPlayer() override;

    // Each stops what played before.
    void set_clip(std::shared_ptr<const AudioClip> clip);
    void set_stream(std::shared_ptr<AudioStream> stream);
    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    const std::shared_ptr<AudioStream>& stream() const { return _stream; }

    void set_volume_db(double db);
    double volume_db() const { return _volume_db; }
    // A playback speed factor: 2.0 is an octave up.
    void set_pitch(double pitch);
    double pitch() const { return _pitch; }

    // Starts the clip or stream from its beginning.
    void play();
    void stop();
    bool is_playing() const;

    static float db_to_gain(double db);

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    bool has_voice() const;
    void release_queue();
    void start_stream();
    bool fill(unsigned buffer);
    void refill();
    void advance_silently(double delta);

    unsigned _source = 0;
    std::uint64_t _generation = 0;
    std::shared_ptr<const AudioClip> _clip;
    std::shared_ptr<AudioStream> _stream;
    std::unique_ptr<VorbisDecoder> _decoder;
    std::array<unsigned, STREAM_BUFFERS> _buffers{};
    std::vector<std::int16_t> _chunk;
    double _volume_db = 0.0;
    double _pitch = 1.0;
    bool _stream_playing = false;
    bool _decoder_done = false;
    bool _silent_playing = false;
    double _silent_left = 0;
    ScopedConnection _refill;
};

}  // namespace engine
