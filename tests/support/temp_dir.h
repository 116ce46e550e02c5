#pragma once
// A fresh folder under the system's temporary directory, removed with its
// contents when the object goes. Tests point VARENDALI_DATA_DIR at one.

#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string file(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

// Sets VARENDALI_DATA_DIR to a fresh folder for the life of the object and
// restores the previous value afterwards.
class ScopedDataDir {
public:
    ScopedDataDir();
    ~ScopedDataDir();
    const TempDir& dir() const { return _dir; }
    std::string file(const std::string& name) const { return _dir.file(name); }

private:
    TempDir _dir;
    std::string _previous;
    bool _had_previous = false;
};

}  // namespace testing_support
