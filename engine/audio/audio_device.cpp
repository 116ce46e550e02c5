#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
struct DeviceSlot {
    std::unique_ptr<AudioDevice> device;
    std::uint64_t openings = 0;
    bool warned = false;
};

DeviceSlot& slot() {
    static DeviceSlot instance;
    return instance;
}

bool null_output_chosen() {
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    if (!drivers) return false;
    std::string list;
    for (const char* c = drivers; *c; ++c)
        if (*c != ' ' && *c != ',') list += *c;
    return list == "null";
}
}  // namespace

AudioDevice::AudioDevice(std::uint64_t generation) : _generation(generation) {
    _device = alcOpenDevice(nullptr);
    if (_device) {
        _context = alcCreateContext(_device, nullptr);
        if (_context && alcMakeContextCurrent(_context) != ALC_TRUE) {
            alcDestroyContext(_context);
            _context = nullptr;
        }
    }
    if (!_context) {
        if (_device) alcCloseDevice(_device);
        _device = nullptr;
        warn_silent("no sound device could be opened");
        return;
    }
    // The library's null output, asked for by ALSOFT_DRIVERS=null (as in the
    // tests): everything works and nothing is heard.
    if (null_output_chosen()) warn_silent("the sound output is the null driver");
    // Sounds are not placed in space: every source plays straight to the output.
    alDistanceModel(AL_NONE);
}

// Silence is a supported way to run; say so once, not at every opening.
void AudioDevice::warn_silent(const char* why) {
    if (slot().warned) return;
    slot().warned = true;
    log::warning("Audio", std::string(why) + "; the game runs without sound");
}

AudioDevice::~AudioDevice() {
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

AudioDevice& AudioDevice::shared() {
    DeviceSlot& s = slot();
    if (!s.device) s.device.reset(new AudioDevice(++s.openings));
    return *s.device;
}

void AudioDevice::shutdown() { slot().device.reset(); }

std::uint64_t AudioDevice::open_generation() {
    const DeviceSlot& s = slot();
    return s.device && s.device->available() ? s.device->generation() : 0;
}

}  // namespace engine
