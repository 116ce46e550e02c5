#pragma once
// OggWriter encodes mono float samples as an Ogg Vorbis file, and reads one
// back for measuring what the game will actually play.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

class OggWriter {
public:
    // `quality` is Vorbis's -0.1..1 scale. The stream serial comes from
    // `serial`, so the same input always gives the same bytes.
    static bool write(const std::string& path, const std::vector<float>& samples, int rate, float quality,
                      std::uint32_t serial);
    // Decodes a file back to floats (mono or the first channel); empty on failure.
    static std::vector<float> read(const std::string& path, int& rate);
};

}  // namespace soundgen
