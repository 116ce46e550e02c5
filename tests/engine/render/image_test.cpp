/*
 * Exercises Image on small pictures held in memory: pixel access and cropping at the borders,
 * resizing and blurring, and a PNG round trip through a temporary folder. Expected values are
 * exact where pixels are only copied and allow a tolerance where they are resampled.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/temp_dir.h"

using engine::Color;
using engine::Image;

namespace {
// The default tolerance is one and a half steps of an 8-bit channel, enough for rounding.
bool near(Color a, Color b, float tol = 1.5f / 255) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
           std::fabs(a.a - b.a) <= tol;
}
}  // namespace

TEST(Image, SetsAndReadsPixelsAndIgnoresOnesOutside) {
    Image img(4, 3);
    img.set_pixel(1, 2, Color::hex("c8974a"));
    img.set_pixel(-1, 0, {1, 1, 1, 1});
    // x = 4 is one past the last column of an image 4 wide.
    img.set_pixel(4, 0, {1, 1, 1, 1});
    EXPECT_EQ(img.get_pixel(1, 2).to_rgba32(), 0xc8974affu);
    EXPECT_EQ(img.get_pixel(0, 0).to_rgba32(), 0u);
    EXPECT_EQ(img.get_pixel(9, 9).to_rgba32(), 0u);
}

TEST(Image, CropsToTheRequestedPartClippedToTheImage) {
    Image img(10, 10);
    img.set_pixel(6, 7, {1, 0, 0, 1});
    // Columns 5 to 24 are cut at the image's edge to 5 to 9, which leaves a width of 5. The marked
    // pixel (6, 7) becomes (1, 2).
    Image part = img.cropped(5, 5, 20, 3);
    EXPECT_EQ(part.width(), 5);
    EXPECT_EQ(part.height(), 3);
    EXPECT_EQ(part.get_pixel(1, 2).to_rgba32(), 0xff0000ffu);
}

TEST(Image, ResizingAndBlurringKeepAFlatColourFlat) {
    Image flat(40, 30, Color::hex("6b4326"));
    for (const Image& out : {flat.resized(13, 7), flat.resized(120, 90), flat.blurred(6)}) {
        for (int y = 0; y < out.height(); y += 3)
            for (int x = 0; x < out.width(); x += 3)
                ASSERT_TRUE(near(out.get_pixel(x, y), Color::hex("6b4326"))) << x << "," << y;
    }
}

TEST(Image, TransparentPixelsDoNotDarkenResampledEdges) {
    Image img(8, 8);  // transparent black
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) img.set_pixel(x, y, {1, 1, 1, 1});
    Image half = img.resized(4, 4);
    // Column 2 covers source columns 4 and 5, which are fully transparent, so its alpha comes from
    // white pixels across the edge. Averaging colour without weighting it by alpha would mix in
    // the black.
    Color edge = half.get_pixel(2, 1);
    EXPECT_GT(edge.a, 0.0f);
    EXPECT_GT(edge.r, 0.95f) << "colour stays white where it fades out";
}

TEST(Image, BlurSpreadsASpotAndKeepsItsTotal) {
    Image img(41, 41, {0, 0, 0, 1});
    for (int y = 18; y <= 22; ++y)
        for (int x = 18; x <= 22; ++x) img.set_pixel(x, y, {1, 1, 1, 1});
    Image soft = img.blurred(6);
    float total = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x) total += soft.get_pixel(x, y).r;
    // The spot is 5 by 5 white pixels, 25 in all, and far enough from the borders for the blur to
    // lose next to nothing.
    EXPECT_NEAR(total, 25.0f, 1.5f);
    EXPECT_LT(soft.get_pixel(20, 20).r, 0.8f);
    EXPECT_GT(soft.get_pixel(26, 20).r, 0.0f);
}

TEST(Image, SavesAndLoadsAPngRoundTrip) {
    testing_support::TempDir dir;
    Image img(5, 4, {0, 0, 0, 0});
    img.set_pixel(4, 3, Color::hex("7cc98a"));
    ASSERT_TRUE(img.save_png(dir.file("a.png")));
    auto back = Image::load(dir.file("a.png"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 5);
    EXPECT_EQ(back->get_pixel(4, 3).to_rgba32(), 0x7cc98affu);
    EXPECT_FALSE(Image::load(dir.file("missing.png")));
    // Saving does not create missing folders; it reports failure.
    EXPECT_FALSE(img.save_png(dir.file("no/such/folder/a.png")));
}
