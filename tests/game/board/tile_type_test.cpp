/*
 * Checks the colour and name key looked up for a tile kind, one table row at a time.
 */
#include "board/tile_type.h"

#include <gtest/gtest.h>

namespace varendali {
namespace {

using Kind = TileType::Kind;

TEST(TileType, EachKindHasItsColourAndNameKey) {
    struct Case {
        Kind kind;
        const char* hex;
        const char* key;
    };
    // The casts of 6 and -1 expect the NORMAL colour and key, so a lookup needs a default branch
    // and must not index an array by the raw value.
    const Case cases[] = {
        {Kind::NORMAL, "7d8896", "TILE_NORMAL"},
        {Kind::SHRINE, "f2c14e", "TILE_SHRINE"},
        {Kind::TOWN, "4caf7d", "TILE_TOWN"},
        {Kind::SHOP, "4a90d9", "TILE_SHOP"},
        {Kind::MONSTER, "c95d63", "TILE_MONSTER"},
        {Kind::BOSS, "9b59b6", "TILE_BOSS"},
        {static_cast<Kind>(6), "7d8896", "TILE_NORMAL"},
        {static_cast<Kind>(-1), "7d8896", "TILE_NORMAL"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileType::color_for(c.kind), engine::Color::hex(c.hex)) << c.key;
        EXPECT_STREQ(TileType::name_key_for(c.kind), c.key);
    }
}

}  // namespace
}  // namespace varendali
