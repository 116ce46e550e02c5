#pragma once
// LayerRenderer adds the sound of one Layer into a mono buffer at a given
// sample rate. Oscillators are band-limited (polyBLEP) so high notes do not
// alias, and every layer starts and ends at zero so nothing clicks.

#include <vector>

#include "layer.h"

namespace soundgen {

class LayerRenderer {
public:
    explicit LayerRenderer(int rate) : _rate(rate) {}

    // Adds `layer` into `out` (grown as needed), scaled by `scale`, shifted
    // by `offset` seconds.
    void add(const Layer& layer, std::vector<float>& out, double scale = 1.0, double offset = 0.0) const;

    // The envelope of a layer at time t (seconds since its start).
    static double envelope(const Layer& layer, double t);

private:
    void add_pluck(const Layer& layer, std::vector<float>& out, double scale, std::size_t first) const;

    int _rate;
};

}  // namespace soundgen
