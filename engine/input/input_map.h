#pragma once
// InputMap: named input actions (accept, cancel, select and the four
// directions) and the keys that trigger them, so interface code asks
// "is this the accept action?" instead of testing key codes.
//
// `standard()` is the built-in, read-only map: Enter and keypad Enter
// accept; Escape and the Android back key cancel; the space bar selects;
// the arrow keys move. A screen that needs other keys builds its own map.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

class InputMap {
public:
    static constexpr std::string_view ACCEPT = "accept";
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view SELECT = "select";
    static constexpr std::string_view UP = "up";
    static constexpr std::string_view DOWN = "down";
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view RIGHT = "right";

    // An empty map.
    InputMap() = default;
    static const InputMap& standard();

    void add_key(std::string_view action, int keycode);
    void erase_action(std::string_view action);
    bool has_action(std::string_view action) const;

    // A key event (press or release) of a key bound to the action.
    bool is_action(const InputEvent& event, std::string_view action) const;
    // A key press of the action; automatic repeats count only with `allow_echo`.
    bool is_action_pressed(const InputEvent& event, std::string_view action, bool allow_echo = false) const;
    bool is_action_released(const InputEvent& event, std::string_view action) const;
    // The first action the event's key is bound to, or "".
    std::string_view action_of(const InputEvent& event) const;

private:
    std::vector<std::pair<std::string, int>> _bindings;
};

}  // namespace engine
