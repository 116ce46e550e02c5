#pragma once
// PartyCard is the lobby's card of the party: "Party 1/2" over one slot per
// place in the party, each a member's card or an empty slot. `slots` is the
// card's content without a screen, for the hub and tests.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"

namespace engine {
class HBoxContainer;
class Label;
}  // namespace engine

namespace varendali {

class PlayerProfile;

class PartyCard : public engine::PanelContainer {
public:
    static constexpr engine::Vec2 SLOT_SIZE{126, 118};
    static constexpr float NAME_BAND = 30;

    // The party's members in order, then "" for each empty place.
    static std::vector<std::string> slots(const PlayerProfile& profile);

    PartyCard();

    // Rebuilds the title and the slots.
    void show(const PlayerProfile& profile);

    engine::Label& title() const { return *_title; }
    engine::HBoxContainer& slot_row() const { return *_row; }

    // With the member's id; "" for an empty slot.
    engine::Sink<const std::string&>& slot_pressed() { return _slot_pressed; }

private:
    engine::Weak<engine::Label> _title;
    engine::Weak<engine::HBoxContainer> _row;
    engine::Signal<const std::string&> _slot_pressed;
};

}  // namespace varendali
