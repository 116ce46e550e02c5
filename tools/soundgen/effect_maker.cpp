#include "effect_maker.h"

#include "layer_renderer.h"
#include "mastering.h"
#include "reverb.h"

namespace soundgen {

std::vector<float> EffectMaker::render(const EffectRecipe& recipe) {
    std::vector<float> samples;
    LayerRenderer renderer(RATE);
    for (const Layer& layer : recipe.layers) renderer.add(layer, samples);
    Reverb::apply(samples, RATE, recipe.reverb, recipe.room);
    Mastering::clean_low_end(samples, RATE);
    Mastering::trim_tail(samples, RATE, TAIL_FLOOR_DB);
    Mastering::normalise(samples, RATE, LOUDNESS_DB, CEILING_DB);
    // The encoder smears a hard start over its first block; a few
    // milliseconds of silence let that smear rise from zero instead of
    // starting the file on a step.
    samples.insert(samples.begin(), static_cast<std::size_t>(LEAD_IN_SECONDS * RATE), 0.0f);
    return samples;
}

}  // namespace soundgen
