/*
 * Feeds hand-made key and mouse events to input maps and checks which action they match. The
 * standard map is shared and read-only here, while the last test builds a map of its own that has
 * none of the standard bindings.
 */
#include "engine/input/input_map.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

using engine::InputEvent;
using engine::InputMap;

TEST(InputMap, TheStandardMapBindsTheInterfaceKeys) {
    const InputMap& map = InputMap::standard();
    struct Case {
        int key;
        std::string_view action;
    };
    const Case cases[] = {
        {SDLK_RETURN, InputMap::ACCEPT},  {SDLK_KP_ENTER, InputMap::ACCEPT}, {SDLK_ESCAPE, InputMap::CANCEL},
        {SDLK_AC_BACK, InputMap::CANCEL}, {SDLK_SPACE, InputMap::SELECT},    {SDLK_UP, InputMap::UP},
        {SDLK_DOWN, InputMap::DOWN},      {SDLK_LEFT, InputMap::LEFT},       {SDLK_RIGHT, InputMap::RIGHT},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(map.is_action_pressed(InputEvent::key(c.key, true), c.action)) << c.action;
        // Looks the binding up in both directions: from key and action to a match, and from the
        // key alone to its action.
        EXPECT_EQ(map.action_of(InputEvent::key(c.key, true)), c.action);
    }
    EXPECT_EQ(map.action_of(InputEvent::key(SDLK_a, true)), "");
}

TEST(InputMap, RepeatsReleasesAndPointersAreToldApart) {
    const InputMap& map = InputMap::standard();
    InputEvent repeat = InputEvent::key(SDLK_RETURN, true, true);
    // A held key sends repeats, and these do not count as a press unless the caller asks for them
    // with the last argument, as the next check does.
    EXPECT_FALSE(map.is_action_pressed(repeat, InputMap::ACCEPT));
    EXPECT_TRUE(map.is_action_pressed(repeat, InputMap::ACCEPT, true));
    EXPECT_TRUE(map.is_action_released(InputEvent::key(SDLK_RETURN, false), InputMap::ACCEPT));
    EXPECT_FALSE(map.is_action(InputEvent::mouse_button(1, true, {}), InputMap::ACCEPT));
}

TEST(InputMap, AScreenCanBuildItsOwnBindings) {
    InputMap map;
    map.add_key("jump", SDLK_w);
    // Binding the same key twice is allowed, and one erase_action still removes the action
    // completely.
    map.add_key("jump", SDLK_w);
    EXPECT_TRUE(map.has_action("jump"));
    EXPECT_TRUE(map.is_action_pressed(InputEvent::key(SDLK_w, true), "jump"));
    map.erase_action("jump");
    EXPECT_FALSE(map.has_action("jump"));
    EXPECT_FALSE(map.is_action(InputEvent::key(SDLK_RETURN, true), InputMap::ACCEPT)) << "an own map starts empty";
}
