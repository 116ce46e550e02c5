#pragma once
// SoundKit: the instruments and noises that recipes are built from, each a
// few layers: bells, mallets, brass, plucks, drums, whooshes. Effects and
// songs share them so the game sounds of one piece.

#include <vector>

#include "layer.h"

namespace soundgen {

using Layers = std::vector<Layer>;

class SoundKit {
public:
    SoundKit() = delete;

    // Pitched.
    static Layers bell(double at, double hz, double level, double ring = 0.35);
    static Layers mallet(double at, double hz, double level, double ring = 0.12);
    static Layers chip(double at, double hz, double length, double level);
    static Layers brass(double at, double hz, double length, double level, double bright = 1.0);
    static Layers pluck(double at, double hz, double level, double ring = 0.6, double bright = 3000.0);
    static Layers flute(double at, double hz, double length, double level);
    static Layers pad(double at, double hz, double length, double level);
    static Layers bass(double at, double hz, double length, double level);
    static Layers steel(double at, double hz, double level, double ring = 0.3);
    static Layers gong(double at, double hz, double level, double ring = 0.8);

    // Unpitched.
    static Layers kick(double at, double level);
    static Layers snare(double at, double level);
    static Layers hat(double at, double level, double length = 0.035);
    static Layers shaker(double at, double level);
    static Layers drum(double at, double hz, double level, double decay = 0.12);
    static Layers cymbal(double at, double level, double ring = 0.6);
    static Layers thump(double at, double from_hz, double to_hz, double decay, double level);
    static Layers whoosh(double at, double length, double from_hz, double to_hz, double level);
    static Layers footstep(double at, double level, unsigned seed);
    static Layers click(double at, double hz, double level);
};

}  // namespace soundgen
