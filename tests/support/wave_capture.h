#pragma once
// WaveCapture sends the sound output into a WAV file instead of a speaker,
// so a test can check what was actually played.
//
// The sound library reads its settings once per process, so the playing
// must happen in a fresh one: make the capture, then play inside a death
// test in the thread-safe style (EXPECT_EXIT), which starts the test program
// anew; the capture made again there finds the parent's folder through the
// environment and writes to the same file. The playing side ends with
// `finish_and_exit`; the parent then reads the file back with `samples`.

#include <filesystem>
#include <optional>
#include <vector>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace testing_support {

class WaveCapture {
public:
    static constexpr int RATE = 22050;
    static constexpr const char* FOLDER_VARIABLE = "VARENDALI_TEST_WAVE_DIR";

    WaveCapture();

    // A folder for the test's own files, the same in both processes.
    const std::filesystem::path& folder() const { return _folder; }
    const std::filesystem::path& file() const { return _wave; }
    // The mono 16-bit samples written, or nothing when no file was written.
    std::optional<std::vector<short>> samples() const;

    // In the playing process: closes the sound device, so the file is
    // complete, and leaves with the code.
    [[noreturn]] static void finish_and_exit(int code);

private:
    std::optional<TempDir> _dir;  // only in the process that made it first
    std::filesystem::path _folder;
    std::filesystem::path _wave;
    std::optional<ScopedEnv> _folder_env;
    std::optional<ScopedEnv> _config;
    std::optional<ScopedEnv> _driver;
};

}  // namespace testing_support
