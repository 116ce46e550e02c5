#pragma once
// Texture: pixels the GL canvas draws from. It can be made without a GL
// context (from an Image, in code or a test) and is uploaded on its first
// use by the GL canvas; textures of off-screen targets live on the GPU only.
//
// Lifetime: shared (std::shared_ptr) by everything that draws it; the GL
// name is freed with the last owner, or skipped after the context is gone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Texture {
public:
    enum class Filter { LINEAR, NEAREST };

    // Takes the image; with `keep_pixels` the CPU copy stays after upload
    // (for textures that are edited, such as the glyph atlas).
    static std::shared_ptr<Texture> from_image(Image image, Filter filter = Filter::LINEAR, bool keep_pixels = false);
    // A PNG file; nullptr (and a logged warning) when it is missing or bad.
    static std::shared_ptr<Texture> load(const std::string& path);
    // Adopts a GL texture made elsewhere (an off-screen target's colour);
    // `flipped` when its rows run bottom-up, as rendered ones do.
    static std::shared_ptr<Texture> adopt_gl(unsigned gl_name, int width, int height, bool flipped);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Unique for the run, never reused (a freed texture's address may be).
    std::uint64_t id() const { return _id; }
    // True once the pixels went to the GPU (they may have been dropped then).
    bool uploaded() const { return _gl != 0; }
    // A small interface picture (a box, an icon) that the GL canvas may draw
    // from the glyph atlas, so it batches with text and shapes. Off by default.
    bool atlased() const { return _atlased; }
    void set_atlased(bool atlased) { _atlased = atlased; }

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    bool flipped() const { return _flipped; }
    Filter filter() const { return _filter; }
    // Sampled past its edges as a repeating tile (for seamless patterns); clamped by default.
    bool repeats() const { return _repeat; }
    void set_repeat(bool repeat) { _repeat = repeat; }

    // The CPU pixels while they are kept (before upload, or with keep_pixels).
    Image* pixels() { return _pixels ? &*_pixels : nullptr; }
    // Rows [y0, y1) of the CPU pixels changed; uploaded on next use.
    void mark_dirty(int y0, int y1);
    // Replaces the pixels (any size); uploaded on next use.
    void replace(Image image);

    // The GL name, uploading pending pixels first. Needs the current context.
    unsigned gl_name();
    // Increases whenever the texture is replaced (size changes included).
    std::uint64_t revision() const { return _revision; }

    // Increases whenever any texture's pixels may have changed: a texture
    // replaced or marked dirty, or a render target bound to be drawn into.
    // A frame drawn at the same epoch from the same recordings looks the same.
    static std::uint64_t content_epoch() { return _content_epoch; }
    static void touch_content() { ++_content_epoch; }

private:
    Texture() = default;
    void upload();
    static std::uint64_t next_id();
    static inline std::uint64_t _content_epoch = 0;

    std::uint64_t _id = next_id();
    int _width = 0;
    int _height = 0;
    bool _flipped = false;
    bool _keep_pixels = false;
    bool _atlased = false;
    Filter _filter = Filter::LINEAR;
    bool _repeat = false;
    std::optional<Image> _pixels;
    unsigned _gl = 0;
    bool _needs_full_upload = true;
    int _dirty_y0 = 0, _dirty_y1 = 0;
    std::uint64_t _revision = 0;
};

}  // namespace engine
