/*
 * Translates each event on its own, without stored state, into at most one intent.
 */
#include "core/game_input.h"

#include <SDL_keycode.h>

namespace varendali {

using engine::InputEvent;

std::int64_t GameInput::intent_from(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::MOUSE_BUTTON:
            return event.pressed && event.button_index == static_cast<int>(engine::MouseButton::LEFT) ? SELECT : NONE;
        case InputEvent::Type::TOUCH: return event.pressed ? SELECT : NONE;
        case InputEvent::Type::KEY:
            // Holding the key down sends echo events; without this test one long press would give
            // END_TURN repeatedly.
            return event.pressed && !event.echo && event.keycode == SDLK_SPACE ? END_TURN : NONE;
        default: return NONE;
    }
}

engine::Vec2 GameInput::pointer_position(const InputEvent& event) {
    return event.is_pointer() ? event.position : engine::Vec2{};
}

}  // namespace varendali
