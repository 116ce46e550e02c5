/*
 * Hand-built SDL events go through one SdlInput, and the engine events that come out are checked.
 * The two helpers start from a zeroed event and fill in only the fields a mouse or finger case
 * needs; feed() passes the event to translate() and returns what it produced. The input object
 * lives for a whole test, so held fingers and the last mouse position carry over from one feed()
 * to the next, and the order of the calls matters.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::InputEvent;
using engine::SdlInput;
using engine::Vec2;
using Type = InputEvent::Type;

namespace {

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The default
// touch id stands for an ordinary touch device.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event button(Uint32 type, Uint8 b, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = b;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

struct SdlInputTest : ::testing::Test {
    SdlInput input;
    std::vector<InputEvent> out;
    // The drawable is twice the window size in both directions, so a position left in window units
    // fails the checks.
    void SetUp() override { input.set_sizes({704, 384}, {1408, 768}); }
    std::vector<InputEvent> feed(const SDL_Event& e) {
        // Emptying the list first means the result holds this event's output alone.
        out.clear();
        input.translate(e, out);
        return out;
    }
};

}  // namespace

TEST_F(SdlInputTest, MouseButtonsArriveInDrawablePixelsWithTheEngineButtonIndex) {
    auto ev = feed(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50));
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].type, Type::MOUSE_BUTTON);
    EXPECT_EQ(ev[0].button_index, static_cast<int>(engine::MouseButton::RIGHT));
    EXPECT_TRUE(ev[0].pressed);
    // (100, 50) in window units, doubled to drawable pixels.
    EXPECT_EQ(ev[0].position, (Vec2{200, 100}));
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAndTouchesMadeFromTheMouseAreDropped) {
    // SDL marks a mouse event it made from a touch with this id, and a touch it made from the
    // mouse with SDL_MOUSE_TOUCHID. If either came through, one tap or click would be handled
    // twice.
    EXPECT_TRUE(feed(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)).empty());
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(feed(motion).empty());
    EXPECT_TRUE(feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());
}

TEST_F(SdlInputTest, FingersKeepSmallIndicesFromDownThroughDragToUp) {
    auto a = feed(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].type, Type::TOUCH);
    EXPECT_EQ(a[0].finger_index, 0);
    // 0.5 * 1408 = 704 and 0.25 * 768 = 192.
    EXPECT_EQ(a[0].position, (Vec2{704, 192}));
    EXPECT_EQ(feed(finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f))[0].finger_index, 1);
    auto drag = feed(finger(SDL_FINGERMOTION, 42, 0.2f, 0.1f));
    ASSERT_EQ(drag.size(), 1u);
    EXPECT_EQ(drag[0].type, Type::DRAG);
    EXPECT_EQ(drag[0].finger_index, 1);
    auto up = feed(finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    EXPECT_EQ(up[0].finger_index, 0);
    EXPECT_FALSE(up[0].pressed);
    // Lifting 9001 freed index 0 while 42 still holds 1, so the new finger gets 0 and the indices
    // stay small however large SDL's ids are.
    EXPECT_EQ(feed(finger(SDL_FINGERDOWN, 7, 0, 0))[0].finger_index, 0) << "the freed index is reused";
    EXPECT_EQ(input.fingers_down(), 2);
    EXPECT_TRUE(feed(finger(SDL_FINGERUP, 12345, 0, 0)).empty()) << "an unknown finger's lift";
}

TEST_F(SdlInputTest, KeysCarryTheirCodeAndRepeatsBecomeEchoes) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.repeat = 1;
    auto ev = feed(e);
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].keycode, SDLK_ESCAPE);
    EXPECT_TRUE(ev[0].pressed);
    EXPECT_TRUE(ev[0].echo);
}

TEST_F(SdlInputTest, KeysCarryTheShiftAndControlKeysHeldWithThem) {
    struct Case {
        Uint16 mod;
        bool shift, ctrl;
    };
    // Either side's key counts, the GUI key is taken as control, and lock keys such as caps lock
    // set neither flag.
    const Case cases[] = {
        {KMOD_NONE, false, false},
        {KMOD_LSHIFT, true, false},
        {KMOD_RSHIFT, true, false},
        {KMOD_LCTRL, false, true},
        {KMOD_RCTRL, false, true},
        {KMOD_LGUI, false, true},
        {KMOD_LSHIFT | KMOD_RCTRL, true, true},
        {KMOD_CAPS | KMOD_NUM, false, false},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_c;
        e.key.keysym.mod = c.mod;
        auto ev = feed(e);
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].shift, c.shift) << "mod " << c.mod;
        EXPECT_EQ(ev[0].ctrl, c.ctrl) << "mod " << c.mod;
    }
}

TEST_F(SdlInputTest, AWheelTurnIsAPressAndARelease) {
    // The wheel event below is given no position, so this earlier event supplies it: (10, 10)
    // comes back as (20, 20) in drawable pixels.
    feed(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10));
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    auto ev = feed(e);
    // SDL reports a wheel turn as a single event with no release, so the matching release has to
    // come out of the same call.
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].button_index, static_cast<int>(engine::MouseButton::WHEEL_DOWN));
    EXPECT_TRUE(ev[0].pressed);
    EXPECT_FALSE(ev[1].pressed);
    EXPECT_EQ(ev[1].position, (Vec2{20, 20}));
}
