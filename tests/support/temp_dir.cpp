/*
 * Makes uniquely named folders and points an environment variable at one. ScopedDataDir builds its
 * folder before setting the variable and puts the old value back before the folder is removed.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <random>

namespace testing_support {

TempDir::TempDir() {
    std::random_device device;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("varendali-test-" + std::to_string(device()) + std::to_string(device()));
        std::error_code error;
        // False for a name already taken, so a collision draws two new numbers.
        if (std::filesystem::create_directory(candidate, error)) {
            _path = candidate;
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

ScopedDataDir::ScopedDataDir() {
    if (const char* previous = std::getenv("VARENDALI_DATA_DIR")) {
        // Copied, because setenv may invalidate getenv's pointer.
        _previous = previous;
        _had_previous = true;
    }
    setenv("VARENDALI_DATA_DIR", _dir.path().c_str(), 1);
}

ScopedDataDir::~ScopedDataDir() {
    if (_had_previous)
        setenv("VARENDALI_DATA_DIR", _previous.c_str(), 1);
    else
        unsetenv("VARENDALI_DATA_DIR");
}

}  // namespace testing_support
