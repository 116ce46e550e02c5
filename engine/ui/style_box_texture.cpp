/*
 * Draws a nine-slice from the stored settings, or nothing when the texture is missing or the
 * rectangle empty.
 */
#include "engine/ui/style_box_texture.h"

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

void StyleBoxTexture::draw(Canvas& canvas, const Rect2& rect) const {
    if (!_texture || rect.empty()) return;
    Rect2 source = _region.empty() ? Rect2{{0, 0}, _texture->size()} : _region;
    // Left, top, right, bottom, as set_texture_margins stores them.
    const float margins[4] = {_slice[0], _slice[1], _slice[2], _slice[3]};
    canvas.draw_nine_patch(_texture, rect, source, margins, _modulate, _draw_center);
}

}  // namespace engine
