/*
 * Crossfades songs between two child players. `play_song` makes its checks and loads the stream
 * first, then swaps the active index, kills the previous fade, builds one tween for both volumes
 * and emits the signal last, when the state already describes the new song.
 */
#include "audio/music_player.h"

#include "audio/song_library.h"
#include "core/game_settings.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace varendali {

MusicPlayer::MusicPlayer() : engine::Node(NODE_NAME) {
    for (std::size_t i = 0; i < _players.size(); ++i) {
        auto& player = add<engine::AudioPlayer>(engine::str_format("Player%zu", i));
        player.set_volume_db(SILENT_DB);
        _players[i] = &player;
    }
}

void MusicPlayer::_ready() {
    for (engine::AudioPlayer* player : _players) player->set_volume_db(SILENT_DB);
    // With no songs found this passes an empty path, which `play_song` ignores.
    play_song(SongLibrary::starting_song(GameSettings::saved_song()));
}

void MusicPlayer::play_song(std::string_view path) {
    if (path.empty() || path == _current_song) return;
    if (!engine::Resources::exists(path)) {
        engine::log::warning("Music",
                             engine::str_format("Song missing: %.*s", static_cast<int>(path.size()), path.data()));
        return;
    }
    // No state has changed yet, so a failed load leaves the old song playing and `_current_song`
    // true to it.
    std::shared_ptr<engine::AudioStream> stream = engine::AudioStream::load(engine::Resources::locate(path));
    if (!stream) {
        engine::log::warning("Music",
                             engine::str_format("Song unreadable: %.*s", static_cast<int>(path.size()), path.data()));
        return;
    }
    // Every stream we load is Ogg Vorbis, and songs loop.
    stream->set_loop(true);
    _current_song = std::string(path);

    engine::AudioPlayer& outgoing = *_players[static_cast<std::size_t>(_active)];
    // Flips between 0 and 1, so the first song plays on player 1.
    _active = 1 - _active;
    engine::AudioPlayer& incoming = *_players[static_cast<std::size_t>(_active)];

    // The fades of an earlier switch stop here, so that switch's fade-out
    // can no longer stop the player that now fades in.
    if (engine::Tween* earlier = _fade.get()) earlier->kill();

    // After a quick second switch this player may still be fading out the song before last, so its
    // stream is replaced and its volume dropped first.
    incoming.set_stream(std::move(stream));
    incoming.set_volume_db(SILENT_DB);
    incoming.play();

    engine::Tween& fade = create_tween();
    fade.set_parallel(true);
    fade.tween_method<double>([&incoming](const double& db) { incoming.set_volume_db(db); }, SILENT_DB, VOLUME_DB,
                              CROSSFADE);
    if (outgoing.is_playing()) {
        fade.tween_method<double>([&outgoing](const double& db) { outgoing.set_volume_db(db); }, outgoing.volume_db(),
                                  SILENT_DB, CROSSFADE);
        // `chain()` makes the stop wait for the fades; run in parallel with them, it would cut the
        // old song off at once.
        fade.chain().tween_callback([&outgoing] { outgoing.stop(); });
    }
    _fade.reset(&fade);

    _song_changed.emit(_current_song);
}

}  // namespace varendali
