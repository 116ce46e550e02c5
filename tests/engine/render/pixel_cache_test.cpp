/*
 * Stores a small picture in PixelCache and loads it back, then damages the file on disk in several
 * ways and expects each to count as a miss. A scoped data folder holds the cache file, so the
 * fixture can read and overwrite the very bytes that store() wrote.
 */
#include "engine/render/pixel_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/io/files.h"
#include "support/temp_dir.h"

using engine::Image;
using engine::PixelCache;

namespace {

// No two pixels are alike and the sides differ, so swapped axes or shifted rows show up. Alpha
// varies too.
Image sample_picture() {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.set_pixel(x, y, engine::Color::rgb8(x * 40, y * 80, 200, 255 - x));
    return image;
}

class PixelCacheTest : public ::testing::Test {
protected:
    testing_support::ScopedDataDir data;
    std::string path() const { return data.file("map.pixels"); }
    // Dereferences the read result unchecked, so the file must have been stored first.
    std::string contents() const { return *engine::Files::read(path()); }
    void overwrite(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }
};

TEST_F(PixelCacheTest, APictureComesBackAsItWasStored) {
    EXPECT_FALSE(PixelCache::load("map", 7)) << "nothing stored yet";
    PixelCache::store("map", 7, sample_picture());
    const auto kept = PixelCache::load("map", 7);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width(), 5);
    EXPECT_EQ(kept->height(), 3);
    EXPECT_EQ(kept->data(), sample_picture().data());
    // The number is stored with the picture; asking with another one is a miss, although the name
    // matches.
    EXPECT_FALSE(PixelCache::load("map", 8)) << "made from something else";
}

TEST_F(PixelCacheTest, ADamagedFileIsAMissAndTheNextStoreReplacesIt) {
    PixelCache::store("map", 7, sample_picture());
    const std::string good = contents();
    // Each entry gets its own copy of the good bytes, so the damages do not add up. They cover
    // wrong lengths in both directions as well as changes that keep the length, such as one
    // flipped bit in the last byte.
    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
        {"empty", [](std::string) { return std::string(); }},
        {"header only", [](std::string s) { return s.substr(0, 32); }},
        {"cut short", [](std::string s) { return s.substr(0, s.size() - 1); }},
        {"one byte more", [](std::string s) { return s + "x"; }},
        {"a pixel changed", [](std::string s) { return (s.back() ^= 1, s); }},
        {"another magic", [](std::string s) { return (s[0] = 'X', s); }},
        {"a huge size", [](std::string s) { return (s[16] = '\xff', s[17] = '\xff', s); }},
        {"not ours", [](std::string) { return std::string(4096, 'A'); }},
    };
    for (const auto& [what, damage] : damages) {
        overwrite(damage(good));
        EXPECT_FALSE(PixelCache::load("map", 7)) << what;
    }
    PixelCache::store("map", 7, sample_picture());
    EXPECT_TRUE(PixelCache::load("map", 7));
}

TEST(PixelCacheHash, TellsApartWhatDiffersAndRepeatsWhatDoesNot) {
    EXPECT_EQ(PixelCache::hash("board"), PixelCache::hash("board"));
    EXPECT_NE(PixelCache::hash("board"), PixelCache::hash("boarD"));
    EXPECT_NE(PixelCache::hash("board"), PixelCache::hash("board", 1));
    // The two strings differ only in length, so the length has to affect the hash as well as the
    // bytes.
    EXPECT_NE(PixelCache::hash(std::string(9, '\0')), PixelCache::hash(std::string(8, '\0')));
}

}  // namespace
