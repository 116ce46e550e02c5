#pragma once
// FighterPortrait: a fighter's round portrait, its head picture or the
// initial of its name inside a coloured ring, dimmed under a dark veil for
// a fighter that is out.
//
// A head picture is looked up only for a model id of the character catalog
// or an id made of letters, digits and "_" alone, so no id from outside can
// name another file; any other id shows the initial.

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "ui/varendali_theme.h"

namespace engine {
class Texture;
}

namespace varendali {

class FighterPortrait : public engine::Control {
public:
    static constexpr const char* HEAD_PATH = "assets/portraits/heads/%s.png";
    static constexpr float RING_WIDTH = 3;
    static constexpr engine::Color BACKING = engine::Color::rgb8(0x14, 0x09, 0x05);
    static constexpr engine::Color DEFAULT_TINT = engine::Color::rgb8(0x7a, 0x5a, 0x3a);

    FighterPortrait();

    engine::Color ring_colour() const { return _ring_colour; }
    void set_ring_colour(engine::Color colour);
    bool dimmed() const { return _dimmed; }
    void set_dimmed(bool dimmed);

    // Takes the head picture of the model id when it has one, the tint, and
    // the initial of the name (no letter for an empty name).
    void show_fighter(std::string_view model_id, std::string_view name, engine::Color tint);

    const std::string& initial() const { return _initial; }
    engine::Color tint() const { return _tint; }
    bool has_head_picture() const { return _head != nullptr; }

    // The head picture's content path for a model id, or "" when the id may
    // not name one.
    static std::string head_path(std::string_view model_id);
    // The first character of a name (a whole code point), upper-cased.
    static std::string initial_of(std::string_view name);

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    engine::Color _ring_colour = VarendaliTheme::TRIM_BRIGHT;
    bool _dimmed = false;
    std::shared_ptr<engine::Texture> _head;
    engine::Color _tint = DEFAULT_TINT;
    std::string _initial = "?";
};

}  // namespace varendali
