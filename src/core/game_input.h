#pragma once
// GameInput turns a raw input event into one of the game's intents and
// gives the pointer's position.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace varendali {

class GameInput {
public:
    enum Intent : std::int64_t { NONE = 0, SELECT = 1, END_TURN = 2 };

    GameInput() = delete;

    // SELECT on a left-button press or a finger down, END_TURN on a space
    // press that is not a repeat, else NONE.
    static std::int64_t intent_from(const engine::InputEvent& event);
    // The event's position for pointer, touch and drag events; (0, 0) otherwise.
    static engine::Vec2 pointer_position(const engine::InputEvent& event);
};

}  // namespace varendali
