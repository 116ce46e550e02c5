#pragma once
// GlyphIcon draws one small symbol (a boat, a wheel, a sword, a cup of
// coffee ...) from simple shapes; six symbols can be replaced by painted art
// and three borrow the reward pictures. It ignores the pointer, and offers
// two ways to put a glyph on a button. `paint` draws the same symbol into
// any canvas at a centre and radius.
//
// The order of `Kind` is stored in other records (gear slot icons, choice
// options), so it never changes.

#include <cstdint>
#include <string>

#include "engine/ui/control.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace varendali {

class GlyphIcon : public engine::Control {
public:
    enum Kind : std::int64_t {
        PLAY,
        SPIN,
        SHOP,
        RANK,
        PARTY,
        STORY,
        QUEST,
        MUSIC,
        PLAYERS,
        VILLAGE,
        REST,
        SUPPLIES,
        ROAD,
        FREE,
        AD,
        KOPI,
        COIN,
        GEM,
        SKIN,
        SWORD,
        SHIELD,
        ARMOUR,
        HELMET,
        MENU,
    };
    static constexpr int KIND_COUNT = 24;

    static constexpr engine::Color GOLD = engine::Color::rgb8(0xf0, 0xc0, 0x69);
    static constexpr engine::Color GOLD_DEEP = engine::Color::rgb8(0x9a, 0x6a, 0x22);
    static constexpr engine::Color STEEL = engine::Color::rgb8(0xcf, 0xd8, 0xe3);
    static constexpr engine::Color STEEL_DEEP = engine::Color::rgb8(0x6c, 0x7c, 0x90);
    static constexpr engine::Color CLOTH = engine::Color::rgb8(0x7f, 0xa9, 0x8a);
    static constexpr engine::Color CLOTH_DEEP = engine::Color::rgb8(0x3d, 0x66, 0x50);
    static constexpr engine::Color WOOD = engine::Color::rgb8(0x8a, 0x5a, 0x32);
    static constexpr engine::Color INK = engine::Color::rgb8(0x2a, 0x1a, 0x12);
    static constexpr engine::Color CREAM = engine::Color::rgb8(0xef, 0xe3, 0xcb);
    static constexpr engine::Color RED = engine::Color::rgb8(0xc0, 0x45, 0x2f);
    static constexpr engine::Color PALE_GOLD = engine::Color::rgb8(0xe9, 0xd9, 0xb6);
    static constexpr engine::Color DARK_COFFEE = engine::Color::rgb8(0x5a, 0x32, 0x18);
    static constexpr float MUTED_OPACITY = 0.38f;
    // A glyph placed by `beside` starts this far from the button's left edge.
    static constexpr float INSET = 14;

    explicit GlyphIcon(std::int64_t kind = PLAY, float span = 30);

    std::int64_t kind() const { return _kind; }
    void set_kind(std::int64_t kind);
    bool muted() const { return _muted; }
    void set_muted(bool muted);

    // Draws the symbol into the square of side 2 radius around `centre`.
    static void paint(engine::Canvas& canvas, std::int64_t kind, engine::Vec2 centre, float radius);
    // The painted art that replaces a symbol ("icon_play" ...), or "" for none.
    static const char* art_name(std::int64_t kind);
    // Adds a glyph of `span` inside the button, INSET from its left edge and
    // vertically centred; the button keeps its text.
    static GlyphIcon& beside(engine::Button& button, std::int64_t kind, float span = 26);
    // Empties the button's text and fills it with a centred row (gap 8) of a
    // glyph and a heading label; neither takes the pointer.
    static void compose(engine::Button& button, std::int64_t kind, std::string text, int font_size, float span = 24);

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    std::int64_t _kind;
    bool _muted = false;
};

}  // namespace varendali
