#pragma once
// GameLogo: the game's title mark. With the painted "title_logo" art it
// shows that picture alone; otherwise it builds the drawn emblem, the title
// word "VARENDALI" and the translated tagline between two ornaments. Every
// size follows from the title size. It ignores the pointer entirely, so
// what lies under it gets the presses.

#include "engine/ui/box_container.h"

namespace varendali {

class GameLogo : public engine::BoxContainer {
public:
    enum class Layout { STACKED, INLINE };
    static constexpr const char* TITLE = "VARENDALI";
    static constexpr engine::Color TITLE_OUTLINE = engine::Color::rgb8(0x2a, 0x0f, 0x05);

    explicit GameLogo(Layout layout = Layout::STACKED, int title_size = 64);

    Layout layout() const { return _layout; }
    int title_size() const { return _title_size; }
    // The tagline's font size for the title size.
    int tag_size() const;

protected:
    // Builds the content on the first entry into a tree.
    void _ready() override;

private:
    void build();
    void build_words();

    Layout _layout;
    int _title_size;
};

}  // namespace varendali
