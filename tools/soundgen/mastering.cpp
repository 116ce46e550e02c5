/*
 * Measures and adjusts the level of mono sample buffers. The measurement leaves its input alone,
 * while the other steps rewrite the buffer in place, and trimming also changes its length.
 * Normalising alternates measuring, scaling and limiting until both loudness and peak fit. Low-end
 * filtering and tail trimming can shift the levels, so figures taken before them no longer
 * describe the buffer.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
// Second-order filter with coefficients already divided by a0. It remembers two inputs and two
// outputs, so each signal needs its own instance, fed in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the broadcast loudness weighting: a high shelf of about
// +4 dB above 1.7 kHz (the head) and a high-pass near 38 Hz.
std::vector<double> k_weighted(const std::vector<float>& samples, int rate) {
    const double fs = rate;
    double k = std::tan(M_PI * 1681.974450955533 / fs);
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double q = 0.7071752369554196;
    double a0 = 1.0 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    k = std::tan(M_PI * 38.13547087602444 / fs);
    q = 0.5003270373238773;
    a0 = 1.0 + k / q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset adds nothing to the loudness once
    // the filter settles.
    Biquad high{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    std::vector<double> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = high.step(shelf.step(samples[i]));
    return out;
}
}  // namespace

// The floor of -200 dB keeps silence finite, as the logarithm of zero would not be; 0.5 gives
// -6.02 dB.
double Mastering::to_db(double amplitude) { return amplitude > 1e-10 ? 20.0 * std::log10(amplitude) : -200.0; }

Levels Mastering::measure(const std::vector<float>& samples, int rate) {
    Levels levels;
    levels.seconds = static_cast<double>(samples.size()) / rate;
    if (samples.empty()) return levels;
    double peak = 0.0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    levels.peak_db = to_db(peak);

    // RMS over 10 ms blocks that are within 50 dB of the peak: the sound
    // itself, not the silence around it.
    const std::size_t block = static_cast<std::size_t>(rate / 100);
    double sum = 0.0;
    std::size_t counted = 0;
    for (std::size_t start = 0; start < samples.size(); start += block) {
        std::size_t end = std::min(samples.size(), start + block);
        double energy = 0.0;
        for (std::size_t i = start; i < end; ++i) energy += static_cast<double>(samples[i]) * samples[i];
        // The last block may be short, so it is averaged over its own length. With a peak of -6
        // dBFS, blocks below -56 dBFS are left out.
        if (to_db(std::sqrt(energy / static_cast<double>(end - start))) < levels.peak_db - 50.0) continue;
        sum += energy;
        counted += end - start;
    }
    if (counted > 0) levels.rms_db = to_db(std::sqrt(sum / static_cast<double>(counted)));

    const std::vector<double> weighted = k_weighted(samples, rate);
    const std::size_t window = static_cast<std::size_t>(rate / 10);
    const std::size_t hop = std::max<std::size_t>(1, static_cast<std::size_t>(rate / 200));
    double best = 0.0;
    // The loudest 100 ms window decides, moved in 5 ms steps. The test for start 0 gives a sound
    // shorter than the window its one pass; a steady 50 ms tone then reads about 3 dB lower than a
    // long one.
    for (std::size_t start = 0; start == 0 || start + window <= weighted.size(); start += hop) {
        std::size_t end = std::min(weighted.size(), start + window);
        double energy = 0.0;
        for (std::size_t i = start; i < end; ++i) energy += weighted[i] * weighted[i];
        // Short sounds are measured against the full window: a click is
        // heard as quieter than a held note of the same peak.
        best = std::max(best, energy / static_cast<double>(window));
        if (end == weighted.size()) break;
    }
    levels.loudness_db = best > 0 ? -0.691 + 10.0 * std::log10(best) : -200.0;
    return levels;
}

// Computes the gain each sample needs to stay under the ceiling, then smooths that curve in both
// directions. Both passes take a minimum and so can only lower the gain, which is why smoothing
// never lets a peak back over the ceiling.
void Mastering::limit(std::vector<float>& samples, int rate, double ceiling_db, double attack, double release,
                      bool circular) {
    const std::size_t n = samples.size();
    if (n == 0) return;
    const double ceiling = std::pow(10.0, ceiling_db / 20.0);
    // A loop is processed as three copies so the middle one sees its
    // neighbours on both sides; the middle is kept.
    const std::size_t copies = circular ? 3 : 1;
    const std::size_t total = n * copies;
    auto sample_at = [&](std::size_t i) { return static_cast<double>(samples[i % n]); };
    std::vector<double> gain(total);
    for (std::size_t i = 0; i < total; ++i) {
        double a = std::fabs(sample_at(i));
        gain[i] = a > ceiling ? ceiling / a : 1.0;
    }
    // Backwards: the gain reaches a peak's level before the peak arrives.
    const double attack_step = 1.0 / std::max(1.0, attack * rate);
    // The gain may fall by one step per sample, a full 1 to 0 in `attack` seconds. With 2 ms at
    // 44100 Hz the step is 0.0113, so a dip to 0.5 begins about 44 samples ahead.
    for (std::size_t i = total - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + attack_step);
    // Forwards: and recovers slowly after it.
    const double recover = 1.0 - std::exp(-1.0 / std::max(1.0, release * rate));
    for (std::size_t i = 1; i < total; ++i) gain[i] = std::min(gain[i], gain[i - 1] + (1.0 - gain[i - 1]) * recover);
    const std::size_t keep = circular ? n : 0;
    for (std::size_t i = 0; i < n; ++i) samples[i] = static_cast<float>(samples[i] * gain[keep + i]);
}

// Limiting takes away some of the loudness just added, so the gain is worked out again for up to
// four passes. Each pass ends with the limiter: if both goals cannot be met, the ceiling holds and
// the loudness falls short of the target.
void Mastering::normalise(std::vector<float>& samples, int rate, double target_db, double ceiling_db, bool circular) {
    for (int pass = 0; pass < 4; ++pass) {
        Levels levels = measure(samples, rate);
        double change = target_db - levels.loudness_db;
        if (std::fabs(change) < 0.05 && levels.peak_db <= ceiling_db + 1e-6) break;
        const auto gain = static_cast<float>(std::pow(10.0, change / 20.0));
        for (float& s : samples) s *= gain;
        limit(samples, rate, ceiling_db, 0.002, 0.08, circular);
    }
}

void Mastering::clean_low_end(std::vector<float>& samples, int rate) {
    // A one-pole high-pass, run twice for a steeper slope.
    const double coefficient = std::exp(-2.0 * M_PI * 25.0 / rate);
    for (int pass = 0; pass < 2; ++pass) {
        double previous_in = 0.0, previous_out = 0.0;
        for (float& s : samples) {
            // A constant input cancels in s - previous_in, leaving an output that dies away.
            // `previous_in` has to be saved before `s` is overwritten.
            double out = coefficient * (previous_out + s - previous_in);
            previous_in = s;
            previous_out = out;
            s = static_cast<float>(out);
        }
    }
}

void Mastering::trim_tail(std::vector<float>& samples, int rate, double floor_db) {
    double peak = 0.0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    // The floor is relative to the peak: -60 dB keeps everything down to a thousandth of it.
    const double floor = peak * std::pow(10.0, floor_db / 20.0);
    std::size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < floor) --end;
    const auto fade = static_cast<std::size_t>(rate * 0.012);
    // Keeps up to 12 ms beyond the last loud sample so the fade falls on the quiet tail; if the
    // buffer ends sooner, the fade reaches into the sound itself.
    end = std::min(samples.size(), end + fade);
    samples.resize(end);
    // Counts back from the end: the last sample is multiplied by 0, and earlier ones approach full
    // level.
    for (std::size_t i = 0; i < std::min(fade, end); ++i) {
        double t = static_cast<double>(i) / static_cast<double>(fade);
        samples[end - 1 - i] = static_cast<float>(samples[end - 1 - i] * 0.5 * (1.0 - std::cos(M_PI * t)));
    }
}

}  // namespace soundgen
