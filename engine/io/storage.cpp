#include "engine/io/storage.h"

#include <SDL.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace engine {

namespace {

// SDL's pref folder does not move during a run, and asking SDL creates it.
const std::filesystem::path& pref_folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path result;
        if (char* pref = SDL_GetPrefPath("", "varendali")) {
            result = pref;
            SDL_free(pref);
        }
        return result;
    }();
    return folder;
}

// Makes every missing folder of the path, each readable by its user alone
// (the saves and the sign-in live there); folders already there are left as
// they are.
void make_private_folders(const std::filesystem::path& folder) {
    std::filesystem::path at;
    for (const auto& part : folder) {
        at /= part;
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

}  // namespace

std::filesystem::path Storage::dir() {
    const char* overridden = std::getenv(DATA_DIR_VARIABLE);
    std::filesystem::path folder = overridden && *overridden ? std::filesystem::path(overridden) : pref_folder();
    if (folder.empty()) return folder;
    make_private_folders(folder);
    return folder;
}

std::filesystem::path Storage::file(std::string_view name) {
    std::filesystem::path folder = dir();
    if (folder.empty()) return {};
    return folder / std::filesystem::path(name);
}

}  // namespace engine
