#pragma once
// Noise: a small repeatable white-noise source, so every run of the
// generator writes the same files.

#include <cstdint>

namespace soundgen {

class Noise {
public:
    explicit Noise(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
        if (_state == 0) _state = 1;
    }
    // Uniform in [-1, 1).
    double white() {
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        return static_cast<double>(_state >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    std::uint64_t _state;
};

}  // namespace soundgen
