#pragma once
// TextureRect: shows a picture in its rectangle, stretched, or fitted with
// its aspect kept (whole and centred, or covering and cut at the edges).
// Its minimum size is the picture's size unless `set_ignore_texture_size`.

#include <memory>

#include "engine/ui/control.h"

namespace engine {

class Texture;

class TextureRect : public Control {
public:
    enum class Stretch { SCALE, KEEP_ASPECT_CENTERED, KEEP_ASPECT_COVERED };

    explicit TextureRect(std::shared_ptr<Texture> texture = nullptr, std::string name = "TextureRect");

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void set_texture(std::shared_ptr<Texture> texture);
    Stretch stretch() const { return _stretch; }
    void set_stretch(Stretch stretch);
    bool ignores_texture_size() const { return _ignore_size; }
    void set_ignore_texture_size(bool ignore);

    // Where the picture lands and which texels it shows, for a size.
    struct Placement {
        Rect2 rect;
        Rect2 source;
    };
    static Placement place(Vec2 picture, Vec2 area, Stretch stretch);

    std::string_view theme_type() const override { return "TextureRect"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

private:
    std::shared_ptr<Texture> _texture;
    Stretch _stretch = Stretch::SCALE;
    bool _ignore_size = false;
};

}  // namespace engine
