#pragma once
// SfxPlayer is the effect player: the node "Sfx" that lives directly under
// the scene tree's root from start-up to the end of the run and plays short
// effects by name on eight voices. It keeps playing while the tree is
// paused. Game code reaches it through `Audio`.
//
// Each effect file is loaded once, on first use, and kept; a missing file is
// warned about once and remembered as silence. When all voices are busy a
// new effect takes the next voice in turn, cutting off what it played.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/core/rng.h"
#include "engine/scene/node.h"

namespace varendali {

class SfxPlayer : public engine::Node {
public:
    static constexpr std::string_view SFX_DIR = "assets/audio/sfx/";
    static constexpr int VOICES = 8;
    static constexpr double DEFAULT_VOLUME_DB = -7.0;
    static constexpr double DEFAULT_SPREAD = 0.08;
    static constexpr double MIN_PITCH = 0.5;
    static constexpr double MAX_PITCH = 2.0;

    SfxPlayer();

    // Plays the effect once; the pitch is a speed factor, kept within
    // MIN_PITCH..MAX_PITCH.
    void play(std::string_view name, double pitch = 1.0, double volume_db = DEFAULT_VOLUME_DB);
    // Plays it at 1.0 plus a uniform random pitch offset in [-spread, spread].
    void play_varied(std::string_view name, double spread = DEFAULT_SPREAD);

    engine::AudioPlayer& voice(int index) const { return *_voices.at(static_cast<std::size_t>(index)); }
    // The round-robin index used when every voice is busy.
    int next_voice() const { return _next_voice; }
    // Names looked up so far, found or not.
    std::size_t cached_count() const { return _cache.size(); }
    // The loaded effect of that name; nullptr when missing or not yet used.
    std::shared_ptr<const engine::AudioClip> cached(std::string_view name) const;
    // The source of the varied pitches (tests seed it).
    engine::Rng& rng() { return _rng; }

    static std::string path_for(std::string_view name);

private:
    std::shared_ptr<const engine::AudioClip> clip_for(std::string_view name);
    engine::AudioPlayer& free_voice();

    std::array<engine::AudioPlayer*, VOICES> _voices{};  // children of this node
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> _cache;
    int _next_voice = 0;
    engine::Rng _rng;
};

}  // namespace varendali
