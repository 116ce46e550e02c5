#pragma once
// AudioClip: a short sound decoded whole, once, into one output buffer, for
// effects that play often. Players share a clip; it must outlive none of
// them because they hold it by shared_ptr.

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class AudioClip {
public:
    // Nothing when the file cannot be read or decoded. Without a sound
    // device the clip is still made (its length known) but holds no buffer.
    static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    double length() const { return _length; }
    // The output buffer, 0 when there is no device.
    unsigned buffer() const { return _buffer; }
    std::uint64_t generation() const { return _generation; }

private:
    AudioClip() = default;

    unsigned _buffer = 0;
    std::uint64_t _generation = 0;
    double _length = 0;
};

}  // namespace engine
