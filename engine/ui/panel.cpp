/*
 * Draws the background, or nothing when no "panel" box is found.
 */
#include "engine/ui/panel.h"

#include "engine/ui/style_box.h"

namespace engine {

void Panel::_draw(Canvas& canvas) {
    if (auto box = theme_stylebox("panel")) box->draw(canvas, {{0, 0}, size()});
}

}  // namespace engine
