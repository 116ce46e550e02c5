/*
 * Loads fonts through the engine and checks measuring, shaping and the glyph cache against a real
 * installed face. The fixture holds the default font. The last test loads an optional variable
 * font and is skipped when that is not there.
 */
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/text/glyph_atlas.h"

using engine::Font;

namespace {
struct FontTest : ::testing::Test {
    std::shared_ptr<Font> font = Font::default_font();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use font without
    // checking it.
    void SetUp() override { ASSERT_TRUE(font) << "fonts-dejavu-core is needed"; }
};
}  // namespace

TEST_F(FontTest, TheDefaultFaceIsFoundThroughFontconfigOnce) {
    EXPECT_EQ(font->family_name(), "DejaVu Sans");
    // Compares the pointers: a second request must hand out the same object, not load the face
    // again.
    EXPECT_EQ(Font::default_font(), font);
}

TEST_F(FontTest, MetricsScaleLinearlyWithTheSize) {
    for (const char* text : {"Varendali", "Giliran ke-12 \u2014 Pulau", "iiii WWWW"}) {
        float w22 = font->string_width(text, 22), w44 = font->string_width(text, 44);
        EXPECT_GT(w22, 0) << text;
        // Holds only if glyph advances are not rounded to whole pixels at each size.
        EXPECT_NEAR(w44, 2 * w22, 1e-3f) << text;
    }
    EXPECT_NEAR(font->line_height(30), 2 * font->line_height(15), 1e-4f);
    EXPECT_GT(font->ascent(20), font->descent(20));
    EXPECT_EQ(font->string_width("", 22), 0.0f);
}

TEST_F(FontTest, WidthsAddUpAcrossWordsAndCombiningMarksTakeNoRoom) {
    float a = font->string_width("Pulau", 20), b = font->string_width(" Naga", 20);
    // The wide tolerance allows for a small adjustment where the two pieces meet.
    EXPECT_NEAR(font->string_width("Pulau Naga", 20), a + b, 0.5f);
    EXPECT_NEAR(font->string_width("e\u0301", 20), font->string_width("e", 20), 0.01f);
}

TEST_F(FontTest, AMissingFileIsNoFont) {
    EXPECT_EQ(Font::load("/no/such/font.ttf"), nullptr);
    // Where this file exists it is plain text, so the path can be opened but holds no face.
    EXPECT_EQ(Font::load("/etc/hostname"), nullptr);
}

TEST_F(FontTest, VariationsOnAFaceWithoutAxesAreIgnored) {
    auto plain = Font::load(font->path(), {{"wght", 700}});
    ASSERT_TRUE(plain);
    // The result is optional and stays empty for an axis the face does not have.
    EXPECT_FALSE(plain->variation("wght"));
    EXPECT_NEAR(plain->string_width("Naga", 20), font->string_width("Naga", 20), 1e-3f);
}

TEST_F(FontTest, MissingCharactersComeFromTheFallback) {
    // A face without Latin letters would draw boxes; the fallback gives real glyphs.
    std::vector<Font::Placed> placed;
    font->shape("A", 20, placed);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].font, font.get());
    // Index 0 is the glyph a font keeps for characters it lacks.
    EXPECT_NE(placed[0].glyph, 0u);
}

TEST_F(FontTest, GlyphsRasteriseIntoTheSharedAtlasOncePerSizeAndOutline) {
    // The atlas is shared by the whole process, so glyphs left by other tests would upset the
    // count below.
    engine::GlyphAtlas::reset_shared();
    std::vector<Font::Placed> placed;
    font->shape("g", 24, placed);
    const auto* plain = font->atlas_glyph(placed[0].glyph, 24, 0);
    const auto* outlined = font->atlas_glyph(placed[0].glyph, 24, 3);
    ASSERT_TRUE(plain && outlined);
    EXPECT_GT(outlined->w, plain->w) << "the outline widens the glyph";
    // top is measured upwards from the baseline, so top - h is the lower edge of the glyph.
    EXPECT_LT(plain->top - plain->h, 0) << "g reaches below the baseline";
    // The same pointer shows a cache hit, and the count of 2 below is the plain and the outlined
    // glyph with nothing added by this repeat.
    EXPECT_EQ(font->atlas_glyph(placed[0].glyph, 24, 0), plain);
    EXPECT_EQ(engine::GlyphAtlas::shared().glyph_count(), 2u);
    std::vector<Font::Placed> space;
    font->shape(" ", 24, space);
    EXPECT_EQ(font->atlas_glyph(space[0].glyph, 24, 0), nullptr) << "blank glyphs take no room";
}

TEST(VariableFont, TheWeightAxisIsSetAndWidensTheLetters) {
    const char* assets = std::getenv("VARENDALI_ASSETS_DIR");
    std::string path = std::string(assets ? assets : "assets") + "/fonts/Cinzel-Variable.ttf";
    auto regular = Font::load(path, {{"wght", 400}});
    if (!regular) GTEST_SKIP() << "the optional theme fonts are not installed (tools/fetch_fonts)";
    auto bold = Font::load(path, {{"wght", 700}});
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->variation("wght"), 700.0f);
    EXPECT_GT(bold->string_width("VARENDALI", 30), regular->string_width("VARENDALI", 30));
    // Asks for far more than the axis offers. The load still succeeds and variation() reports the
    // value really in use.
    auto clamped = Font::load(path, {{"wght", 5000}});
    EXPECT_LE(*clamped->variation("wght"), 900.0f) << "values beyond the axis are clamped";
}
