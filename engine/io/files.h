#pragma once
// Files: whole-file reads and crash-safe writes for the game's small stored
// files. A write goes to a fresh temporary file beside the target
// ("<name>.tmp-" and a random part, created exclusively and never through a
// link), is synced to disk and then renamed over the target, and the folder
// is synced after the rename; a crash at any moment leaves either the old
// file or the new one, never half of one, and the next save clears away the
// temporary files a crash left. Failures are values.
//
// The system calls go through FileOps, so that a test can make any step
// fail (`set_ops`); the game never swaps them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileOps;

// Who may read a stored file: everyone the system allows (0644), or its
// owner alone (0600: the sign-in file).
enum class FileAccess { NORMAL, OWNER_ONLY };

class Files {
public:
    Files() = delete;

    static constexpr std::string_view TEMP_SUFFIX = ".tmp";
    static constexpr std::string_view BAD_SUFFIX = ".bad";

    // The whole file, or nothing when it is missing, not a regular file or
    // cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
    // Replaces the file's contents atomically (temporary file, fsync,
    // rename, folder fsync). On failure the previous file is untouched, one
    // warning naming the file is logged and the result is false.
    static bool write_atomic(const std::filesystem::path& path, std::string_view contents,
                             FileAccess access = FileAccess::NORMAL);
    // Renames an unreadable file to the first free "<name>.bad" (then
    // ".bad2", ".bad3", ...) beside it, so that nothing written later
    // replaces it. The new path, or nothing when it could not be moved.
    static std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path);
    // Deletes a file; true when it is gone afterwards (also when it never was).
    static bool remove(const std::filesystem::path& path);
    // Whether anything exists at the path.
    static bool exists(const std::filesystem::path& path);
    // The names of the folder's entries, sorted; empty when it cannot be read.
    static std::vector<std::string> list(const std::filesystem::path& folder);

    // Tests only: the system calls to use from now on (not owned; nullptr
    // puts the system's back).
    static void set_ops(FileOps* ops);
};

}  // namespace engine
