/*
 * Maps each tile kind to its marker colour and its translation key, and looks the key up in Text
 * for the name shown.
 */
#include "board/tile_type.h"

#include "core/text.h"

namespace varendali {

engine::Color TileType::color_for(Kind kind) {
    switch (kind) {
        case Kind::SHRINE: return engine::Color::hex("f2c14e");
        case Kind::TOWN: return engine::Color::hex("4caf7d");
        case Kind::SHOP: return engine::Color::hex("4a90d9");
        case Kind::MONSTER: return engine::Color::hex("c95d63");
        case Kind::BOSS: return engine::Color::hex("9b59b6");
        // NORMAL leaves the switch and shares the final return with values outside Kind. Having no
        // default label lets a compiler warn when a new kind is not handled.
        case Kind::NORMAL: break;
    }
    return engine::Color::hex("7d8896");
}

const char* TileType::name_key_for(Kind kind) {
    switch (kind) {
        case Kind::SHRINE: return "TILE_SHRINE";
        case Kind::TOWN: return "TILE_TOWN";
        case Kind::SHOP: return "TILE_SHOP";
        case Kind::MONSTER: return "TILE_MONSTER";
        case Kind::BOSS: return "TILE_BOSS";
        case Kind::NORMAL: break;
    }
    return "TILE_NORMAL";
}

std::string TileType::name_for(Kind kind) { return Text::of(name_key_for(kind)); }

}  // namespace varendali
