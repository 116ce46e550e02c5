#pragma once
// Lays a screen out in a real tree at a window size and lists what a
// player would see as broken: a control cut off by the window or by the
// control that clips it, a control sticking out of the container that
// placed it, and neighbours in a row, column or grid that overlap.
// Containers with a negative gap overlap their children on purpose and
// scrolls hold longer content by design; both are left alone.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace testing_support {

struct ScreenSize {
    const char* name;
    engine::Vec2 window;  // pixels; screens lay out in its window units
};

// Tablet 4:3, the 16:9 design size, phones at 20:9 and 21:9.
inline constexpr ScreenSize LANDSCAPE_SIZES[] = {
    {"1024x768", {1024, 768}},
    {"1408x768", {1408, 768}},
    {"2400x1080", {2400, 1080}},
    {"2520x1080", {2520, 1080}},
};

// Every problem of the shown controls under `root` in a window of
// `viewport` units, one line each.
std::vector<std::string> layout_problems(engine::Node& root, engine::Vec2 viewport);

// A screen the layout test opens at every size: its name and a factory that
// builds it for a window of that size.
struct CheckedScreen {
    const char* name;
    std::function<std::unique_ptr<engine::Node>(engine::Vec2 viewport)> make;
};

// The screens every layout test covers; a new screen is one more line in
// screen_list.cpp.
std::span<const CheckedScreen> checked_screens();

}  // namespace testing_support
