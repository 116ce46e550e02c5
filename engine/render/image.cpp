/*
 * Holds RGBA bytes, moves them to and from encoded files, copies rectangles between pictures and
 * filters them. load and decode both hand stb's buffer to adopt. resized and blurred share one
 * path: premultiplied turns bytes into floats, resample_axis or box_pass works along one axis at a
 * time, and from_premultiplied rounds back to straight-alpha bytes. _pixels must stay at _width *
 * _height * 4 bytes, because row and the copies built on it index without checks.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

// Static so the decoder never clashes with another library's copy of it.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/log.h"

namespace engine {

namespace {

// Clamped before the cast because Lanczos weights can be negative and overshoot: 1.02 would round
// to 260 and wrap to 4 in a byte. In range, 0.5 gives 128.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Premultiplied float pixels, the space filters work in.
std::vector<float> premultiplied(const Image& img) {
    std::vector<float> out(static_cast<std::size_t>(img.width()) * img.height() * 4);
    const auto& px = img.data();
    for (std::size_t i = 0; i < out.size(); i += 4) {
        // Scaling colour by alpha lets a filter weigh it by coverage: bytes (255, 0, 0, 51) become
        // (0.2, 0, 0, 0.2), and a fully transparent pixel adds no colour.
        float a = px[i + 3] / 255.0f;
        out[i] = px[i] / 255.0f * a;
        out[i + 1] = px[i + 1] / 255.0f * a;
        out[i + 2] = px[i + 2] / 255.0f * a;
        out[i + 3] = a;
    }
    return out;
}

Image from_premultiplied(const std::vector<float>& px, int w, int h) {
    Image img(w, h);
    auto& out = img.data();
    for (std::size_t i = 0; i < px.size(); i += 4) {
        float a = std::clamp(px[i + 3], 0.0f, 1.0f);
        // Undoes the scaling: red 0.2 at alpha 0.2 gets inv 5 and returns to 255. At almost no
        // alpha the colour becomes black instead of a huge quotient.
        float inv = a > 1e-6f ? 1.0f / a : 0.0f;
        out[i] = to_byte(px[i] * inv);
        out[i + 1] = to_byte(px[i + 1] * inv);
        out[i + 2] = to_byte(px[i + 2] * inv);
        out[i + 3] = to_byte(a);
    }
    return img;
}

// Windowed sinc reaching three units either side. Zero needs its own case, as the formula would
// give 0 / 0 there; lanczos(1.5) is about -0.135, so weights can be negative.
double lanczos(double x) {
    constexpr double A = 3.0;
    if (x == 0) return 1.0;
    if (std::fabs(x) >= A) return 0.0;
    double px = PI * x;
    return A * std::sin(px) * std::sin(px / A) / (px * px);
}

// Resamples one axis: `count` lines of `src_len` samples (stride apart) into `dst_len`.
void resample_axis(const std::vector<float>& src, std::vector<float>& dst, int src_len, int dst_len, int count,
                   bool horizontal, int src_w, int dst_w) {
    // Source samples per destination sample. Shrinking 400 to 100 gives 4, which stretches the
    // filter to 12 samples each side so that skipped detail is averaged in; enlarging leaves it at
    // 3.
    double scale = static_cast<double>(src_len) / dst_len;
    double support = 3.0 * std::max(1.0, scale);
    double filter_scale = std::max(1.0, scale);
    std::vector<double> weights;
    for (int d = 0; d < dst_len; ++d) {
        // Sample centres lie at half positions, so with scale 4 destination 0 centres on 2.0,
        // between source samples 1 and 2. For 400 to 100, lo is cut to 0 and hi is 14.
        double center = (d + 0.5) * scale;
        int lo = std::max(0, static_cast<int>(std::floor(center - support)));
        int hi = std::min(src_len - 1, static_cast<int>(std::ceil(center + support)));
        weights.assign(hi - lo + 1, 0.0);
        double total = 0;
        // The weights depend on d alone, so one set serves all lines. Dividing by their sum later
        // keeps flat areas at their level even where the border cuts the window short.
        for (int s = lo; s <= hi; ++s) total += weights[s - lo] = lanczos((s + 0.5 - center) / filter_scale);
        if (total == 0) total = 1;
        for (int line = 0; line < count; ++line) {
            double acc[4] = {0, 0, 0, 0};
            for (int s = lo; s <= hi; ++s) {
                std::size_t at = horizontal ? (static_cast<std::size_t>(line) * src_w + s) * 4
                                            : (static_cast<std::size_t>(s) * src_w + line) * 4;
                double w = weights[s - lo];
                for (int c = 0; c < 4; ++c) acc[c] += src[at + c] * w;
            }
            std::size_t out = horizontal ? (static_cast<std::size_t>(line) * dst_w + d) * 4
                                         : (static_cast<std::size_t>(d) * dst_w + line) * 4;
            for (int c = 0; c < 4; ++c) dst[out + c] = static_cast<float>(acc[c] / total);
        }
    }
}

// One box pass of half-width r along rows (horizontal) or columns, edges clamped.
void box_pass(std::vector<float>& px, std::vector<float>& tmp, int w, int h, int r, bool horizontal) {
    int len = horizontal ? w : h, lines = horizontal ? h : w;
    float inv = 1.0f / (2 * r + 1);
    // Indices past either end repeat the edge sample: with r = 2, the window at i = 0 reads
    // samples 0, 0, 0, 1, 2.
    auto at = [&](int line, int i) {
        i = std::clamp(i, 0, len - 1);
        return horizontal ? (static_cast<std::size_t>(line) * w + i) * 4 : (static_cast<std::size_t>(i) * w + line) * 4;
    };
    for (int line = 0; line < lines; ++line) {
        float acc[4] = {0, 0, 0, 0};
        for (int i = -r; i <= r; ++i)
            for (int c = 0; c < 4; ++c) acc[c] += px[at(line, i) + c];
        for (int i = 0; i < len; ++i) {
            std::size_t o = at(line, i);
            for (int c = 0; c < 4; ++c) tmp[o + c] = acc[c] * inv;
            // Slides the window one step instead of summing it anew, so the cost per pixel does
            // not grow with r. The leaving sample must still hold its input value, hence the
            // separate tmp.
            std::size_t add = at(line, i + r + 1), sub = at(line, i - r);
            for (int c = 0; c < 4; ++c) acc[c] += px[add + c] - px[sub + c];
        }
    }
    // Puts the result back in px so that passes can be chained; tmp must be as large as px.
    px.swap(tmp);
}

}  // namespace

// The buffer size uses the clamped members, which relies on _width and _height being declared
// before _pixels. A negative side becomes 0 and gives an empty image.
Image::Image(int width, int height, Color fill_color)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * _height * 4) {
    fill(fill_color);
}

std::optional<Image> Image::load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    stbi_uc* decoded = stbi_load(path.c_str(), &w, &h, &n, 4);
    return adopt(decoded, w, h);
}

std::optional<Image> Image::decode(const std::uint8_t* bytes, std::size_t size) {
    int w = 0, h = 0, n = 0;
    stbi_uc* decoded = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    return adopt(decoded, w, h);
}

// Takes over stb's buffer: the pixels are copied and the buffer is freed here, so callers must not
// use it afterwards.
std::optional<Image> Image::adopt(unsigned char* decoded, int width, int height) {
    if (!decoded) return std::nullopt;
    Image img;
    img._width = width;
    img._height = height;
    img._pixels.assign(decoded, decoded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(decoded);
    return img;
}

bool Image::save_png(const std::string& path) const {
    if (empty()) return false;
    if (!stbi_write_png(path.c_str(), _width, _height, 4, _pixels.data(), _width * 4)) {
        log::error("render", "cannot write " + path);
        return false;
    }
    return true;
}

Color Image::get_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    const std::uint8_t* p = row(y) + x * 4;
    return Color::rgb8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = row(y) + x * 4;
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    p[3] = to_byte(c.a);
}

void Image::fill(Color c) {
    const std::uint8_t v[4] = {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
    for (std::size_t i = 0; i < _pixels.size(); i += 4) std::copy(v, v + 4, _pixels.begin() + i);
}

void Image::blit(const Image& src, int x, int y) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    // A source 10 wide placed at x = -3 gives x0 = 0 and x1 = 7, so copying starts at source
    // column 3.
    int x1 = std::min(_width, x + src._width), y1 = std::min(_height, y + src._height);
    // Without horizontal overlap the offsets below could leave the rows; without vertical overlap
    // the loop simply does not run.
    if (x1 <= x0) return;
    for (int yy = y0; yy < y1; ++yy) std::copy_n(src.row(yy - y) + (x0 - x) * 4, (x1 - x0) * 4, row(yy) + x0 * 4);
}

Image Image::cropped(int x, int y, int w, int h) const {
    int x0 = std::clamp(x, 0, _width), y0 = std::clamp(y, 0, _height);
    int x1 = std::clamp(x + w, 0, _width), y1 = std::clamp(y + h, 0, _height);
    Image out(x1 - x0, y1 - y0);
    for (int yy = y0; yy < y1; ++yy) std::copy_n(row(yy) + x0 * 4, (x1 - x0) * 4, out.row(yy - y0));
    return out;
}

Image Image::resized(int width, int height) const {
    width = std::max(1, width);
    height = std::max(1, height);
    if (empty()) return Image(width, height);
    if (width == _width && height == _height) return *this;
    std::vector<float> src = premultiplied(*this);
    // Width first, then height: 400x300 to 100x50 passes through a 100x300 buffer.
    std::vector<float> mid(static_cast<std::size_t>(width) * _height * 4);
    resample_axis(src, mid, _width, width, _height, true, _width, width);
    std::vector<float> dst(static_cast<std::size_t>(width) * height * 4);
    resample_axis(mid, dst, _height, height, width, false, width, width);
    return from_premultiplied(dst, width, height);
}

// The box half-width is half the radius, rounded: radius 5 gives 3, and a tiny radius still gives
// 1.
Image Image::blurred(float radius) const {
    if (empty() || radius <= 0) return *this;
    // Three box passes of this half-width approximate a Gaussian of sigma ~ radius / 2.
    int r = std::max(1, static_cast<int>(std::lround(radius / 2.0f)));
    std::vector<float> px = premultiplied(*this), tmp(px.size());
    for (int pass = 0; pass < 3; ++pass) {
        box_pass(px, tmp, _width, _height, r, true);
        box_pass(px, tmp, _width, _height, r, false);
    }
    return from_premultiplied(px, _width, _height);
}

void Image::flip_vertical() {
    std::vector<std::uint8_t> line(static_cast<std::size_t>(_width) * 4);
    for (int y = 0; y < _height / 2; ++y) {
        std::copy_n(row(y), line.size(), line.data());
        std::copy_n(row(_height - 1 - y), line.size(), row(y));
        std::copy_n(line.data(), line.size(), row(_height - 1 - y));
    }
}

Rect2 Image::used_rect() const {
    // The bounds start inverted so that the first visible pixel sets all four; x1 still at -1
    // means none was found.
    int x0 = _width, y0 = _height, x1 = -1, y1 = -1;
    for (int y = 0; y < _height; ++y) {
        const std::uint8_t* px = row(y);
        for (int x = 0; x < _width; ++x) {
            if (px[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    // Bounds are inclusive, hence the + 1: a lone visible pixel at (4, 7) gives size (1, 1).
    return {{static_cast<float>(x0), static_cast<float>(y0)},
            {static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)}};
}

}  // namespace engine
