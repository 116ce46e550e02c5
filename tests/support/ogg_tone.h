#pragma once
// Writes small Ogg Vorbis files for sound tests: a sine tone of a given
// length, so a test knows exactly what should come out of the speakers.

#include <filesystem>

namespace testing_support {

class OggTone {
public:
    OggTone() = delete;

    // A mono tone at `rate` Hz; false when the file cannot be written.
    static bool write(const std::filesystem::path& file, double seconds, double frequency = 441.0, int rate = 22050,
                      float amplitude = 0.5f);
};

}  // namespace testing_support
