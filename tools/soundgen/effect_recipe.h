#pragma once
// EffectRecipe: how one sound effect is made: its layers, the room it is
// played in, and the file name it is written to.

#include <string>
#include <vector>

#include "layer.h"

namespace soundgen {

struct EffectRecipe {
    std::string name;
    std::vector<Layer> layers;
    double reverb = 0.0;  // wet level of the room
    double room = 0.4;    // 0 small .. 1 large

    EffectRecipe& add(const Layer& layer) {
        layers.push_back(layer);
        return *this;
    }
    EffectRecipe& add(const std::vector<Layer>& more) {
        layers.insert(layers.end(), more.begin(), more.end());
        return *this;
    }
    EffectRecipe& in_room(double wet, double size) {
        reverb = wet;
        room = size;
        return *this;
    }
};

// Every effect the game plays, in name order.
std::vector<EffectRecipe> effect_recipes();

}  // namespace soundgen
