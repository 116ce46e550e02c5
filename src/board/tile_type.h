#pragma once
// TileType is the kind of a board node (what a landing there does) with the
// colour that marks it and the key of its name.

#include <string>

#include "core/tile_kind.h"
#include "engine/core/math.h"

namespace varendali {

class TileType {
public:
    TileType() = delete;

    using Kind = TileKind;

    // The kind's colour; the NORMAL colour for a value outside Kind.
    static engine::Color color_for(Kind kind);
    // The translated name of the kind; that of NORMAL for a value outside Kind.
    static std::string name_for(Kind kind);
    // The translation key behind name_for.
    static const char* name_key_for(Kind kind);
};

}  // namespace varendali
