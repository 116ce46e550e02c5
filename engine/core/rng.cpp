/*
 * Produces random numbers from four words of state. Seeding fills them from one 64-bit value, so
 * equal seeds replay equal sequences, and both the integer and the real draws come from
 * next_u64(), which advances the state.
 */
#include "engine/core/rng.h"

#include <cassert>
#include <chrono>
#include <random>

namespace engine {

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Rng::Rng() { randomize(); }

Rng::Rng(std::uint64_t seed_value) { seed(seed_value); }

void Rng::seed(std::uint64_t seed_value) {
    // Each call moves seed_value on, so the four words differ and cannot all be zero, a state the
    // generator would never leave.
    for (auto& word : _state) word = splitmix64(seed_value);
}

void Rng::randomize() {
    std::random_device device;
    auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    seed((static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now);
}

// xoshiro256**
std::uint64_t Rng::next_u64() {
    const std::uint64_t result = rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = rotl(_state[3], 45);
    return result;
}

std::int64_t Rng::randi_range(std::int64_t low, std::int64_t high) {
    if (high < low) std::swap(low, high);
    const auto span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    // Here span + 1 would wrap to 0 and the modulo below would divide by zero.
    if (span == UINT64_MAX) return static_cast<std::int64_t>(next_u64());
    const std::uint64_t range = span + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t draw;
    do {
        draw = next_u64();
    } while (draw >= limit);
    // For -3 to 2 the range is 6; a draw leaving 4 gives 1.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % range);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and below
// 1.
double Rng::randf() { return static_cast<double>(next_u64() >> 11) * 0x1.0p-53; }

double Rng::randf_range(double low, double high) { return low + (high - low) * randf(); }

Rng& Rng::shared() {
    static Rng instance;
    return instance;
}

}  // namespace engine
