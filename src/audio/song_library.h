#pragma once
// SongLibrary lists the songs found in the app's song folder, gives each a
// display title made from its file name, and picks the song to start with.
// Nothing is cached: the folder is read at every call.

#include <string>
#include <string_view>
#include <vector>

namespace varendali {

class SongLibrary {
public:
    SongLibrary() = delete;

    static constexpr std::string_view SONG_DIR = "assets/audio/songs/";
    static constexpr std::string_view DEFAULT_SONG = "assets/audio/songs/worldmap.ogg";

    // A song as the board HUD's song list shows it. `path` is also what the
    // settings file keeps as the chosen song.
    struct Song {
        std::string path;
        std::string title;
        bool operator==(const Song&) const = default;
    };

    // The songs of the folder, sorted by title (plain character order, so
    // upper case before lower case). Empty when the folder cannot be read.
    static std::vector<Song> list();
    // "assets/audio/songs/island-breeze_2.ogg" -> "Island Breeze 2".
    static std::string title_for(std::string_view path);
    // The saved path when it is a listed song, else the default song when
    // listed, else the first song, else "".
    static std::string starting_song(std::string_view saved_path);
};

}  // namespace varendali
