/*
 * Samples NoiseTexture both as raw values and as a finished image, checking that the pattern
 * tiles, keeps to its two colours and depends on its seed. The settings from ground() are shared,
 * so each test changes only what it is about.
 */
#include "engine/three/noise_texture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

NoiseTexture::Settings ground() {
    NoiseTexture::Settings s;
    s.size = 128;
    s.frequency = 0.035f;
    s.seed = 5;
    s.from = Color::hex("183d30");
    s.to = Color::hex("365f35");
    return s;
}

TEST(NoiseTexture, ItMeetsItselfAcrossEveryEdge) {
    const NoiseTexture::Settings s = ground();
    float seam = 0, inside = 0;
    for (int i = 0; i < s.size; ++i) {
        const float f = static_cast<float>(i);
        // The pattern repeats after size units, so coordinate 128 must give the value at 0.
        EXPECT_FLOAT_EQ(NoiseTexture::value(s, 0, f), NoiseTexture::value(s, 128, f));
        EXPECT_FLOAT_EQ(NoiseTexture::value(s, f, 0), NoiseTexture::value(s, f, 128));
        // 127 and 0 are neighbours once the texture repeats. The largest step between them is
        // measured against the step between columns 64 and 65.
        seam = std::max(seam, std::abs(NoiseTexture::value(s, 127, f) - NoiseTexture::value(s, 0, f)));
        inside = std::max(inside, std::abs(NoiseTexture::value(s, 64, f) - NoiseTexture::value(s, 65, f)));
    }
    // Across the seam it changes no faster than between neighbours inside.
    EXPECT_LE(seam, inside * 1.5f + 1e-3f);
}

TEST(NoiseTexture, ColoursStayOnTheRampAndVaryOverIt) {
    const NoiseTexture::Settings s = ground();
    const Image img = NoiseTexture::image(s);
    ASSERT_EQ(img.width(), 128);
    float lo = 1, hi = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) {
            const Color c = img.get_pixel(x, y);
            // Image channels are rounded to 8 bits, so one step beyond the ramp is allowed.
            EXPECT_GE(c.g, s.from.g - 1.0f / 255);
            EXPECT_LE(c.g, s.to.g + 1.0f / 255);
            lo = std::min(lo, c.g);
            hi = std::max(hi, c.g);
        }
    // Without this, an image of one flat colour would pass the range checks.
    EXPECT_GT(hi - lo, (s.to.g - s.from.g) * 0.5f);
}

TEST(NoiseTexture, TheSeedDecidesThePattern) {
    NoiseTexture::Settings a = ground(), b = ground();
    EXPECT_FLOAT_EQ(NoiseTexture::value(a, 10.5f, 20.25f), NoiseTexture::value(b, 10.5f, 20.25f));
    // Up to here both settings were equal, so the seed alone accounts for the differences counted
    // below.
    b.seed = 6;
    int differ = 0;
    for (int i = 0; i < 20; ++i)
        if (NoiseTexture::value(a, 7.0f * i, 3.0f * i) != NoiseTexture::value(b, 7.0f * i, 3.0f * i)) ++differ;
    EXPECT_GT(differ, 15);
}

}  // namespace
}  // namespace engine
