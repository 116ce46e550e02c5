/*
 * Pins how songs are found, titled and picked at the start, by writing small files into a
 * temporary assets folder and pointing VARENDALI_ASSETS_DIR at it. Titles come from the file name
 * alone, so those cases need no folder. Listing and the starting song depend on what the folder
 * holds at the time of the call, so the folder has to be filled first. The last test sets up no
 * folder and measures the songs that come with the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "audio/song_library.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/io/resources.h"
#include "support/ogg_tone.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using varendali::SongLibrary;
using Song = SongLibrary::Song;

// A song folder of our own, with the given file names.
struct SongFolder {
    // Declared before env and songs, which are both built from its path. Members are destroyed in
    // reverse order, so the directory is still there when env goes.
    testing_support::TempDir assets;
    testing_support::ScopedEnv env{"VARENDALI_ASSETS_DIR", assets.path().string()};
    std::filesystem::path songs = assets.path() / "audio" / "songs";

    explicit SongFolder(std::initializer_list<const char*> files) {
        std::filesystem::create_directories(songs);
        // Four bytes are enough for a song here, because listing goes by name and not by content.
        // Each stream is a temporary that closes at the end of its statement, so the file is
        // complete before anything lists it.
        for (const char* name : files) std::ofstream(songs / name) << "OggS";
    }
};

TEST(SongLibrary, TitlesAreTheFileNameInTitleCase) {
    struct Case {
        const char* path;
        const char* title;
    };
    // The last capital of a run starts the next word, so HTTPServer gives Http Server. Only the
    // final extension is cut, which leaves A.b from a.b.ogg.
    for (Case c : {
             Case{"assets/audio/songs/worldmap.ogg", "Worldmap"},
             Case{"assets/audio/songs/harbor_dance.ogg", "Harbor Dance"},
             Case{"assets/audio/songs/spirit-forest.ogg", "Spirit Forest"},
             Case{"camelCaseSong.ogg", "Camel Case Song"},
             Case{"HTTPServer.ogg", "Http Server"},
             Case{"ABC.ogg", "Abc"},
             Case{"track2.ogg", "Track 2"},
             Case{"2Fast.ogg", "2 Fast"},
             Case{"4ever.ogg", "4 Ever"},
             Case{"x2y.ogg", "X 2y"},
             Case{"MP3Player.ogg", "Mp 3 Player"},
             Case{"__odd--name__.ogg", "Odd Name"},
             Case{"SHOUTING_song.ogg", "Shouting Song"},
             Case{"a.b.ogg", "A.b"},
             Case{"noextension", "Noextension"},
         })
        EXPECT_EQ(SongLibrary::title_for(c.path), c.title) << c.path;
}

TEST(SongLibrary, AnImportEntryStandsForTheSongBesideIt) {
    SongFolder folder{"b.ogg", "a.ogg.import", "a.ogg"};
    EXPECT_EQ(SongLibrary::list(),
              (std::vector<Song>{{"assets/audio/songs/a.ogg", "A"}, {"assets/audio/songs/b.ogg", "B"}}));
}

TEST(SongLibrary, ListsOnlyOggFilesThatExistSortedByTitle) {
    // The import entry for c has no c.ogg beside it and is dropped. Dawn.OGG stays, since the
    // extension matches in either case. X Y comes before Xa because a space sorts before a letter.
    SongFolder folder{"night.ogg", "Dawn.OGG", "c.ogg.import", "notes.txt", "e.mp3", "2nd.ogg", "x_y.ogg", "xa.ogg"};
    // Has the right extension but is a directory, so the name alone must not be enough to list it.
    std::filesystem::create_directories(folder.songs / "sub.ogg");
    std::vector<std::string> titles;
    for (const Song& song : SongLibrary::list()) titles.push_back(song.title);
    // Plain character order: digits, then upper case, then lower case.
    EXPECT_EQ(titles, (std::vector<std::string>{"2 Nd", "Dawn", "Night", "X Y", "Xa"}));
}

TEST(SongLibrary, NamesThatDifferOnlyByDashOrUnderscoreShareATitle) {
    SongFolder folder{"sea-song.ogg", "sea_song.ogg"};
    std::vector<Song> songs = SongLibrary::list();
    ASSERT_EQ(songs.size(), 2u);
    EXPECT_EQ(songs[0].title, "Sea Song");
    EXPECT_EQ(songs[1].title, "Sea Song");
    // Equal titles leave the order of the two songs open, so the paths are compared as a set.
    EXPECT_EQ((std::set<std::string>{songs[0].path, songs[1].path}),
              (std::set<std::string>{"assets/audio/songs/sea-song.ogg", "assets/audio/songs/sea_song.ogg"}));
}

TEST(SongLibrary, AFolderThatCannotBeReadListsNothing) {
    // Has no audio/songs below it. SongFolder would create that folder, so this test sets the
    // variable itself.
    testing_support::TempDir assets;
    testing_support::ScopedEnv env("VARENDALI_ASSETS_DIR", assets.path().string());
    EXPECT_TRUE(SongLibrary::list().empty());
    EXPECT_EQ(SongLibrary::starting_song("assets/audio/songs/worldmap.ogg"), "");
}

TEST(SongLibrary, TheStartingSongIsTheSavedOneElseTheDefaultElseTheFirst) {
    struct Case {
        std::initializer_list<const char*> files;
        const char* saved;
        const char* starts;
    };
    // With neither the saved nor the default song present, harbor starts because its title sorts
    // before zulu's. An import entry alone leaves nothing to start.
    for (const Case& c : {
             Case{{"worldmap.ogg", "harbor.ogg"}, "assets/audio/songs/harbor.ogg", "assets/audio/songs/harbor.ogg"},
             Case{{"worldmap.ogg", "harbor.ogg"}, "assets/audio/songs/gone.ogg", "assets/audio/songs/worldmap.ogg"},
             Case{{"worldmap.ogg", "harbor.ogg"}, "", "assets/audio/songs/worldmap.ogg"},
             Case{{"zulu.ogg", "harbor.ogg"}, "assets/audio/songs/gone.ogg", "assets/audio/songs/harbor.ogg"},
             Case{{"harbor.ogg.import"}, "assets/audio/songs/harbor.ogg", ""},
         }) {
        SongFolder folder(c.files);
        EXPECT_EQ(SongLibrary::starting_song(c.saved), c.starts) << c.saved;
    }
}

TEST(SongLibrary, TheGameShipsTheDefaultSongAndMoreEachALoopOfAMinuteOrTwo) {
    const std::vector<Song> songs = SongLibrary::list();
    ASSERT_GE(songs.size(), 3u);
    EXPECT_EQ(SongLibrary::starting_song(""), SongLibrary::DEFAULT_SONG);
    for (const Song& song : songs) {
        const auto file = engine::Resources::locate(song.path);
        // Listed paths begin with assets/ whichever folder is in use, so locate has to turn them
        // into real files first.
        EXPECT_LT(std::filesystem::file_size(file), 1024u * 1024u) << song.path;
        auto decoder = engine::VorbisDecoder::open(file);
        ASSERT_TRUE(decoder) << song.path;
        EXPECT_GE(decoder->length(), 60.0) << song.path;
        EXPECT_LE(decoder->length(), 120.0) << song.path;
    }
    EXPECT_NE(std::find(songs.begin(), songs.end(), Song{std::string(SongLibrary::DEFAULT_SONG), "Worldmap"}),
              songs.end());
}

}  // namespace
