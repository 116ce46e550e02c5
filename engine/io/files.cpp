#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/file_ops.h"

namespace engine {

namespace {

constexpr std::string_view TAG = "files";
// Names tried for the temporary file before giving up; one is taken only
// by a save that crashed, or by something planted there.
constexpr int TEMP_NAME_TRIES = 16;

FileOps*& installed_ops() {
    static FileOps* ops = nullptr;
    return ops;
}

FileOps& ops() {
    FileOps* installed = installed_ops();
    return installed ? *installed : FileOps::system();
}

mode_t mode_for(FileAccess access) { return access == FileAccess::OWNER_ONLY ? 0600 : 0644; }

// "<name>.tmp-" and eight hexadecimal digits, beside the target.
std::filesystem::path temp_name_for(const std::filesystem::path& path) {
    static std::mt19937 draw{std::random_device{}()};
    std::filesystem::path temp = path;
    temp += str_format("%s-%08x", std::string(Files::TEMP_SUFFIX).c_str(), static_cast<unsigned>(draw()));
    return temp;
}

// Writes all of `contents`, going on after short writes and interruptions.
bool write_all(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ops().write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool fail(const std::filesystem::path& path, const char* step, int error) {
    log::warning(TAG, str_format("Could not save %s (%s: %s)", path.c_str(), step, std::strerror(error)));
    return false;
}

// A fresh temporary file that nothing else can have opened or linked.
int create_temp(const std::filesystem::path& path, FileAccess access, std::filesystem::path& temp) {
    for (int attempt = 0; attempt < TEMP_NAME_TRIES; ++attempt) {
        temp = temp_name_for(path);
        int fd = ops().create_new(temp.c_str(), mode_for(access));
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the rename itself durable. The new contents are in place whatever
// happens here, so a folder that cannot be synced is reported, not failed.
void sync_folder(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    int fd = ops().open_folder(folder.empty() ? "." : folder.c_str());
    int error = fd < 0 ? errno : 0;
    if (fd >= 0 && ops().sync(fd) != 0) error = errno;
    if (fd >= 0) ops().close(fd);
    // Some file systems cannot sync a folder at all; they say EINVAL.
    if (error != 0 && error != EINVAL)
        log::warning(
            TAG, str_format("Saved %s, but its folder could not be synced (%s)", path.c_str(), std::strerror(error)));
}

// Temporary files of this target that a crashed save left behind ("<name>.tmp"
// from older versions, "<name>.tmp-" and eight hexadecimal digits now).
// Unlinking never follows a link, so a planted one only loses itself.
void remove_stray_temps(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(Files::TEMP_SUFFIX);
    for (const std::string& name : Files::list(path.parent_path().empty() ? "." : path.parent_path())) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const bool ours = rest.empty() || (rest.size() == 9 && rest[0] == '-' &&
                                           rest.substr(1).find_first_not_of("0123456789abcdef") == std::string::npos);
        if (ours) ops().unlink((path.parent_path() / name).c_str());
    }
}

}  // namespace

std::optional<std::string> Files::read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

bool Files::write_atomic(const std::filesystem::path& path, std::string_view contents, FileAccess access) {
    if (!path.has_filename()) return fail(path, "path", ENOENT);
    std::filesystem::path temp;
    int fd = create_temp(path, access, temp);
    if (fd < 0) return fail(path, "open", errno);
    const char* step = nullptr;
    if (!write_all(fd, contents))
        step = "write";
    else if (ops().sync(fd) != 0)
        step = "fsync";
    int error = step ? errno : 0;
    if (ops().close(fd) != 0 && !step) {
        step = "close";
        error = errno;
    }
    if (!step && ops().rename(temp.c_str(), path.c_str()) != 0) {
        step = "rename";
        error = errno;
    }
    if (step) {
        ops().unlink(temp.c_str());
        return fail(path, step, error);
    }
    sync_folder(path);
    remove_stray_temps(path);
    return true;
}

std::optional<std::filesystem::path> Files::move_aside(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    target += std::string(BAD_SUFFIX);
    for (int n = 2; exists(target); ++n) {
        target = path;
        target += std::string(BAD_SUFFIX) + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) return std::nullopt;
    return target;
}

void Files::set_ops(FileOps* ops) { installed_ops() = ops; }

bool Files::remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !exists(path);
}

bool Files::exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::vector<std::string> Files::list(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return names;
    for (auto end = std::filesystem::directory_iterator(); it != end; it.increment(error)) {
        if (error) break;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
