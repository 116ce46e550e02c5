#pragma once
// Files: whole-file reads and crash-safe writes for the game's small stored
// files. A write goes to "<name>.tmp" beside the target, is flushed to disk
// and then renamed over the target, so a crash at any moment leaves either
// the old file or the new one, never half of one. Failures are values.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    Files() = delete;

    static constexpr std::string_view TEMP_SUFFIX = ".tmp";

    // The whole file, or nothing when it is missing, not a regular file or
    // cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
    // Replaces the file's contents atomically (temporary file, fsync,
    // rename). On failure the previous file is untouched, one warning naming
    // the file is logged and the result is false.
    static bool write_atomic(const std::filesystem::path& path, std::string_view contents);
    // Deletes a file; true when it is gone afterwards (also when it never was).
    static bool remove(const std::filesystem::path& path);
    // Whether anything exists at the path.
    static bool exists(const std::filesystem::path& path);
    // The names of the folder's entries, sorted; empty when it cannot be read.
    static std::vector<std::string> list(const std::filesystem::path& folder);
};

}  // namespace engine
