#pragma once
// EffectMaker turns an effect recipe into finished samples: the layers
// mixed, the room added, the end trimmed, the level brought to the shared
// loudness under the peak ceiling.

#include <vector>

#include "effect_recipe.h"

namespace soundgen {

class EffectMaker {
public:
    static constexpr int RATE = 44100;
    // Every effect is brought to this loudness (K-weighted, loudest 100 ms)...
    static constexpr double LOUDNESS_DB = -13.5;
    // ...with no sample above this before encoding; the encoder may add a
    // few tenths of a decibel.
    static constexpr double CEILING_DB = -3.6;
    // The end is cut where the sound has fallen this far below its peak:
    // under the game's effect volume it is inaudible there.
    static constexpr double TAIL_FLOOR_DB = -54.0;
    static constexpr double LEAD_IN_SECONDS = 0.004;

    static std::vector<float> render(const EffectRecipe& recipe);
};

}  // namespace soundgen
