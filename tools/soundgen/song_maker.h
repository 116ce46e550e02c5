#pragma once
// SongMaker plays a SongRecipe into samples: a small sequencer that turns
// chords, grooves and melody lines into notes of the sound kit, mixes the
// tracks with a shared room, and masters the result as a seamless loop
// (what rings past the end is folded back onto the start, and the room,
// the filters and the limiter all treat the song as circular).

#include <vector>

#include "song_recipe.h"

namespace soundgen {

class SongMaker {
public:
    static constexpr int RATE = 22050;
    static constexpr float QUALITY = 0.2f;
    static constexpr double LOUDNESS_DB = -13.0;
    static constexpr double CEILING_DB = -3.4;

    static std::vector<float> render(const SongRecipe& recipe);
    // Seconds of one pass through the song.
    static double length(const SongRecipe& recipe);
};

}  // namespace soundgen
