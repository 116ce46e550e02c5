/*
 * Builds each instrument or noise as a short list of layers: one at the caller's full level, and
 * in most sounds quieter ones that add overtones, breath or the knock of a strike. Nothing is
 * rendered or remembered here; each call returns a fresh list whose layers all start at `at`.
 * Struck sounds work out their duration from a `ring` or `decay`, while held notes take a `length`
 * and fit their envelopes to it. The extra layers come on top of the main one, so a sound's sum
 * can peak above `level`.
 */
#include "sound_kit.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// At the default ring of 0.35 the struck layer runs 1.75 s and the octave 0.7 s. Both follow
// `ring`, so a longer bell keeps its balance.
Layers SoundKit::bell(double at, double hz, double level, double ring) {
    // An inharmonic FM pair rings like struck metal; a plain partial an
    // octave up adds the shine.
    return {
        Layer(Wave::SINE, at, ring * 5.0, hz).fm(3.5, 1.6, ring * 0.4).env(0.001, ring, 0.0, 0.05).level(level),
        Layer(Wave::SINE, at, ring * 2.0, hz * 2.0).env(0.001, ring * 0.35, 0.0, 0.05).level(level * 0.25),
    };
}

// The knock stays 0.02 s long whatever the ring, as the beater's touch doesn't depend on how long
// the bar sounds. For a 440 Hz note it is centred on 1320 Hz, below the overtone at 1760 Hz.
Layers SoundKit::mallet(double at, double hz, double level, double ring) {
    // A wooden bar: the fundamental and its fourth-harmonic overtone, which
    // dies quickly.
    return {
        Layer(Wave::SINE, at, ring * 5.0, hz).env(0.0015, ring, 0.0, 0.03).level(level),
        Layer(Wave::SINE, at, ring * 2.0, hz * 4.0).env(0.001, ring * 0.2, 0.0, 0.02).level(level * 0.22),
        Layer(Wave::NOISE, at, 0.02, 1.0).bandpass(hz * 3.0, 0.0, 1.5).env(0.0005, 0.004).level(level * 0.15),
    };
}

Layers SoundKit::chip(double at, double hz, double length, double level) {
    // The decays are shares of `length`, so short notes keep their shape: at 0.2 s the square gets
    // 0.09 s and the octave above it 0.05 s.
    return {
        Layer(Wave::SQUARE, at, length, hz).lowpass(5500.0, 2500.0).env(0.001, length * 0.45, 0.0, 0.02).level(level),
        Layer(Wave::SINE, at, length, hz * 2.0).env(0.001, length * 0.25, 0.0, 0.02).level(level * 0.3),
    };
}

Layers SoundKit::brass(double at, double hz, double length, double level, double bright) {
    // A filter that opens on the attack is what makes a saw sound blown.
    return {
        Layer(Wave::SAW, at, length, hz)
            .spread(6.0)
            .lowpass(700.0 * bright, 2600.0 * bright, 0.9)
            .env(0.025, length * 0.8, 0.55, std::min(0.18, length * 0.4))
            .vibrato(5.2, 0.06)
            .level(level),
        Layer(Wave::SQUARE, at, length, hz * 0.5)
            .width(0.35)
            .lowpass(500.0 * bright)
            .env(0.03, length * 0.8, 0.5, std::min(0.18, length * 0.4))
            .level(level * 0.3),
    };
}

Layers SoundKit::pluck(double at, double hz, double level, double ring, double bright) {
    // The seed mixes pitch and start time, so that notes of one chord and repeats of one note
    // differ: 440 Hz at 0.5 s gives 3080 + 500 = 3580. The sum must not be negative, because C++
    // leaves the conversion of a negative value to unsigned undefined.
    return {Layer(Wave::PLUCK, at, ring * 3.0, hz)
                .lowpass(bright)
                .env(0.0005, ring, 0.0, ring)
                .level(level)
                .seeded(static_cast<unsigned>(hz * 7.0 + at * 1000.0))};
}

// The noise band, an octave above the note, is the breath. Its seed comes from the pitch alone, so
// a repeated note gets the same breath.
Layers SoundKit::flute(double at, double hz, double length, double level) {
    return {
        Layer(Wave::SINE, at, length, hz)
            .env(0.05, 0.0, 1.0, std::min(0.12, length * 0.4))
            .vibrato(5.0, 0.1)
            .level(level),
        Layer(Wave::TRIANGLE, at, length, hz)
            .lowpass(hz * 3.0)
            .env(0.06, 0.0, 1.0, std::min(0.12, length * 0.4))
            .level(level * 0.35),
        Layer(Wave::NOISE, at, length, 1.0)
            .bandpass(hz * 2.0, 0.0, 3.0)
            .env(0.03, 0.08, 0.3, 0.05)
            .level(level * 0.12)
            .seeded(static_cast<unsigned>(hz)),
    };
}

// The filter follows the note plus a fixed amount, from 850 to 690 Hz for a 220 Hz note. Without
// the fixed part low chords would turn much duller than high ones.
Layers SoundKit::pad(double at, double hz, double length, double level) {
    return {
        Layer(Wave::SAW, at, length, hz)
            .spread(9.0)
            .lowpass(hz * 2.5 + 300.0, hz * 2.0 + 250.0, 0.6)
            .env(0.25, 0.0, 1.0, std::min(0.5, length * 0.4))
            .level(level),
        Layer(Wave::SINE, at, length, hz * 0.5).env(0.3, 0.0, 1.0, std::min(0.5, length * 0.4)).level(level * 0.3),
    };
}

// The sine holds the full level and keeps the pitch firm, while the saw adds an edge that closes
// from 900 to 220 Hz. Together they can reach 1.6 times `level`.
Layers SoundKit::bass(double at, double hz, double length, double level) {
    return {
        Layer(Wave::SAW, at, length, hz).lowpass(900.0, 220.0, 1.1).env(0.004, 0.25, 0.55, 0.04).level(level * 0.6),
        Layer(Wave::SINE, at, length, hz).env(0.004, 0.4, 0.7, 0.04).level(level),
    };
}

Layers SoundKit::steel(double at, double hz, double level, double ring) {
    // A steel pan: near-harmonic FM with a soft second partial.
    return {
        Layer(Wave::SINE, at, ring * 4.0, hz).fm(1.0, 1.2, ring * 0.3).env(0.002, ring, 0.0, 0.05).level(level),
        Layer(Wave::SINE, at, ring * 3.0, hz * 2.0)
            .fm(1.5, 0.4, ring * 0.2)
            .env(0.002, ring * 0.5, 0.0, 0.04)
            .level(level * 0.3),
    };
}

// An overtone at 2.76 times the pitch is no whole multiple, so it stands apart as in struck
// bronze. At the default ring the main layer lasts 4 s, well past the beat it starts on.
Layers SoundKit::gong(double at, double hz, double level, double ring) {
    return {
        Layer(Wave::SINE, at, ring * 5.0, hz)
            .fm(1.41, 1.4, ring * 0.6)
            .env(0.004, ring, 0.0, ring * 0.5)
            .vibrato(3.0, 0.05)
            .level(level),
        Layer(Wave::SINE, at, ring * 3.0, hz * 2.76).env(0.003, ring * 0.5, 0.0, ring * 0.3).level(level * 0.25),
    };
}

// The fall from 150 to 48 Hz gives the punch and the short noise marks the attack. With a fixed
// seed, kicks differ only in time and level.
Layers SoundKit::kick(double at, double level) {
    return {
        Layer(Wave::SINE, at, 0.32, 150.0).glide_to(48.0, 0.09).env(0.001, 0.12, 0.0, 0.05).level(level),
        Layer(Wave::NOISE, at, 0.02, 1.0).lowpass(4000.0).env(0.0005, 0.004).level(level * 0.25).seeded(11),
    };
}

// Here the noise is the main layer and the falling triangle is the drum's body.
Layers SoundKit::snare(double at, double level) {
    return {
        Layer(Wave::TRIANGLE, at, 0.12, 190.0).glide_to(160.0).env(0.001, 0.04).level(level * 0.6),
        Layer(Wave::NOISE, at, 0.2, 1.0).bandpass(2200.0, 1600.0, 0.8).env(0.001, 0.06).level(level).seeded(12),
    };
}

// The start time picks the seed, so hits in a row don't repeat one noise, yet the same score gives
// the same seeds again. A hat at 0.5 s gets 13 + 488.5, cut to 501.
Layers SoundKit::hat(double at, double level, double length) {
    return {Layer(Wave::NOISE, at, length * 2.5, 1.0)
                .highpass(7000.0)
                .env(0.0005, length * 0.5)
                .level(level)
                .seeded(static_cast<unsigned>(13 + at * 977.0))};
}

// Another base and factor keep the seed apart from that of a hat on the same step: 512 here
// against 501 at 0.5 s.
Layers SoundKit::shaker(double at, double level) {
    return {Layer(Wave::NOISE, at, 0.09, 1.0)
                .bandpass(6000.0, 0.0, 1.2)
                .env(0.012, 0.025)
                .level(level)
                .seeded(static_cast<unsigned>(17 + at * 991.0))};
}

// A 200 Hz drum starts at 250 Hz and its slap is centred on 1200 Hz. The seed follows the pitch,
// so drums tuned apart get different slaps.
Layers SoundKit::drum(double at, double hz, double level, double decay) {
    // A hand drum: a pitched skin that drops a little as it rings.
    return {
        Layer(Wave::SINE, at, decay * 4.0, hz * 1.25).glide_to(hz, 0.03).env(0.001, decay, 0.0, 0.04).level(level),
        Layer(Wave::NOISE, at, 0.03, 1.0)
            .bandpass(hz * 6.0, 0.0, 1.0)
            .env(0.0005, 0.006)
            .level(level * 0.3)
            .seeded(static_cast<unsigned>(hz)),
    };
}

Layers SoundKit::cymbal(double at, double level, double ring) {
    return {
        Layer(Wave::METAL, at, ring * 5.0, 420.0).highpass(5500.0).env(0.001, ring, 0.0, ring).level(level),
        Layer(Wave::NOISE, at, ring * 5.0, 1.0)
            .highpass(7000.0)
            .env(0.002, ring * 0.8, 0.0, ring)
            .level(level * 0.5)
            .seeded(19),
    };
}

// Everything scales with `decay`: 0.2 gives a 1 s tone that glides for 0.16 s and 0.4 s of noise.
Layers SoundKit::thump(double at, double from_hz, double to_hz, double decay, double level) {
    return {
        Layer(Wave::SINE, at, decay * 5.0, from_hz)
            .glide_to(to_hz, decay * 0.8)
            .env(0.001, decay, 0.0, 0.04)
            .level(level),
        Layer(Wave::NOISE, at, decay * 2.0, 1.0)
            .lowpass(2500.0, 400.0)
            .env(0.001, decay * 0.35)
            .level(level * 0.45)
            .seeded(static_cast<unsigned>(from_hz)),
    };
}

// The rise and fall take 0.45 and 0.5 of the length, so the sound swells and fades with hardly any
// plateau. The seed is a sum, so a sweep from 400 to 1200 Hz and its reverse both use 1600.
Layers SoundKit::whoosh(double at, double length, double from_hz, double to_hz, double level) {
    return {Layer(Wave::NOISE, at, length, 1.0)
                .bandpass(from_hz, to_hz, 1.8)
                .env(length * 0.45, 0.0, 1.0, length * 0.5)
                .level(level)
                .seeded(static_cast<unsigned>(from_hz + to_hz))};
}

// The caller supplies the seed, which lets steps in a row differ; the thud beneath is the same
// apart from its level.
Layers SoundKit::footstep(double at, double level, unsigned seed) {
    return {
        Layer(Wave::NOISE, at, 0.11, 1.0).lowpass(1100.0, 350.0, 0.8).env(0.004, 0.028).level(level).seeded(seed),
        Layer(Wave::SINE, at, 0.09, 105.0).glide_to(70.0).env(0.003, 0.025).level(level * 0.45),
    };
}

// The pitch drops to 0.78 of `hz`, from 1000 to 780 Hz for example, which makes it a tap and not a
// beep.
Layers SoundKit::click(double at, double hz, double level) {
    return {
        Layer(Wave::SINE, at, 0.05, hz).glide_to(hz * 0.78, 0.02).env(0.0008, 0.012, 0.0, 0.012).level(level),
        Layer(Wave::NOISE, at, 0.015, 1.0)
            .bandpass(hz * 2.5, 0.0, 2.0)
            .env(0.0003, 0.003)
            .level(level * 0.5)
            .seeded(static_cast<unsigned>(hz)),
    };
}

}  // namespace soundgen
