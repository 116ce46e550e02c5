#pragma once
// GearManager lets the person change what the own seat's hero and party
// wear between turns: the board awaits `manage` when the gear row of the HUD
// is tapped, then shows the seat's status again. The gear panel implements
// it; a board without one leaves the gear row without effect.
//
// No Object itself: the board holds engine::Weak<GearManager> made from a
// Weak of the implementing node, and checks it before every use.

#include "engine/core/task.h"

namespace varendali {

class PlayerState;

class GearManager {
public:
    virtual ~GearManager() = default;

    // Returns when the player closes the panel; the seat lives through it.
    [[nodiscard]] virtual engine::Task<void> manage(PlayerState& state) = 0;
    // True while the panel is open.
    virtual bool is_showing() const = 0;

protected:
    GearManager() = default;
    GearManager(const GearManager&) = default;
    GearManager& operator=(const GearManager&) = default;
};

}  // namespace varendali
