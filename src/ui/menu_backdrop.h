#pragma once
// MenuBackdrop fills the window behind the title and the lobby: the painted
// "menu_bg" picture scaled to cover the window when it exists, else a drawn
// dusk over the archipelago (sky, sun glow, island shapes, a shimmering
// sea), and over either a darkening veil. It never takes the pointer.
//
// Two veils: the title's flat one and the lobby's vertical gradient, which
// keeps the top bar and the bottom strip readable and leaves the stage
// between them bright.

#include <array>
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/control.h"

namespace engine {
class TextureRect;
}

namespace varendali {

class MenuBackdrop : public engine::Control {
public:
    enum class Veil { FLAT, GRADIENT };

    static constexpr const char* PICTURE = "menu_bg";
    static constexpr float FLAT_VEIL_ALPHA = 0.62f;
    static constexpr engine::Color VEIL_TEAL = engine::Color::rgb8(0x06, 0x1c, 0x1e);
    // The gradient veil: (height fraction, opacity) from the top down.
    static constexpr std::array<std::array<float, 2>, 4> GRADIENT_STOPS = {
        {{0.0f, 0.38f}, {0.22f, 0.05f}, {0.6f, 0.08f}, {1.0f, 0.65f}}};

    explicit MenuBackdrop(Veil veil);

    Veil veil() const { return _veil; }
    // True when the painted picture is shown (else the drawn dusk).
    bool has_picture() const { return _picture.alive(); }

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    void draw_dusk(engine::Canvas& canvas, engine::Vec2 area) const;
    void draw_veil(engine::Canvas& canvas, engine::Vec2 area) const;

    Veil _veil;
    engine::Weak<engine::TextureRect> _picture;
};

}  // namespace varendali
