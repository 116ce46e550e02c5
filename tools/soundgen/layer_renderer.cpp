/*
 * Turns one layer into samples and adds them to a mono buffer, so layers can overlap. Each sample
 * goes from pitch (glide, then vibrato) through oscillator or noise, filter and saturation, and is
 * then scaled by envelope, gain and tremolo. Plucked layers branch off early into a delay line but
 * use the same filter type and envelope. Oscillator, noise and filter state lives within one call,
 * so nothing carries over to the next layer.
 */
#include "layer_renderer.h"

#include <array>
#include <cmath>

#include "noise.h"
#include "svf.h"

namespace soundgen {

namespace {
constexpr double TAU = 2.0 * M_PI;

// Smooths a jump of two units at the phase wrap over one sample on each side. `t` is a phase in
// 0..1 and `dt` its step per sample; the result rises from 0 to 1 before the wrap and returns from
// -1 to 0 after it. A saw at phase 0 gives -1 - (-1) = 0, the middle of its jump.
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

// Inharmonic partials of a struck metal plate, relative to the base.
constexpr std::array<double, 6> METAL_RATIOS = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};

// Phases count cycles, not radians, and stay in 0..1 because blep and the waveform tests depend on
// that range.
struct Oscillator {
    double phase = 0.0;
    double mod_phase = 0.0;
    std::array<double, 6> metal{};

    double next(const Layer& layer, double freq, double fm_index, int rate) {
        const double dt = freq / rate;
        double value = 0.0;
        switch (layer.wave) {
            case Wave::SINE: {
                // The modulator shifts the carrier's phase by up to `fm_index` radians. Its speed
                // follows the carrier: 880 Hz with a ratio of 2 is modulated at 1760 Hz.
                double mod = layer.fm_ratio > 0 ? fm_index * std::sin(TAU * mod_phase) : 0.0;
                value = std::sin(TAU * phase + mod);
                mod_phase = wrap(mod_phase + dt * layer.fm_ratio);
                break;
            }
            case Wave::TRIANGLE: value = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
            case Wave::SAW: value = 2.0 * phase - 1.0 - blep(phase, dt); break;
            case Wave::SQUARE: {
                double pw = layer.pulse_width;
                // The rising edge lies at phase 0 and the falling one at `pw`; adding 1 - pw moves
                // the falling edge to 0, where blep expects a jump.
                value = (phase < pw ? 1.0 : -1.0) + blep(phase, dt) - blep(wrap(phase + 1.0 - pw), dt);
                break;
            }
            case Wave::METAL: {
                for (std::size_t i = 0; i < metal.size(); ++i) {
                    double d = dt * METAL_RATIOS[i];
                    value += (metal[i] < 0.5 ? 1.0 : -1.0) + blep(metal[i], d) - blep(wrap(metal[i] + 0.5), d);
                    metal[i] = wrap(metal[i] + d);
                }
                value /= 6.0;
                break;
            }
            case Wave::NOISE:
            case Wave::PLUCK: break;
        }
        phase = wrap(phase + dt);
        return value;
    }
};

// Dividing by tanh(k) keeps an input of 1 at 1 while smaller values are pushed up: drive 0.5 makes
// k 5 and lifts 0.5 to about 0.99.
double shaped(double x, double drive) {
    if (drive <= 0) return x;
    double k = 1.0 + drive * 8.0;
    return std::tanh(k * x) / std::tanh(k);
}
}  // namespace

double LayerRenderer::envelope(const Layer& layer, double t) {
    if (t < 0 || t >= layer.dur) return 0.0;
    // Even a hard hit rises over a millisecond: faster than that is a click.
    const double attack = std::max(layer.attack, 0.001);
    double a = std::min(t / attack, 1.0);
    a = a * a * (3.0 - 2.0 * a);
    double d = 1.0;
    if (layer.decay > 0 && t > attack)
        d = layer.sustain + (1.0 - layer.sustain) * std::exp(-(t - attack) / layer.decay);
    double r = 1.0;
    // The fade lasts at least 2 ms but no longer than the layer, so it cannot begin before time 0.
    double release = std::min(std::max(layer.release, 0.002), layer.dur);
    if (t > layer.dur - release) r = 0.5 * (1.0 + std::cos(M_PI * (t - (layer.dur - release)) / release));
    return a * d * r;
}

void LayerRenderer::add(const Layer& layer, std::vector<float>& out, double scale, double offset) const {
    const auto first = static_cast<std::size_t>(std::llround((layer.at + offset) * _rate));
    const auto count = static_cast<std::size_t>(std::llround(layer.dur * _rate));
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    if (layer.wave == Wave::PLUCK) {
        add_pluck(layer, out, scale, first);
        return;
    }
    const int voices = layer.detune != 0 ? 3 : 1;
    std::array<Oscillator, 3> osc;
    // Spread the voices' phases so a detuned stack does not start as one spike.
    for (int v = 0; v < voices; ++v) osc[static_cast<std::size_t>(v)].phase = v * 0.37;
    if (layer.wave == Wave::SINE || layer.wave == Wave::TRIANGLE) osc[0].phase = 0.0;
    Noise noise(layer.seed);
    Svf filter;
    const double glide = layer.glide > 0 ? layer.glide : layer.dur;
    const double cut_end = layer.cutoff_end > 0 ? layer.cutoff_end : layer.cutoff;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / _rate;
        double freq = layer.freq;
        // Equal times give equal pitch ratios: 880 to 1320 Hz passes 1078 Hz halfway. After the
        // glide time the exponent stays at 1 and the end pitch holds.
        if (layer.freq_end > 0) freq *= std::pow(layer.freq_end / layer.freq, std::min(t / glide, 1.0));
        if (layer.vibrato_depth != 0)
            freq *= std::pow(2.0, layer.vibrato_depth * std::sin(TAU * layer.vibrato_rate * t) / 12.0);
        const double fm_index = layer.fm_decay > 0 ? layer.fm_index * std::exp(-t / layer.fm_decay) : layer.fm_index;
        double x = 0.0;
        if (layer.wave == Wave::NOISE) {
            x = noise.white();
        } else {
            for (int v = 0; v < voices; ++v) {
                double cents = (v == 0 ? 0.0 : (v == 1 ? layer.detune : -layer.detune));
                x +=
                    osc[static_cast<std::size_t>(v)].next(layer, freq * std::pow(2.0, cents / 1200.0), fm_index, _rate);
            }
            x /= voices == 1 ? 1.0 : 2.0;
        }
        if (layer.filter != FilterKind::NONE) {
            double cut = layer.cutoff * std::pow(cut_end / layer.cutoff, t / layer.dur);
            filter.set(cut, layer.resonance, _rate);
            Svf::Out f = filter.step(x);
            x = layer.filter == FilterKind::LOWPASS ? f.low : (layer.filter == FilterKind::HIGHPASS ? f.high : f.band);
        }
        // Saturating before the envelope keeps the amount of distortion steady while the layer
        // fades.
        x = shaped(x, layer.drive);
        double amp = envelope(layer, t) * layer.gain * scale;
        if (layer.tremolo_depth > 0)
            amp *= 1.0 - layer.tremolo_depth * 0.5 * (1.0 - std::cos(TAU * layer.tremolo_rate * t));
        out[first + i] += static_cast<float>(x * amp);
    }
}

// A plucked string: a delay line one period long, excited by filtered noise
// and damped a little on every pass. `cutoff` sets how bright the pluck is
// (a low-pass on the excitation), `decay` how long the string rings; a
// high-pass or band-pass still filters the output.
void LayerRenderer::add_pluck(const Layer& layer, std::vector<float>& out, double scale, std::size_t first) const {
    const auto count = static_cast<std::size_t>(std::llround(layer.dur * _rate));
    const double period = _rate / layer.freq;
    // The two-sample average in the loop adds half a sample of delay, so that much is taken off to
    // stay in tune. At 44100 Hz, a 440 Hz string has a period of 100.23 samples and a delay of
    // 99.73.
    const double delay = std::max(period - 0.5, 2.0);
    // The spare slots keep the older interpolation point, whole + 1 samples back, off the slot
    // about to be written.
    const auto size = static_cast<std::size_t>(std::ceil(delay)) + 2;
    std::vector<double> line(size, 0.0);
    Noise noise(layer.seed);
    Svf tone;
    tone.set(layer.cutoff, 0.6, _rate);
    for (auto& sample : line) sample = tone.step(noise.white()).low;
    const double ring = layer.decay > 0 ? layer.decay : 1.0;
    // One pass lasts period / _rate seconds, so this factor alone brings the string to 1/e after
    // `ring` seconds: about 0.9977 per pass for 440 Hz and 1 s.
    const double feedback = std::exp(-period / _rate / ring);
    std::size_t write = 0;
    double previous = 0.0;
    const double frac = delay - std::floor(delay);
    const auto whole = static_cast<std::size_t>(std::floor(delay));
    Svf filter;
    const double cut_end = layer.cutoff_end > 0 ? layer.cutoff_end : layer.cutoff;
    // The feedback already applies `decay`, so this copy lets envelope add just the attack and the
    // release.
    Layer shape = layer;
    shape.decay = 0.0;  // the string decays by itself
    for (std::size_t i = 0; i < count; ++i) {
        // Read `delay` samples back, with linear interpolation for tuning.
        std::size_t r0 = (write + size - whole) % size;
        std::size_t r1 = (r0 + size - 1) % size;
        double delayed = line[r0] * (1.0 - frac) + line[r1] * frac;
        double averaged = 0.5 * (delayed + previous);
        previous = delayed;
        line[write] = averaged * feedback;
        write = (write + 1) % size;
        double x = delayed;
        if (layer.filter == FilterKind::HIGHPASS || layer.filter == FilterKind::BANDPASS) {
            const double t = static_cast<double>(i) / _rate;
            filter.set(layer.cutoff * std::pow(cut_end / layer.cutoff, t / layer.dur), layer.resonance, _rate);
            Svf::Out f = filter.step(x);
            x = layer.filter == FilterKind::HIGHPASS ? f.high : f.band;
        }
        const double t = static_cast<double>(i) / _rate;
        out[first + i] += static_cast<float>(x * envelope(shape, t) * layer.gain * scale);
    }
}

}  // namespace soundgen
