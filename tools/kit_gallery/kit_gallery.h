#pragma once
// The interface kit's gallery: one screen that shows every glyph kind, the
// reward pictures, the button kinds and states, portraits, gauges, text
// fields (one in secret mode), tabs, scrolls, both logos and the tutorial
// coach pointing at a target, so a person can judge the whole look at once.
// tools/shot renders it by name; bench/ times its frame.

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace kit_gallery {

// Builds the gallery for a window of `size` pixels (add it under the root).
// The tutorial runs from a fresh progress folder, so the coach always shows.
std::unique_ptr<engine::Node> make(engine::Vec2 size);

}  // namespace kit_gallery
