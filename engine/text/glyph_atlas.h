#pragma once
// GlyphAtlas: one texture that holds every rasterised glyph in use, of
// every font and size, plus a small white block that untextured shapes
// sample, so shapes and text of a screen share one texture and one batch.
//
// Glyphs are packed in shelves and kept for the run. When the texture is
// full it first grows (512 -> 1024 -> 2048 -> 4096 square); at the largest size it
// is emptied and `generation` goes up, and glyphs are rasterised again as
// they are next drawn. Positions are kept in texels, so growing needs no
// change to what was packed.
//
// The atlas is an engine singleton (`shared`), resettable for tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Texture;

class GlyphAtlas {
public:
    struct Key {
        std::uint64_t font_id = 0;
        std::uint32_t glyph = 0;
        std::uint16_t pixel_size = 0;
        std::uint16_t outline = 0;
        bool operator==(const Key&) const = default;
    };
    // A packed glyph: its texel rectangle and where it sits relative to
    // the pen on the baseline (left bearing, top above the baseline).
    struct Entry {
        int x = 0, y = 0, w = 0, h = 0;
        int left = 0, top = 0;
    };
    // Coverage of a glyph, 8 bits a texel, row by row.
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<std::uint8_t> coverage;
    };

    static constexpr int START_SIZE = 512;
    static constexpr int MAX_SIZE = 4096;

    GlyphAtlas();
    ~GlyphAtlas();

    static GlyphAtlas& shared();
    static void reset_shared();

    // The packed glyph for `key`, rasterised by `rasterize` (a callable
    // giving std::optional<Bitmap>) the first time; nullptr when it gives
    // nothing (a blank glyph, say). A template, so a lookup allocates nothing.
    template <class Rasterize>
    const Entry* find_or_add(const Key& key, Rasterize&& rasterize) {
        if (auto it = _entries.find(key); it != _entries.end()) return it->second ? &*it->second : nullptr;
        return add(key, rasterize());
    }
    // A small colour picture (straight alpha) packed in the atlas under its
    // texture's id and revision, so interface pictures draw in the same
    // batch as text and shapes. The entry is the picture's own texels (its
    // edge is repeated one texel outward, so filtering never bleeds); nullptr
    // when it does not fit. Packed again after the atlas is emptied.
    const Entry* find_or_add_picture(std::uint64_t texture_id, std::uint64_t revision, const Image& picture);
    // Pictures up to this side are worth packing.
    static constexpr int MAX_PICTURE = 256;

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    int size() const { return _size; }
    // The centre of the white block, in texels.
    static Vec2 solid_texel();
    std::uint64_t generation() const { return _generation; }
    std::size_t glyph_count() const { return _entries.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()(k.font_id * 0x9E3779B97F4A7C15ull ^ (std::uint64_t(k.glyph) << 32) ^
                                              (std::uint64_t(k.pixel_size) << 16) ^ k.outline);
        }
    };
    const Entry* add(const Key& key, std::optional<Bitmap> bitmap);
    std::optional<Entry> pack_with_retries(int w, int h);
    std::optional<Entry> pack(int w, int h);
    void grow_or_clear();
    void put_white_block();

    int _size = START_SIZE;
    int _shelf_x = 0, _shelf_y = 0, _shelf_h = 0;
    std::uint64_t _generation = 0;
    std::shared_ptr<Texture> _texture;
    std::unordered_map<Key, std::optional<Entry>, KeyHash> _entries;
};

}  // namespace engine
