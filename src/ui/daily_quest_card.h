#pragma once
// DailyQuestCard is the lobby's card of the day's quest: play three
// matches, then claim 150 coins and 10 diamonds once. `state_of` is its
// rule without a screen, for the hub and tests.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace varendali {

class GaugeBar;
class PlayerProfile;

class DailyQuestCard : public engine::PanelContainer {
public:
    static constexpr float WIDTH = 330;
    enum class State { CLAIMED, READY, PLAYING };

    static State state_of(const PlayerProfile& profile);

    DailyQuestCard();

    void show(const PlayerProfile& profile);

    engine::Label& count_line() const { return *_count; }
    GaugeBar& gauge() const { return *_gauge; }
    engine::Button& claim_button() const { return *_claim; }
    State state() const { return _state; }

    engine::Sink<>& claim_pressed() { return _claim_pressed; }

private:
    State _state = State::PLAYING;
    engine::Weak<engine::Label> _count;
    engine::Weak<GaugeBar> _gauge;
    engine::Weak<engine::Button> _claim;
    engine::Signal<> _claim_pressed;
};

}  // namespace varendali
