#pragma once
// A FileOps for tests: every call goes to the system's and is written to a
// journal ("create", "write", "sync file", "close file", "rename",
// "open folder", "sync folder", "close folder", "unlink"); the chosen step
// fails instead, and writes may be cut short. It puts itself in place for
// its lifetime and the system's back afterwards.

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "engine/io/file_ops.h"
#include "engine/io/files.h"

namespace testing_support {

class FailingFileOps : public engine::FileOps {
public:
    FailingFileOps() { engine::Files::set_ops(this); }
    ~FailingFileOps() override { engine::Files::set_ops(nullptr); }
    FailingFileOps(const FailingFileOps&) = delete;
    FailingFileOps& operator=(const FailingFileOps&) = delete;

    // The journal entry whose call fails (with `error`); empty: none.
    std::string fail_at;
    int error = EIO;
    // When above 0, each write passes at most this many bytes.
    std::size_t short_writes = 0;
    // Fails the write after this many bytes have been written in all.
    std::size_t fail_after_bytes = static_cast<std::size_t>(-1);
    std::vector<std::string> journal;
    std::vector<std::string> created;

    int create_new(const char* path, mode_t mode) override {
        if (failing("create")) return -1;
        created.push_back(path);
        return system().create_new(path, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (failing("write")) return -1;
        if (_written >= fail_after_bytes) {
            errno = ENOSPC;
            return -1;
        }
        if (short_writes > 0 && size > short_writes) size = short_writes;
        ssize_t done = system().write(fd, data, size);
        if (done > 0) _written += static_cast<std::size_t>(done);
        return done;
    }
    int sync(int fd) override { return failing(kind(fd, "sync")) ? -1 : system().sync(fd); }
    int close(int fd) override {
        const std::string entry = kind(fd, "close");
        _folders.erase(fd);
        if (failing(entry)) {
            system().close(fd);
            return -1;
        }
        return system().close(fd);
    }
    int rename(const char* from, const char* to) override { return failing("rename") ? -1 : system().rename(from, to); }
    int unlink(const char* path) override { return failing("unlink") ? -1 : system().unlink(path); }
    int open_folder(const char* path) override {
        if (failing("open folder")) return -1;
        int fd = system().open_folder(path);
        if (fd >= 0) _folders.insert(fd);
        return fd;
    }

private:
    std::string kind(int fd, const char* what) const {
        return std::string(what) + (_folders.count(fd) ? " folder" : " file");
    }
    bool failing(const std::string& entry) {
        journal.push_back(entry);
        if (entry != fail_at) return false;
        errno = error;
        return true;
    }

    std::set<int> _folders;
    std::size_t _written = 0;
};

}  // namespace testing_support
