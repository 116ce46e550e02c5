#pragma once
// Resources maps the game's content paths ("assets/audio/songs/a.ogg") to
// files on disk: under VARENDALI_ASSETS_DIR when it is set, else under the
// "assets" folder beside the executable. A path that does not start with
// "assets/" is taken as a plain file path.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    Resources() = delete;

    static constexpr std::string_view PREFIX = "assets/";

    // The folder that content paths are relative to (read afresh each call,
    // so tests can point it elsewhere).
    static std::filesystem::path root();
    // The file a content path stands for.
    static std::filesystem::path locate(std::string_view content_path);
    // Whether the content path names an existing regular file.
    static bool exists(std::string_view content_path);
};

}  // namespace engine
