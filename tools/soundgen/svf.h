#pragma once
// Svf: a state-variable filter (trapezoidal integration) that stays stable
// while its cutoff moves every sample, as the swept layers need.

#include <algorithm>
#include <cmath>

namespace soundgen {

class Svf {
public:
    void set(double cutoff, double q, double rate) {
        cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
        double g = std::tan(M_PI * cutoff / rate);
        _k = 1.0 / std::max(q, 0.05);
        _a1 = 1.0 / (1.0 + g * (g + _k));
        _a2 = g * _a1;
        _a3 = g * _a2;
    }
    struct Out {
        double low, band, high;
    };
    Out step(double x) {
        double v3 = x - _ic2;
        double v1 = _a1 * _ic1 + _a2 * v3;
        double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
        _ic1 = 2.0 * v1 - _ic1;
        _ic2 = 2.0 * v2 - _ic2;
        return {v2, v1, x - _k * v1 - v2};
    }

private:
    double _k = 1.4, _a1 = 0, _a2 = 0, _a3 = 0;
    double _ic1 = 0, _ic2 = 0;
};

}  // namespace soundgen
