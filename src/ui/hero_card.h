#pragma once
// HeroCard is the lobby's card of the selected hero: its name, whether the
// player owns it and has it in the party, four stat bars, its signature
// skill, and one action button (buy, add to or remove from the party).
// `action_for` is the button's rule without a screen, for the hub and tests.

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"

namespace engine {
class Button;
class GridContainer;
class Label;
}  // namespace engine

namespace varendali {

class PlayerProfile;

class HeroCard : public engine::PanelContainer {
public:
    static constexpr float LEAST_WIDTH = 332;
    static constexpr int NAME_SIZE = 32;

    enum class Action { BUY, TOGGLE_PARTY, NONE };
    struct ActionState {
        std::string_view key;
        bool enabled;
        Action action;
        bool operator==(const ActionState&) const = default;
    };
    struct StatLine {
        const char* caption;
        const char* stat;
        std::int64_t ceiling;
    };
    static constexpr std::array<StatLine, 4> STATS = {{
        {"STAT_HP", "hp", 100},
        {"STAT_ATK", "attack", 18},
        {"STAT_DEF", "defense", 8},
        {"STAT_SPD", "speed", 18},
    }};

    // The first state that holds for the selected character.
    static ActionState action_for(const PlayerProfile& profile, std::string_view character_id);

    HeroCard();

    // Rewrites the card for a character; `can_buy` false hides the buy action
    // (while the lobby has no shop to send the player to).
    void show(const PlayerProfile& profile, std::string_view character_id, bool can_buy);

    engine::Label& name_line() const { return *_name; }
    engine::Label& status_line() const { return *_status; }
    engine::Button& action_button() const { return *_action; }
    engine::GridContainer& stat_grid() const { return *_stats; }
    const ActionState& action_state() const { return _state; }

    engine::Sink<Action>& action_pressed() { return _action_pressed; }

private:
    void build();
    void fill_stats(std::string_view character_id);

    ActionState _state{"LOBBY_BUY", false, Action::NONE};
    engine::Weak<engine::Label> _name;
    engine::Weak<engine::Label> _status;
    engine::Weak<engine::GridContainer> _stats;
    engine::Weak<engine::Label> _skill_name;
    engine::Weak<engine::Label> _skill_text;
    engine::Weak<engine::Button> _action;
    engine::Signal<Action> _action_pressed;
};

}  // namespace varendali
