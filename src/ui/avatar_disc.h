#pragma once
// AvatarDisc is the player's round token in the lobby's top bar: a gold
// disc with a dark face and the player's initial across it.

#include <string>

#include "engine/ui/control.h"

namespace varendali {

class AvatarDisc : public engine::Control {
public:
    static constexpr engine::Color FACE = engine::Color::rgb8(0x3a, 0x1a, 0x0b);

    AvatarDisc();

    const std::string& initial() const { return _initial; }
    void set_initial(std::string initial);
    // The first character of a name, upper-cased when it is a letter a to z; "" for an empty name.
    static std::string initial_of(std::string_view name);

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    std::string _initial = "?";
};

}  // namespace varendali
