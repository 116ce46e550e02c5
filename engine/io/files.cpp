#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view TAG = "files";

// Writes all of `contents`, retrying short writes and interruptions.
bool write_all(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here is not worth failing the
// save for, since the new contents are already in place.
void sync_folder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool fail(const std::filesystem::path& path, const char* step, int error) {
    log::warning(TAG, str_format("Could not save %s (%s: %s)", path.c_str(), step, std::strerror(error)));
    return false;
}

}  // namespace

std::optional<std::string> Files::read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One read into a buffer of the file's size: the cached pictures are
    // megabytes, and a growing stream copies them several times over.
    const auto size = std::filesystem::file_size(path, error);
    std::string contents(error ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    contents.resize(static_cast<std::size_t>(in.gcount()));
    // Whatever the file gained since its size was taken.
    char more[4096];
    while (in.read(more, sizeof more) || in.gcount() > 0) contents.append(more, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return contents;
}

bool Files::write_atomic(const std::filesystem::path& path, std::string_view contents) {
    if (!path.has_filename()) return fail(path, "path", ENOENT);
    std::filesystem::path temp = path;
    temp += std::string(TEMP_SUFFIX);
    // O_TRUNC: a temporary file left behind by an interrupted save is simply reused.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(path, "open", errno);
    if (!write_all(fd, contents)) {
        int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(path, "write", error);
    }
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(path, "fsync", error);
    }
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return fail(path, "close", error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return fail(path, "rename", error);
    }
    sync_folder(path.parent_path());
    return true;
}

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
