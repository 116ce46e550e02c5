#pragma once
// AudioDevice: the game's one sound output, opened on first use. When no
// output can be opened (a machine without a sound card), or the output is
// the sound library's null driver (ALSOFT_DRIVERS=null, as in the tests),
// the game runs silently after one warning in the log; it never fails.
//
// It is an explicit engine singleton. `shutdown` closes it (at exit, or in a
// test that must flush a recording backend); the next `shared` opens it
// again. Sound objects remember the opening they were made in (`generation`)
// and leave the output alone once it has been closed under them.

#include <AL/alc.h>

#include <cstdint>
#include <memory>

namespace engine {

class AudioDevice {
public:
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice& shared();
    static void shutdown();
    // The generation of the open device, 0 while none is open. Unlike
    // `shared` this never opens one, so destructors may ask.
    static std::uint64_t open_generation();

    // Whether sound can be heard: a device and its context are open.
    bool available() const { return _context != nullptr; }
    // Counts the openings of the device; sound objects compare theirs.
    std::uint64_t generation() const { return _generation; }

private:
    explicit AudioDevice(std::uint64_t generation);
    static void warn_silent(const char* why);

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::uint64_t _generation = 0;
};

}  // namespace engine
