#pragma once
// FileOps: the system calls that Files makes to save a file, behind one seam.
// The game always uses the system's own (`FileOps::system()`); a test puts
// its own in with `Files::set_ops` to make any step fail or write short, and
// to see which steps ran in which order. Each call answers as the system
// call does: -1 (or a short count) with errno set.

#include <sys/types.h>

#include <cstddef>

namespace engine {

class FileOps {
public:
    virtual ~FileOps() = default;

    // Creates a new file for writing: never an existing one, never through a
    // symbolic link (O_CREAT | O_EXCL | O_NOFOLLOW).
    virtual int create_new(const char* path, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    // fsync: for a file and for a folder.
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    // Opens a folder so that it can be synced.
    virtual int open_folder(const char* path);

    static FileOps& system();
};

}  // namespace engine
