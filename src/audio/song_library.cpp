/*
 * Lists the playable songs of one folder and turns file names into readable titles. `list` reads
 * the folder anew on each call, reduces the names to song paths, drops duplicates and paths that
 * do not exist, and sorts by title; `starting_song` picks from that list. No state is kept between
 * calls.
 */
#include "audio/song_library.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/io/resources.h"

namespace varendali {

namespace {
constexpr std::string_view IMPORT_SUFFIX = ".import";

// Plain ASCII ranges: the bytes of a UTF-8 letter such as é match none of them and pass through
// the case changes untouched, whatever the locale.
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_letter(char c) { return is_upper(c) || is_lower(c); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a new word starts at `c`, given the character before it in the
// same word and the one after it (0 at the end).
bool starts_word(char before, char c, char after) {
    if (is_lower(before) && is_upper(c)) return true;                      // camelCase
    if (is_letter(before) && is_digit(c)) return true;                     // track2
    // The check on `after` keeps "3D" in one piece while "2Fast" splits.
    if (is_digit(before) && is_letter(c) && is_lower(after)) return true;  // 2Fast, 4ever
    if (is_upper(before) && is_upper(c) && is_lower(after)) return true;   // HTTPServer
    return false;
}

std::string extension_lower(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string ext(name.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), to_lower);
    return ext;
}

// The names of the folder's files (not sub-folders), in name order so the
// result does not depend on the order the system lists them in.
std::vector<std::string> file_names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::filesystem::directory_iterator it(folder, error);
    if (error) return names;
    for (const auto& entry : it) {
        std::error_code kind_error;
        if (entry.is_directory(kind_error)) continue;
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

std::vector<SongLibrary::Song> SongLibrary::list() {
    std::vector<Song> songs;
    std::set<std::string> taken;
    for (std::string name : file_names(engine::Resources::locate(SONG_DIR))) {
        // An exported build lists "x.ogg.import" for the song "x.ogg".
        if (name.ends_with(IMPORT_SUFFIX)) name.resize(name.size() - IMPORT_SUFFIX.size());
        if (extension_lower(name) != "ogg") continue;
        std::string path = std::string(SONG_DIR) + name;
        // A folder holding both x.ogg and x.ogg.import yields the same path twice; only the first
        // is kept.
        if (taken.count(path) || !engine::Resources::exists(path)) continue;
        taken.insert(path);
        songs.push_back({path, title_for(path)});
    }
    // Equal titles, such as those of a-b.ogg and a_b.ogg, keep their file name order.
    std::stable_sort(songs.begin(), songs.end(), [](const Song& a, const Song& b) { return a.title < b.title; });
    return songs;
}

std::string SongLibrary::title_for(std::string_view path) {
    std::string_view name = path;
    // The folder is cut off first, so a dot in a folder name cannot be taken for the start of the
    // extension.
    if (auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);

    // For example, night_train-2Fast.ogg gives the words night, train, 2 and Fast, and the title
    // "Night Train 2 Fast".
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i] == '-' || name[i] == '_' ? ' ' : name[i];
        if (c == ' ') {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is cleared before reuse.
            word.clear();
            continue;
        }
        const char after = i + 1 < name.size() ? name[i + 1] : '\0';
        if (!word.empty() && starts_word(word.back(), c, after)) {
            words.push_back(std::move(word));
            word.clear();
        }
        word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));

    std::string title;
    for (std::string& w : words) {
        std::transform(w.begin(), w.end(), w.begin(), to_lower);
        // Empty words are never stored above, so `w[0]` exists; a leading digit stays as it is.
        w[0] = to_upper(w[0]);
        if (!title.empty()) title += ' ';
        title += w;
    }
    return title;
}

std::string SongLibrary::starting_song(std::string_view saved_path) {
    const std::vector<Song> songs = list();
    for (const Song& song : songs)
        if (song.path == saved_path) return song.path;
    // Reached when the saved path matches no listed song, for instance because its file is gone.
    for (const Song& song : songs)
        if (song.path == DEFAULT_SONG) return song.path;
    return songs.empty() ? std::string() : songs.front().path;
}

}  // namespace varendali
