/*
 * Keeps a flat list of (action, key code) pairs, and every query is a linear search of it. An
 * action exists only while some key is bound to it, and one key may serve several actions. The
 * event queries accept key events alone, so other input never matches.
 */
#include "engine/input/input_map.h"

#include <SDL_keycode.h>

#include <algorithm>

namespace engine {

const InputMap& InputMap::standard() {
    // Built on the first call and shared from then on.
    static const InputMap map = [] {
        InputMap m;
        m.add_key(ACCEPT, SDLK_RETURN);
        m.add_key(ACCEPT, SDLK_KP_ENTER);
        m.add_key(CANCEL, SDLK_ESCAPE);
        m.add_key(CANCEL, SDLK_AC_BACK);
        m.add_key(SELECT, SDLK_SPACE);
        m.add_key(UP, SDLK_UP);
        m.add_key(DOWN, SDLK_DOWN);
        m.add_key(LEFT, SDLK_LEFT);
        m.add_key(RIGHT, SDLK_RIGHT);
        return m;
    }();
    return map;
}

void InputMap::add_key(std::string_view action, int keycode) {
    if (!std::any_of(_bindings.begin(), _bindings.end(),
                     [&](const auto& b) { return b.first == action && b.second == keycode; }))
        _bindings.emplace_back(std::string(action), keycode);
}

void InputMap::erase_action(std::string_view action) {
    std::erase_if(_bindings, [&](const auto& b) { return b.first == action; });
}

bool InputMap::has_action(std::string_view action) const {
    return std::any_of(_bindings.begin(), _bindings.end(), [&](const auto& b) { return b.first == action; });
}

bool InputMap::is_action(const InputEvent& event, std::string_view action) const {
    if (event.type != InputEvent::Type::KEY) return false;
    return std::any_of(_bindings.begin(), _bindings.end(),
                       [&](const auto& b) { return b.first == action && b.second == event.keycode; });
}

bool InputMap::is_action_pressed(const InputEvent& event, std::string_view action, bool allow_echo) const {
    return event.pressed && (allow_echo || !event.echo) && is_action(event, action);
}

// Mouse motion also carries pressed == false; the type check in is_action keeps it from counting
// as a release.
bool InputMap::is_action_released(const InputEvent& event, std::string_view action) const {
    return !event.pressed && is_action(event, action);
}

// When a key serves several actions, the one added first wins. The view points into _bindings, so
// it must not be kept across add_key or erase_action.
std::string_view InputMap::action_of(const InputEvent& event) const {
    if (event.type != InputEvent::Type::KEY) return {};
    for (const auto& b : _bindings)
        if (b.second == event.keycode) return b.first;
    return {};
}

}  // namespace engine
