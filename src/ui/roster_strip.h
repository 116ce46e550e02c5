#pragma once
// RosterStrip is the lobby's row of every launch character, scrolling
// sideways when the window is narrow: locked ones greyed with a ribbon,
// party members marked, the selected one brightened.

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/scroll_container.h"

namespace engine {
class HBoxContainer;
}

namespace varendali {

class PlayerProfile;

class RosterStrip : public engine::ScrollContainer {
public:
    static constexpr engine::Vec2 CARD_SIZE{112, 124};
    static constexpr float NAME_BAND = 26;
    static constexpr engine::Color IN_PARTY_RIBBON = engine::Color::rgb8(0x2f, 0x6b, 0x3c);

    RosterStrip();

    // Rebuilds the cards for the profile with `selected` highlighted.
    void show(const PlayerProfile& profile, const std::string& selected);

    engine::HBoxContainer& row() const { return *_row; }
    engine::Sink<const std::string&>& card_pressed() { return _card_pressed; }

private:
    engine::Weak<engine::HBoxContainer> _row;
    engine::Signal<const std::string&> _card_pressed;
};

}  // namespace varendali
