/*
 * Plays short effects through a fixed set of child players. `play` takes the clip from the cache
 * or loads it, picks a voice, sets its clip, pitch and volume and starts it; `play_varied` only
 * chooses a pitch and goes through `play`.
 */
#include "audio/sfx_player.h"

#include <algorithm>

#include "audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace varendali {

SfxPlayer::SfxPlayer() : engine::Node(Audio::NODE_NAME) {
    // Menus and dialogs sound while the game behind them is paused.
    set_process_mode(ProcessMode::ALWAYS);
    for (int i = 0; i < VOICES; ++i) {
        auto& voice = add<engine::AudioPlayer>(engine::str_format("Voice%d", i));
        voice.set_volume_db(DEFAULT_VOLUME_DB);
        _voices[static_cast<std::size_t>(i)] = &voice;
    }
}

std::string SfxPlayer::path_for(std::string_view name) {
    std::string path(SFX_DIR);
    path += name;
    path += ".ogg";
    return path;
}

void SfxPlayer::play(std::string_view name, double pitch, double volume_db) {
    std::shared_ptr<const engine::AudioClip> clip = clip_for(name);
    // Returns before a voice is chosen, so a missing effect does not cut off a playing one.
    if (!clip) return;
    engine::AudioPlayer& voice = free_voice();
    voice.set_clip(std::move(clip));
    voice.set_pitch(std::clamp(pitch, MIN_PITCH, MAX_PITCH));
    voice.set_volume_db(volume_db);
    voice.play();
}

void SfxPlayer::play_varied(std::string_view name, double spread) {
    // The default spread of 0.08 gives a pitch from 0.92 to 1.08; `play` clamps whatever a larger
    // spread produces.
    play(name, 1.0 + _rng.randf_range(-spread, spread));
}

std::shared_ptr<const engine::AudioClip> SfxPlayer::clip_for(std::string_view name) {
    if (auto found = _cache.find(name); found != _cache.end()) return found->second;
    const std::string path = path_for(name);
    std::shared_ptr<const engine::AudioClip> clip;
    if (!engine::Resources::exists(path)) {
        engine::log::warning("Sfx", engine::str_format("Sound effect missing: %s", path.c_str()));
    } else {
        clip = engine::AudioClip::load(engine::Resources::locate(path));
        if (!clip) engine::log::warning("Sfx", engine::str_format("Sound effect unreadable: %s", path.c_str()));
    }
    // Null is stored too, so a name that failed once is found in the cache next time, with no
    // second file check or warning.
    _cache.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<const engine::AudioClip> SfxPlayer::cached(std::string_view name) const {
    auto found = _cache.find(name);
    return found != _cache.end() ? found->second : nullptr;
}

engine::AudioPlayer& SfxPlayer::free_voice() {
    for (engine::AudioPlayer* voice : _voices)
        if (!voice->is_playing()) return *voice;
    // Stepped before use, and only when all voices are busy: from 0 the first voice taken over is
    // 1, and after 7 comes 0.
    _next_voice = (_next_voice + 1) % VOICES;
    return *_voices[static_cast<std::size_t>(_next_voice)];
}

}  // namespace varendali
