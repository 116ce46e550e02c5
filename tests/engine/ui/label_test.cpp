/*
 * Checks a Label's minimum size, wrapping, trimming, alignment and theme values. Expected sizes
 * are measured from the same default font instead of being written as pixel counts, so they follow
 * the font's metrics. Drawing is checked through the text commands the label records, after a
 * layout pass has given it its size.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/render/recording_canvas.h"
#include "engine/text/font.h"
#include "engine/ui/v_box_container.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasCommand;
using engine::Color;
using engine::Label;
using engine::Vec2;

class Labels : public ui_testing::UiTest {
protected:
    // Used for measuring. Tests without a font size override measure at 16, the size such a label
    // is expected to use.
    std::shared_ptr<engine::Font> font = engine::Font::default_font();
};

TEST_F(Labels, ALineNeedsItsMeasuredWidthAndOneLineOfHeight) {
    ASSERT_TRUE(font);
    auto& label = root().add<Label>("Pilih bahasa");
    label.add_theme_font_size_override("font_size", 22);
    Vec2 need = label.combined_minimum_size();
    // The minimum is rounded up to whole pixels; rounding down could leave the text a fraction too
    // wide for its own label.
    EXPECT_EQ(need.x, std::ceil(font->string_width("Pilih bahasa", 22)));
    EXPECT_EQ(need.y, std::ceil(font->line_height(22)));
}

TEST_F(Labels, AWrappedLabelGrowsTallerInANarrowColumn) {
    auto& column = root().add<engine::VBoxContainer>();
    // Fixes the width at 120, so the label has to wrap and can grow only in height.
    column.set_custom_minimum_size({120, 0});
    auto& label = column.add<Label>("a long line of words that cannot fit in one row");
    label.set_autowrap(Label::Autowrap::WORD);
    advance(0.05);
    ASSERT_GT(label.lines().size(), 2u);
    EXPECT_EQ(label.size().x, 120);
    // The height per line is rounded down here, which makes this a lower bound that holds however
    // the label rounds its total.
    EXPECT_GE(label.size().y, static_cast<float>(label.lines().size()) * std::floor(font->line_height(16)));
    // The column must follow the wrapped height, which is known only once the label has been given
    // its width.
    EXPECT_EQ(column.size().y, label.size().y);
}

TEST_F(Labels, TheThemeGivesColourOutlineAndShadow) {
    auto& label = root().add<Label>("Gold");
    label.add_theme_color_override("font_color", Color::hex("edc87a"));
    label.add_theme_color_override("font_outline_color", Color::hex("0b1717"));
    label.add_theme_constant_override("outline_size", 3);
    label.add_theme_color_override("font_shadow_color", Color{0, 0, 0, 0.65f});
    label.add_theme_constant_override("shadow_offset_x", 0);
    label.add_theme_constant_override("shadow_offset_y", 2);
    settle();
    auto texts = label.drawn().of_kind(CanvasCommand::Kind::TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "Gold");
    EXPECT_EQ(texts[0]->style.color, Color::hex("edc87a"));
    EXPECT_EQ(texts[0]->style.outline_size, 3);
    EXPECT_EQ(texts[0]->style.outline_color, Color::hex("0b1717"));
    EXPECT_EQ(texts[0]->style.shadow_color, (Color{0, 0, 0, 0.65f}));
    // The two separate theme constants arrive as one vector.
    EXPECT_EQ(texts[0]->style.shadow_offset, (Vec2{0, 2}));
}

TEST_F(Labels, ATrimmedLabelEndsInAnEllipsisInsteadOfWidening) {
    auto& label = root().add<Label>("Bahasa Indonesia untuk semua");
    label.set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    label.set_size({90, 30});
    settle();
    // Read after settling: a minimum based on the full text would have pushed the width back above
    // 90.
    EXPECT_EQ(label.size().x, 90);
    auto texts = label.drawn().texts();
    ASSERT_EQ(texts.size(), 1u);
    // U+2026 is the single ellipsis character, not three dots.
    EXPECT_NE(texts[0].find("\u2026"), std::string::npos);
}

TEST_F(Labels, CentredTextSitsInTheMiddleOfAWiderLabel) {
    auto& label = root().add<Label>("Hi");
    label.set_horizontal_alignment(Label::Align::CENTER);
    label.set_vertical_alignment(Label::VAlign::CENTER);
    label.set_size({200, 100});
    settle();
    auto text = label.drawn().of_kind(CanvasCommand::Kind::TEXT).front();
    float width = font->string_width("Hi", 16);
    // The baseline's x is the left edge of the text, so a 20 wide text would start at (200 - 20) /
    // 2 = 90.
    EXPECT_NEAR(text->baseline.x, (200 - width) / 2, 0.5f);
    // A loose band around the middle at 50, since the exact baseline depends on the font's ascent
    // and descent.
    EXPECT_GT(text->baseline.y, 40);
    EXPECT_LT(text->baseline.y, 65);
}

TEST_F(Labels, ChangingTheTextUpdatesTheMinimumAndTheDrawing) {
    auto& label = root().add<Label>("1");
    settle();
    // Copied now, because size() will change with the new text.
    float narrow = label.size().x;
    label.set_text("1000000");
    settle();
    EXPECT_GT(label.size().x, narrow);
    EXPECT_EQ(label.drawn().texts(), (std::vector<std::string>{"1000000"}));
}

}  // namespace
