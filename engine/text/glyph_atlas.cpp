/*
 * Packs glyph coverage and small pictures into one square texture and remembers where each landed.
 * New content goes through pack_with_retries, which asks pack for room on the current shelf and
 * calls grow_or_clear between attempts; the texels are then written to the texture's image and the
 * touched rows marked dirty. The shelf cursor, the image and the entry map change together when
 * the atlas is emptied, so an Entry pointer must not be kept past a change of generation.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {

namespace {
constexpr int PAD = 1;          // empty texels around each glyph so filtering never bleeds
constexpr int WHITE_BLOCK = 4;  // texels square, at the top-left corner
std::unique_ptr<GlyphAtlas>& shared_slot() {
    static std::unique_ptr<GlyphAtlas> slot;
    return slot;
}
}  // namespace

GlyphAtlas::GlyphAtlas() {
    _texture = Texture::from_image(Image(_size, _size, {1, 1, 1, 0}), Texture::Filter::LINEAR, true);
    put_white_block();
}

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::shared() {
    auto& slot = shared_slot();
    if (!slot) slot = std::make_unique<GlyphAtlas>();
    return *slot;
}

void GlyphAtlas::reset_shared() { shared_slot().reset(); }

void GlyphAtlas::put_white_block() {
    Image* img = _texture->pixels();
    for (int y = 0; y < WHITE_BLOCK; ++y)
        for (int x = 0; x < WHITE_BLOCK; ++x) img->set_pixel(x, y, {1, 1, 1, 1});
    _texture->mark_dirty(0, WHITE_BLOCK);
    // The block takes the first slot of the first shelf, so packing goes on at x = 4 + 1 = 5.
    _shelf_x = WHITE_BLOCK + PAD;
    _shelf_y = 0;
    _shelf_h = WHITE_BLOCK;
}

Vec2 GlyphAtlas::solid_texel() { return {WHITE_BLOCK * 0.5f, WHITE_BLOCK * 0.5f}; }

// Takes room from the current shelf, or opens a new one below when the row is full: at size 512
// with _shelf_x at 500, a glyph 20 wide needs 521 and moves down. A shelf becomes as tall as its
// tallest item.
std::optional<GlyphAtlas::Entry> GlyphAtlas::pack(int w, int h) {
    if (w + PAD > _size || h + PAD > _size) return std::nullopt;
    if (_shelf_x + w + PAD > _size) {
        _shelf_y += _shelf_h + PAD;
        _shelf_x = 0;
        _shelf_h = 0;
    }
    if (_shelf_y + h + PAD > _size) return std::nullopt;
    Entry e;
    e.x = _shelf_x;
    e.y = _shelf_y;
    e.w = w;
    e.h = h;
    _shelf_x += w + PAD;
    _shelf_h = std::max(_shelf_h, h);
    return e;
}

void GlyphAtlas::grow_or_clear() {
    if (_size < MAX_SIZE) {
        int old_size = _size;
        _size *= 2;
        Image bigger(_size, _size, {1, 1, 1, 0});
        bigger.blit(*_texture->pixels(), 0, 0);
        _texture->replace(std::move(bigger));
        // The old square stays where it was; new shelves start below it.
        _shelf_y = old_size;
        _shelf_x = 0;
        _shelf_h = 0;
        return;
    }
    // Entry pointers handed out so far die here. The white block is wiped with the rest and must
    // be put back, which also rewinds the shelf cursor.
    _entries.clear();
    ++_generation;
    _texture->replace(Image(_size, _size, {1, 1, 1, 0}));
    put_white_block();
}

const GlyphAtlas::Entry* GlyphAtlas::add(const Key& key, std::optional<Bitmap> bitmap) {
    // Blanks are stored as nullopt, so later lookups find an answer without rasterising again.
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) {
        _entries.emplace(key, std::nullopt);
        return nullptr;
    }
    std::optional<Entry> slot = pack_with_retries(bitmap->width, bitmap->height);
    if (!slot) {
        _entries.emplace(key, std::nullopt);
        return nullptr;
    }
    slot->left = bitmap->left;
    slot->top = bitmap->top;
    // Fetched only after packing, because growing or clearing replaces the image.
    Image* img = _texture->pixels();
    for (int y = 0; y < bitmap->height; ++y) {
        std::uint8_t* row = img->row(slot->y + y) + slot->x * 4;
        const std::uint8_t* src = bitmap->coverage.data() + static_cast<std::size_t>(y) * bitmap->width;
        for (int x = 0; x < bitmap->width; ++x) row[x * 4 + 3] = src[x];
    }
    _texture->mark_dirty(slot->y, slot->y + bitmap->height);
    // Elements of an unordered_map keep their address through later inserts, so this pointer holds
    // until the map is cleared.
    return &*_entries.emplace(key, slot).first->second;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::pack_with_retries(int w, int h) {
    std::optional<Entry> slot = pack(w, h);
    // Three rounds take the atlas from 512 to 4096; once there, a round empties it instead.
    for (int tries = 0; !slot && tries < 3; ++tries) {
        grow_or_clear();
        slot = pack(w, h);
    }
    return slot;
}

const GlyphAtlas::Entry* GlyphAtlas::find_or_add_picture(std::uint64_t texture_id, std::uint64_t revision,
                                                         const Image& picture) {
    // Font ids count up from 1; pictures take the top bit, so keys never meet.
    const Key key{texture_id | (1ull << 63), static_cast<std::uint32_t>(revision), 0, 0xffff};
    if (auto it = _entries.find(key); it != _entries.end()) return it->second ? &*it->second : nullptr;
    const int w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0 || w > MAX_PICTURE || h > MAX_PICTURE) return nullptr;
    std::optional<Entry> slot = pack_with_retries(w + 2, h + 2);
    if (!slot) {
        _entries.emplace(key, std::nullopt);
        return nullptr;
    }
    Image* img = _texture->pixels();
    for (int y = -1; y <= h; ++y) {
        std::uint8_t* row = img->row(slot->y + 1 + y) + (slot->x + 1) * 4;
        // Clamping repeats the edge: for a picture 16 wide, x = -1 copies texel 0 and x = 16
        // copies texel 15, filling a slot 18 wide.
        const std::uint8_t* src = picture.row(std::clamp(y, 0, h - 1));
        for (int x = -1; x <= w; ++x) {
            const std::uint8_t* texel = src + std::clamp(x, 0, w - 1) * 4;
            std::copy(texel, texel + 4, row + x * 4);
        }
    }
    _texture->mark_dirty(slot->y, slot->y + h + 2);
    Entry placed{slot->x + 1, slot->y + 1, w, h, 0, 0};
    return &*_entries.emplace(key, placed).first->second;
}

}  // namespace engine
