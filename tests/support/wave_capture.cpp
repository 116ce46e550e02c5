/*
 * Sets OpenAL Soft up to record into a WAV file and reads that file back as samples. The
 * constructor runs in the parent and again in the playing process, and an environment variable
 * leads both to one folder. The playing process ends through finish_and_exit, and after that the
 * parent calls samples.
 */
#include "support/wave_capture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/audio_device.h"

namespace testing_support {

WaveCapture::WaveCapture() {
    // A set variable means a parent has already made the folder, so this process uses it without
    // owning it.
    if (const char* inherited = std::getenv(FOLDER_VARIABLE)) {
        _folder = inherited;
    } else {
        _dir.emplace();
        _folder = _dir->path();
        _folder_env.emplace(FOLDER_VARIABLE, _folder.string());
    }
    _wave = _folder / "out.wav";
    const std::filesystem::path config = _folder / "alsoft.conf";
    std::ofstream out(config);
    out << "[general]\n"
        << "drivers = wave\n"
        << "channels = mono\n"
        << "sample-type = int16\n"
        << "frequency = " << RATE << "\n"
        << "[wave]\n"
        << "file = " << _wave.string() << "\n";
    // Puts the settings on disk before ALSOFT_CONF points at them.
    out.close();
    _config.emplace("ALSOFT_CONF", config.string());
    // The test environment names the silent driver; this one wins over the file.
    _driver.emplace("ALSOFT_DRIVERS", "wave");
}

void WaveCapture::finish_and_exit(int code) {
    // Must come first, because _Exit runs no destructors or exit handlers that could close the
    // device later.
    engine::AudioDevice::shutdown();
    // Straight out: the parent judges the file, and nothing else of this
    // process should run.
    std::_Exit(code);
}

std::optional<std::vector<short>> WaveCapture::samples() const {
    std::ifstream in(_wave, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto u16 = [&](std::size_t at) {
        std::uint16_t v = 0;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    bool pcm16_mono = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        std::size_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            const std::uint16_t format = u16(body);  // plain PCM, or the extensible form of it
            // Offsets 2 and 14 of the format chunk hold the channel count and the bits per sample.
            // The rate is not checked.
            pcm16_mono = (format == 1 || format == 0xFFFE) && u16(body + 2) == 1 && u16(body + 14) == 16;
        } else if (id == "data") {
            if (!pcm16_mono) return std::nullopt;
            // A recording cut short may not have its sizes filled in.
            size = std::min(size, bytes.size() - body);
            // A size of 0 takes the rest of the file: 44100 bytes left give 22050 samples, one
            // second at RATE.
            if (size == 0) size = bytes.size() - body;
            std::vector<short> samples(size / 2);
            std::memcpy(samples.data(), bytes.data() + body, samples.size() * 2);
            return samples;
        }
        // RIFF chunks are padded to an even length, so a body of 5 bytes is stepped over as 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace testing_support
