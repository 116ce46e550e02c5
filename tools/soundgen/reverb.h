#pragma once
// Reverb: a small room (parallel damped combs into series all-passes) that
// gives the dry synth a space to sound in.

#include <vector>

namespace soundgen {

class Reverb {
public:
    // room 0..1 sets the decay, damping 0..1 darkens the tail.
    Reverb(int rate, double room, double damping);

    // The wet signal for one dry sample.
    double step(double x);
    // Adds `wet` times the room's answer to `buffer`, growing it by the tail.
    static void apply(std::vector<float>& buffer, int rate, double wet, double room, double damping = 0.35);

private:
    struct Comb {
        std::vector<double> line;
        std::size_t at = 0;
        double store = 0.0;
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t at = 0;
    };

    std::vector<Comb> _combs;
    std::vector<AllPass> _allpasses;
    double _feedback;
    double _damping;
};

}  // namespace soundgen
