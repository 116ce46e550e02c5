#pragma once
// Dialogue picks one of the numbered variants of a spoken line: the keys
// "<prefix>_1", "<prefix>_2", ... up to MAX_VARIANTS, counted while each has
// a translation (a text equal to its key counts as none).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace varendali {

class Dialogue {
public:
    static constexpr std::int64_t MAX_VARIANTS = 12;

    Dialogue() = delete;

    // How many variants exist in a row from 1, 0 to MAX_VARIANTS.
    static std::int64_t variants(std::string_view prefix);
    // One variant, equally likely, filled with the values (Rng::shared());
    // "" when none exists.
    static std::string pick(std::string_view prefix, const std::vector<Text::Value>& values = {});

private:
    static std::string variant_key(std::string_view prefix, std::int64_t number);
};

}  // namespace varendali
