/*
 * Fills the control's whole area with its one colour.
 */
#include "engine/ui/color_rect.h"

#include "engine/render/canvas.h"

namespace engine {

void ColorRect::_draw(Canvas& canvas) { canvas.draw_rect({{0, 0}, size()}, _color); }

}  // namespace engine
