#include "engine/io/storage.h"

#include <SDL.h>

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

}  // namespace

std::filesystem::path Storage::dir() {
    const char* overridden = std::getenv(DATA_DIR_VARIABLE);
    std::filesystem::path folder = overridden && *overridden ? std::filesystem::path(overridden) : pref_folder();
    if (folder.empty()) return folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

std::filesystem::path Storage::file(std::string_view name) {
    std::filesystem::path folder = dir();
    if (folder.empty()) return {};
    return folder / std::filesystem::path(name);
}

}  // namespace engine
