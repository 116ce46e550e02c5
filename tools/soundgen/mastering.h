#pragma once
// Mastering measures and sets the level of a rendered sound: peak and RMS
// in dBFS, a loudness that follows the ear (K-weighted, the loudest 100 ms
// window), a look-ahead limiter and the final normalisation.

#include <vector>

namespace soundgen {

struct Levels {
    double peak_db = -200;      // highest sample
    double rms_db = -200;       // over the part above the noise floor
    double loudness_db = -200;  // K-weighted, loudest 100 ms window
    double seconds = 0;
};

class Mastering {
public:
    static Levels measure(const std::vector<float>& samples, int rate);

    // Scales so that no sample passes `ceiling_db`, with gain changes
    // ramped over `attack` seconds ahead of a peak and released over
    // `release` seconds. With `circular` the sound is treated as a loop.
    static void limit(std::vector<float>& samples, int rate, double ceiling_db, double attack = 0.002,
                      double release = 0.08, bool circular = false);

    // Brings the loudness to `target_db`, then limits to `ceiling_db`, and
    // repeats a few times to win back what limiting took.
    static void normalise(std::vector<float>& samples, int rate, double target_db, double ceiling_db,
                          bool circular = false);

    // Removes the DC offset and rumble below 25 Hz.
    static void clean_low_end(std::vector<float>& samples, int rate);
    // Drops the silent end and fades the last few milliseconds out.
    static void trim_tail(std::vector<float>& samples, int rate, double floor_db = -66.0);

    static double to_db(double amplitude);
};

}  // namespace soundgen
