/*
 * Holds an image on the CPU until a draw asks for its GL name, then uploads it with premultiplied
 * colour. Edits only record what is pending: a replacement requests a full upload, a dirty mark
 * widens a single span of rows, and gl_name settles both before it returns. Adopted GL textures
 * start with nothing pending, so their name comes back at once.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"

namespace engine {

std::uint64_t Texture::next_id() {
    static std::uint64_t last = 0;
    return ++last;
}

std::shared_ptr<Texture> Texture::from_image(Image image, Filter filter, bool keep_pixels) {
    std::shared_ptr<Texture> t(new Texture());
    // The size is read before the image is moved away below.
    t->_width = image.width();
    t->_height = image.height();
    t->_filter = filter;
    t->_keep_pixels = keep_pixels;
    t->_pixels = std::move(image);
    return t;
}

std::shared_ptr<Texture> Texture::load(const std::string& path) {
    auto image = Image::load(path);
    if (!image) {
        log::warning("render", "cannot load texture " + path);
        return nullptr;
    }
    return from_image(std::move(*image));
}

std::shared_ptr<Texture> Texture::adopt_gl(unsigned gl_name, int width, int height, bool flipped) {
    std::shared_ptr<Texture> t(new Texture());
    t->_gl = gl_name;
    t->_width = width;
    t->_height = height;
    t->_flipped = flipped;
    t->_needs_full_upload = false;
    return t;
}

Texture::~Texture() {
    if (_gl && GlContext::alive()) glDeleteTextures(1, &_gl);
}

void Texture::mark_dirty(int y0, int y1) {
    touch_content();
    y0 = std::clamp(y0, 0, _height);
    y1 = std::clamp(y1, 0, _height);
    if (y1 <= y0) return;
    // An empty span means nothing is pending. Otherwise both spans merge into one: rows 2 to 5 and
    // 20 to 22 become 2 to 22, including the unchanged rows between.
    if (_dirty_y1 <= _dirty_y0) {
        _dirty_y0 = y0;
        _dirty_y1 = y1;
    } else {
        _dirty_y0 = std::min(_dirty_y0, y0);
        _dirty_y1 = std::max(_dirty_y1, y1);
    }
}

void Texture::replace(Image image) {
    touch_content();
    _width = image.width();
    _height = image.height();
    _pixels = std::move(image);
    // A full upload allocates storage again, so the size may differ, and it also clears any dirty
    // span left from the old image.
    _needs_full_upload = true;
    ++_revision;
}

unsigned Texture::gl_name() {
    if (_needs_full_upload || _dirty_y1 > _dirty_y0) upload();
    return _gl;
}

namespace {
bool opaque_rows(const Image& img, int y0, int y1) {
    const std::uint8_t* src = img.row(y0);
    const std::size_t bytes = static_cast<std::size_t>(img.width()) * (y1 - y0) * 4;
    std::uint8_t all = 255;
    // The AND stays 255 only if every alpha byte has all its bits set.
    for (std::size_t i = 3; i < bytes; i += 4) all &= src[i];
    return all == 255;
}

// The canvas blends premultiplied colour; straight-alpha pixels are converted
// on the way up. Opaque rows are already premultiplied and go up as they are:
// the pixels to upload, in `out` or straight from the image.
const std::uint8_t* premultiply_rows(const Image& img, int y0, int y1, std::vector<std::uint8_t>& out) {
    // The result points into the image or into `out`, so both must stay unchanged until GL has
    // read it.
    if (opaque_rows(img, y0, y1)) return img.row(y0);
    out.resize(static_cast<std::size_t>(img.width()) * (y1 - y0) * 4);
    const std::uint8_t* src = img.row(y0);
    for (std::size_t i = 0; i < out.size(); i += 4) {
        unsigned a = src[i + 3];
        // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        out[i] = static_cast<std::uint8_t>((src[i] * a + 127) / 255);
        out[i + 1] = static_cast<std::uint8_t>((src[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<std::uint8_t>((src[i + 2] * a + 127) / 255);
        out[i + 3] = static_cast<std::uint8_t>(a);
    }
    return out.data();
}
}  // namespace

void Texture::upload() {
    if (!_pixels || _pixels->empty()) {
        // Clearing the flags keeps gl_name from trying again on each call; the GL name stays as it
        // was, 0 if none was made.
        _needs_full_upload = false;
        _dirty_y0 = _dirty_y1 = 0;
        return;
    }
    std::vector<std::uint8_t> bytes;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (_needs_full_upload) {
        // A replaced texture keeps its GL name and only gets new contents.
        if (!_gl) glGenTextures(1, &_gl);
        glBindTexture(GL_TEXTURE_2D, _gl);
        GLint f = _filter == Filter::LINEAR ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        // Wrap and filter are set only on this path, so a repeat flag changed later waits for the
        // next full upload.
        const GLint wrap = _repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        const std::uint8_t* up = premultiply_rows(*_pixels, 0, _height, bytes);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, up);
    } else {
        glBindTexture(GL_TEXTURE_2D, _gl);
        const std::uint8_t* up = premultiply_rows(*_pixels, _dirty_y0, _dirty_y1, bytes);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirty_y0, _width, _dirty_y1 - _dirty_y0, GL_RGBA, GL_UNSIGNED_BYTE, up);
    }
    _needs_full_upload = false;
    _dirty_y0 = _dirty_y1 = 0;
    // GL has copied the pixels by now. Once they are dropped, a later mark_dirty has nothing to
    // send.
    if (!_keep_pixels) _pixels.reset();
}

}  // namespace engine
