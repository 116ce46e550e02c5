#pragma once
// Layer: one synthesised tone or noise in a recipe, the vocabulary of the
// effect and instrument tables. Built fluently, so a recipe line reads as
// "a sine from 880 Hz gliding to 1320, fast attack, 0.1 s decay":
//     Layer(Wave::SINE, 0.0, 0.3, 880).glide_to(1320).env(0.002, 0.1)

namespace soundgen {

enum class Wave { SINE, TRIANGLE, SAW, SQUARE, NOISE, PLUCK, METAL };
enum class FilterKind { NONE, LOWPASS, HIGHPASS, BANDPASS };

struct Layer {
    Wave wave = Wave::SINE;
    double at = 0.0;        // start, seconds
    double dur = 0.2;       // whole length including the release, seconds
    double freq = 440.0;    // Hz
    double freq_end = 0.0;  // end of an exponential glide; 0 keeps `freq`
    double glide = 0.0;     // glide time, seconds; 0 glides over the whole length
    double attack = 0.002;
    double decay = 0.0;     // time constant of an exponential decay; 0 holds
    double sustain = 0.0;   // level the decay settles towards
    double release = 0.01;  // raised-cosine fade at the end
    double gain = 1.0;
    double fm_ratio = 0.0;  // modulator / carrier frequency; 0 is no FM
    double fm_index = 0.0;
    double fm_decay = 0.0;  // time constant of the FM index; 0 holds
    FilterKind filter = FilterKind::NONE;
    double cutoff = 1000.0;
    double cutoff_end = 0.0;  // 0 keeps `cutoff`
    double resonance = 0.707;
    double vibrato_rate = 0.0;
    double vibrato_depth = 0.0;  // semitones
    double tremolo_rate = 0.0;
    double tremolo_depth = 0.0;  // 0..1
    double detune = 0.0;         // cents: adds one voice this far up and one down
    double pulse_width = 0.5;
    double drive = 0.0;  // tanh saturation
    unsigned seed = 1;   // noise and pluck excitation

    Layer() = default;
    Layer(Wave w, double start, double length, double hz) : wave(w), at(start), dur(length), freq(hz) {}

    Layer& glide_to(double hz, double seconds = 0.0) {
        freq_end = hz;
        glide = seconds;
        return *this;
    }
    Layer& env(double a, double d, double s = 0.0, double r = 0.01) {
        attack = a;
        decay = d;
        sustain = s;
        release = r;
        return *this;
    }
    Layer& level(double g) {
        gain = g;
        return *this;
    }
    Layer& fm(double ratio, double index, double index_decay = 0.0) {
        fm_ratio = ratio;
        fm_index = index;
        fm_decay = index_decay;
        return *this;
    }
    Layer& lowpass(double from, double to = 0.0, double q = 0.707) {
        return filtered(FilterKind::LOWPASS, from, to, q);
    }
    Layer& highpass(double from, double to = 0.0, double q = 0.707) {
        return filtered(FilterKind::HIGHPASS, from, to, q);
    }
    Layer& bandpass(double from, double to = 0.0, double q = 1.0) {
        return filtered(FilterKind::BANDPASS, from, to, q);
    }
    Layer& vibrato(double rate, double semitones) {
        vibrato_rate = rate;
        vibrato_depth = semitones;
        return *this;
    }
    Layer& tremolo(double rate, double depth) {
        tremolo_rate = rate;
        tremolo_depth = depth;
        return *this;
    }
    Layer& spread(double cents) {
        detune = cents;
        return *this;
    }
    Layer& width(double w) {
        pulse_width = w;
        return *this;
    }
    Layer& saturate(double amount) {
        drive = amount;
        return *this;
    }
    Layer& seeded(unsigned s) {
        seed = s;
        return *this;
    }

private:
    Layer& filtered(FilterKind kind, double from, double to, double q) {
        filter = kind;
        cutoff = from;
        cutoff_end = to;
        resonance = q;
        return *this;
    }
};

}  // namespace soundgen
