#pragma once
// SdlInput: turns SDL events into the engine's InputEvents. Touch and
// mouse stay apart: SDL's synthetic mouse events made from touches (and
// touches made from the mouse) are dropped, so a finger never arrives as
// a mouse button. Positions are in window units (engine/render/window_units.h),
// the space every control lays out in.
//
// Fingers get small indices (0 for the first finger down, then the lowest
// free one) that stay the same from touch-down through drags to touch-up.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

union SDL_Event;

namespace engine {

class SdlInput {
public:
    // Window size (as SDL reports pointer positions) and drawable size
    // (GL pixels); they differ on high-density screens.
    void set_sizes(Vec2 window, Vec2 drawable);
    // The events for one SDL event: none, one, or two (a wheel turn is a
    // press and a release).
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    int fingers_down() const;

private:
    void translate_mouse(const SDL_Event& event, std::vector<InputEvent>& out);
    void translate_finger(const SDL_Event& event, std::vector<InputEvent>& out);
    int finger_index(std::int64_t id, bool allocate);
    void release_finger(std::int64_t id);
    Vec2 window_to_units(float x, float y) const;

    Vec2 _window{1408, 768};
    Vec2 _drawable{1408, 768};
    Vec2 _mouse;
    std::vector<std::int64_t> _fingers;  // slot index -> SDL finger id, -1 when free
};

}  // namespace engine
