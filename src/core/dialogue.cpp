/*
 * Probes the translations for numbered keys, then draws one of those found and fills in its text.
 */
#include "core/dialogue.h"

#include "engine/core/format.h"
#include "engine/core/rng.h"

namespace varendali {

std::string Dialogue::variant_key(std::string_view prefix, std::int64_t number) {
    // The precision argument bounds the read, since a string_view need not end in a null
    // character.
    return engine::str_format("%.*s_%lld", static_cast<int>(prefix.size()), prefix.data(),
                              static_cast<long long>(number));
}

std::int64_t Dialogue::variants(std::string_view prefix) {
    std::int64_t count = 0;
    while (count < MAX_VARIANTS) {
        std::string key = variant_key(prefix, count + 1);
        // The first gap ends the count: with _1, _2 and _4 translated it is 2, so pick never draws
        // a missing key.
        if (Text::of(key) == key) break;
        ++count;
    }
    return count;
}

std::string Dialogue::pick(std::string_view prefix, const std::vector<Text::Value>& values) {
    std::int64_t count = variants(prefix);
    if (count == 0) return "";
    std::int64_t number = engine::Rng::shared().randi_range(1, count);
    return Text::fill(variant_key(prefix, number), values);
}

}  // namespace varendali
