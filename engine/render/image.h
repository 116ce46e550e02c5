#pragma once
// Image: RGBA pixels in memory (8 bits a channel, straight alpha, rows top
// to bottom). Art is loaded from PNG, generated boxes and backdrops are made
// in code, and screenshots are saved through it. No GL: a Texture uploads it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Image {
public:
    Image() = default;
    // A w x h image filled with `fill` (transparent black by default).
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    // A PNG (or any format stb_image reads) from a file; nothing when the
    // file is missing or does not decode.
    static std::optional<Image> load(const std::string& path);
    // From encoded bytes in memory.
    static std::optional<Image> decode(const std::uint8_t* bytes, std::size_t size);
    // Writes a PNG; false when the file cannot be written.
    bool save_png(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width <= 0 || _height <= 0; }

    Color get_pixel(int x, int y) const;
    // Out-of-range coordinates are ignored.
    void set_pixel(int x, int y, Color color);
    void fill(Color color);
    // Copies `src` with its top-left at (x, y), replacing (not blending), clipped to this image.
    void blit(const Image& src, int x, int y);

    // The part inside (x, y, w, h), clipped to the image.
    Image cropped(int x, int y, int w, int h) const;
    // Resampled to w x h with a Lanczos (a = 3) filter, alpha-weighted so
    // transparent pixels do not darken edges.
    Image resized(int width, int height) const;
    // A Gaussian-like blur of `radius` pixels (three box passes each way),
    // edges clamped; alpha-weighted like `resized`.
    Image blurred(float radius) const;

    // Raw RGBA bytes, width * height * 4, row by row.
    const std::vector<std::uint8_t>& data() const { return _pixels; }
    std::vector<std::uint8_t>& data() { return _pixels; }
    std::uint8_t* row(int y) { return _pixels.data() + static_cast<std::size_t>(y) * _width * 4; }
    const std::uint8_t* row(int y) const { return _pixels.data() + static_cast<std::size_t>(y) * _width * 4; }

    // The smallest rectangle holding every pixel that is not fully
    // transparent (what a figure's read-back covers); empty when none is.
    Rect2 used_rect() const;

    // Rows bottom-to-top become top-to-bottom (GL read-back order).
    void flip_vertical();

private:
    // The RGBA pixels stb decoded (then freed), or nothing when it failed.
    static std::optional<Image> adopt(unsigned char* decoded, int width, int height);

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace engine
