#pragma once
// LoadoutBlock is the matchmaking panel's choice of battle items for the
// next match: one counter per item of the catalog (never more than the
// per-match limit or the owned count) and the button that trades a watched
// advertisement for one free item a day, up to the daily limit.
//
// It changes the profile it is given and saves it after every step; the
// profile belongs to the lobby, which outlives the block.

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/v_box_container.h"

namespace engine {
class Button;
class HBoxContainer;
class Label;
}  // namespace engine

namespace varendali {

class PlayerProfile;

class LoadoutBlock : public engine::VBoxContainer {
public:
    static constexpr float CARD_WIDTH = 150;

    LoadoutBlock();

    // Set before the first refresh.
    PlayerProfile* profile = nullptr;

    void refresh();
    engine::Button& ad_button() const { return *_ad; }
    engine::HBoxContainer& counters() const { return *_counters; }

    // After an advertisement paid out an item, with the item's display name.
    engine::Sink<const std::string&>& item_granted() { return _item_granted; }

private:
    void add_counter(const std::string& item_id);
    void step(const std::string& item_id, int by);
    void watch_ad();

    engine::Weak<engine::HBoxContainer> _counters;
    engine::Weak<engine::Button> _ad;
    engine::Signal<const std::string&> _item_granted;
};

}  // namespace varendali
