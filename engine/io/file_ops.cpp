/*
 * Passes each call straight to its POSIX function, so retries, short writes and errno are the
 * caller's to handle.
 */
#include "engine/io/file_ops.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace engine {

int FileOps::create_new(const char* path, mode_t mode) {
    // O_CLOEXEC keeps the descriptor out of programs started by exec; the umask can still clear
    // bits of `mode`.
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

ssize_t FileOps::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileOps::sync(int fd) { return ::fsync(fd); }

int FileOps::close(int fd) { return ::close(fd); }

int FileOps::rename(const char* from, const char* to) { return ::rename(from, to); }

int FileOps::unlink(const char* path) { return ::unlink(path); }

int FileOps::open_folder(const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

FileOps& FileOps::system() {
    static FileOps ops;
    return ops;
}

}  // namespace engine
