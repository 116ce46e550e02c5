/*
 * Computes where a picture lands and which texels it shows afresh on each draw, so the setters
 * only store a value and request a redraw, a new minimum size or both.
 */
#include "engine/ui/texture_rect.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

TextureRect::TextureRect(std::shared_ptr<Texture> texture, std::string name)
    : Control(std::move(name)), _texture(std::move(texture)) {
    set_mouse_filter(MouseFilter::PASS);
}

void TextureRect::set_texture(std::shared_ptr<Texture> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    update_minimum_size();
    queue_redraw();
}

void TextureRect::set_stretch(Stretch stretch) {
    _stretch = stretch;
    queue_redraw();
}

void TextureRect::set_ignore_texture_size(bool ignore) {
    _ignore_size = ignore;
    update_minimum_size();
}

Vec2 TextureRect::_get_minimum_size() const {
    if (_ignore_size || !_texture) return {};
    return _texture->size();
}

TextureRect::Placement TextureRect::place(Vec2 picture, Vec2 area, Stretch stretch) {
    Placement p{{{0, 0}, area}, {{0, 0}, picture}};
    // Also keeps an empty picture out of the divisions below.
    if (picture.x <= 0 || picture.y <= 0 || stretch == Stretch::SCALE) return p;
    float sx = area.x / picture.x, sy = area.y / picture.y;
    if (stretch == Stretch::KEEP_ASPECT_CENTERED) {
        float s = std::min(sx, sy);
        Vec2 drawn = picture * s;
        // A 200x100 picture in a 100x100 area has scales 0.5 and 1, so s = 0.5 and it is drawn
        // 100x50 at (0, 25).
        p.rect = {(area - drawn) * 0.5f, drawn};
    } else {
        // Cover: the whole area, showing the middle part of the picture.
        float s = std::max(sx, sy);
        // The same sizes give s = 1 here, so 100x100 texels are shown, starting at x = 50.
        Vec2 shown = area / s;
        p.source = {(picture - shown) * 0.5f, shown};
    }
    return p;
}

void TextureRect::_draw(Canvas& canvas) {
    if (!_texture) return;
    Placement p = place(_texture->size(), size(), _stretch);
    canvas.draw_texture_rect(_texture, p.rect, {1, 1, 1, 1}, p.source);
}

}  // namespace engine
