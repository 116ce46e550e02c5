#pragma once
// Storage locates the app's private per-user folder, where every stored file
// of the game lives (settings, tutorial progress, profiles). It is SDL's
// per-user pref folder, or VARENDALI_DATA_DIR when that is set (tests always
// set it to a fresh folder). The folder is created when missing, private to
// its user (0700, whatever the umask allows beyond that); when it
// cannot be created or written the game still runs and each failed save
// logs its own warning.

#include <filesystem>
#include <string_view>

namespace engine {

class Storage {
public:
    Storage() = delete;

    static constexpr const char* DATA_DIR_VARIABLE = "VARENDALI_DATA_DIR";

    // The storage folder, read afresh each call so tests can move it; empty
    // when the system has no per-user folder for us (no home folder).
    static std::filesystem::path dir();
    // The stored file of that name, or an empty path when there is no
    // storage folder (reads then find nothing and writes fail). Names are
    // ours ("settings.cfg", "profile_3.cfg"), never taken from outside input.
    static std::filesystem::path file(std::string_view name);
};

}  // namespace engine
