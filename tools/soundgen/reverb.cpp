/*
 * Turns a dry signal into a room's answer, one sample at a time. The combs run side by side on the
 * same input and their sum passes through the all-passes in turn. The delay lines carry state
 * between calls, so samples must arrive in order.
 */
#include "reverb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {
// Mutually prime lengths at 44.1 kHz, scaled to the rate in use.
constexpr std::array<int, 8> COMB_LENGTHS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALLPASS_LENGTHS = {556, 441, 341, 225};
}  // namespace

// Feedback stays within 0.70 to 0.98, below 1 so the combs die away; room 0.5 gives 0.84.
Reverb::Reverb(int rate, double room, double damping)
    : _feedback(0.70 + 0.28 * std::clamp(room, 0.0, 1.0)), _damping(std::clamp(damping, 0.0, 0.95)) {
    const double scale = rate / 44100.0;
    // The minimum of 8 keeps each line non-empty for the modulo in step.
    for (int length : COMB_LENGTHS)
        _combs.push_back({std::vector<double>(static_cast<std::size_t>(std::max(8.0, length * scale)), 0.0)});
    for (int length : ALLPASS_LENGTHS)
        _allpasses.push_back({std::vector<double>(static_cast<std::size_t>(std::max(8.0, length * scale)), 0.0)});
}

double Reverb::step(double x) {
    const double input = x * 0.015;
    double sum = 0.0;
    for (Comb& comb : _combs) {
        double out = comb.line[comb.at];
        // A one-pole low-pass inside the loop: higher damping dulls each repeat more.
        comb.store = out * (1.0 - _damping) + comb.store * _damping;
        comb.line[comb.at] = input + comb.store * _feedback;
        comb.at = (comb.at + 1) % comb.line.size();
        sum += out;
    }
    for (AllPass& pass : _allpasses) {
        double delayed = pass.line[pass.at];
        double out = delayed - sum;
        pass.line[pass.at] = sum + delayed * 0.5;
        pass.at = (pass.at + 1) % pass.line.size();
        sum = out;
    }
    return sum;
}

void Reverb::apply(std::vector<float>& buffer, int rate, double wet, double room, double damping) {
    if (wet <= 0) return;
    // Long enough for the tail to fall below hearing.
    const double tail_seconds = 0.4 + 2.2 * room;
    // Taken before the resize, so the tail is fed silence; room 0.5 adds 1.5 seconds.
    const std::size_t dry = buffer.size();
    buffer.resize(dry + static_cast<std::size_t>(tail_seconds * rate), 0.0f);
    Reverb reverb(rate, room, damping);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        double x = i < dry ? buffer[i] : 0.0;
        buffer[i] = static_cast<float>(buffer[i] + wet * reverb.step(x));
    }
}

}  // namespace soundgen
