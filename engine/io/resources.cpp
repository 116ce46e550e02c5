/*
 * Turns a content path into a disk path by swapping its prefix for the root folder, which comes
 * from the environment or else from SDL, asked once.
 */
#include "engine/io/resources.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

namespace {
std::filesystem::path executable_folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path result;
        if (char* base = SDL_GetBasePath()) {
            result = base;
            SDL_free(base);
        }
        // Empty when SDL gives no path; root() is then the relative "assets".
        return result;
    }();
    return folder;
}
}  // namespace

std::filesystem::path Resources::root() {
    const char* overridden = std::getenv("VARENDALI_ASSETS_DIR");
    if (overridden && *overridden) return overridden;
    return executable_folder() / "assets";
}

std::filesystem::path Resources::locate(std::string_view content_path) {
    if (content_path.substr(0, PREFIX.size()) != PREFIX) return std::filesystem::path(content_path);
    // "assets/audio/a.ogg" leaves "audio/a.ogg", which is joined to the root.
    content_path.remove_prefix(PREFIX.size());
    return root() / std::filesystem::path(content_path);
}

bool Resources::exists(std::string_view content_path) {
    std::error_code error;
    return std::filesystem::is_regular_file(locate(content_path), error);
}

}  // namespace engine
