#pragma once
// PixelCache keeps pictures that are slow to make (the painted map, say) in
// the storage folder between runs, so that the next start reads them back in
// a millisecond instead of making them again. A cached picture is keyed by
// everything it was made from; the caller folds that into one number.
//
// A cache file is never trusted: a missing, short, foreign or damaged file,
// or one made for another key, is simply a miss, and the caller makes the
// picture again and stores it over the bad file. Storing is best-effort; a
// failed store costs the next start the making, nothing else.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

class PixelCache {
public:
    PixelCache() = delete;

    // The picture stored under `name` for `key`, when one is there and whole.
    static std::optional<Image> load(std::string_view name, std::uint64_t key);
    // Keeps `image` under `name` for `key`, replacing what was there.
    static void store(std::string_view name, std::uint64_t key, const Image& image);

    // A 64-bit hash of bytes, for building keys and checking contents.
    static std::uint64_t hash(std::string_view bytes, std::uint64_t seed = 0);
};

}  // namespace engine
