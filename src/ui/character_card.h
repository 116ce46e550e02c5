#pragma once
// CharacterCard is a character's button in the lobby: the party's slots and
// the roster strip. It shows the character's portrait picture (or a drawn
// bust in the character's tint when there is none), its name on a band
// along the bottom and an optional ribbon in the top left corner; greyed
// for a locked character and brightened for the selected one. Nothing on
// it takes the pointer, so a press anywhere presses the card.

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace engine {
class Label;
}

namespace varendali {

class CharacterCard : public engine::Button {
public:
    static constexpr const char* PORTRAIT_PATH = "assets/heroes/%s_00.png";
    static constexpr engine::Color GREYED = engine::Color{0.62f, 0.6f, 0.6f, 1};
    static constexpr engine::Color BRIGHTENED = engine::Color{1.3f, 1.2f, 0.9f, 1};

    struct Ribbon {
        std::string text;
        engine::Color colour;
    };

    // An empty id makes an empty slot showing `empty_text`.
    CharacterCard(std::string character_id, engine::Vec2 card_size, float band_height, std::string empty_text = {});

    const std::string& character_id() const { return _id; }
    void set_ribbon(std::optional<Ribbon> ribbon);
    const std::optional<Ribbon>& ribbon() const { return _ribbon; }
    void set_greyed(bool greyed);
    bool is_greyed() const { return _greyed; }
    void set_highlighted(bool highlighted);
    bool is_highlighted() const { return _highlighted; }

    // The box a lobby card stands on: the painted dialog panel, else the counter chip.
    static std::shared_ptr<engine::StyleBox> card_box();

private:
    void restyle();
    void draw_art(engine::Canvas& canvas, engine::Vec2 area) const;
    void draw_bust(engine::Canvas& canvas, engine::Rect2 area) const;

    std::string _id;
    std::string _name;
    std::string _empty_text;
    engine::Color _tint;
    float _band;
    std::shared_ptr<engine::Texture> _portrait;
    std::optional<Ribbon> _ribbon;
    engine::Weak<engine::Label> _ribbon_label;
    bool _greyed = false;
    bool _highlighted = false;
};

}  // namespace varendali
