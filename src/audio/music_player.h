#pragma once
// MusicPlayer plays the background music of a match: the board scene makes
// one, named "MusicPlayer", and the music lasts as long as it does. On its
// start it plays the saved song (or the default, or the first song found);
// every later `play_song` crossfades to the new song over CROSSFADE seconds
// on two alternating players, and announces `song_changed`.
//
// Quick switches: each switch cuts the fades of the one before short. The
// player being faded out is faded from wherever it stands, the one faded in
// starts from silence, and only the last switch's fade-out may stop a
// player, so after any series of switches the last song plays at VOLUME_DB
// and the other player is silent or stopped.

#include <array>
#include <string>
#include <string_view>

#include "engine/audio/audio_player.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace varendali {

class MusicPlayer : public engine::Node {
public:
    static constexpr const char* NODE_NAME = "MusicPlayer";
    static constexpr double VOLUME_DB = -13.0;
    static constexpr double SILENT_DB = -60.0;
    static constexpr double CROSSFADE = 1.1;

    MusicPlayer();

    // Switches to the song at that content path. An empty path, the song
    // already playing and a missing file change nothing.
    void play_song(std::string_view path);

    // The content path of the song now playing; "" before the first.
    const std::string& current_song() const { return _current_song; }
    // The player holding the current song, 0 or 1.
    int active_player() const { return _active; }
    engine::AudioPlayer& player(int index) const { return *_players.at(static_cast<std::size_t>(index)); }

    engine::Sink<const std::string&>& song_changed() { return _song_changed; }

protected:
    void _ready() override;

private:
    std::array<engine::AudioPlayer*, 2> _players{};  // children of this node
    int _active = 0;
    std::string _current_song;
    engine::Weak<engine::Tween> _fade;
    engine::Signal<const std::string&> _song_changed;
};

}  // namespace varendali
