/*
 * Lays out short texts with the default font and checks the resulting lines, sizes and drawing
 * commands. Each test sets text, width and modes on the layout and then reads lines() or draws to
 * a recording canvas. Expected widths are measured with the same font rather than written as
 * numbers, so the tests do not depend on exact glyph metrics.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/recording_canvas.h"
#include "engine/text/font.h"

using engine::Font;
using engine::TextLayout;

namespace {

struct TextLayoutTest : ::testing::Test {
    std::shared_ptr<Font> font = Font::default_font();
    TextLayout layout;
    void SetUp() override {
        ASSERT_TRUE(font);
        layout.set_font(font);
        layout.set_font_size(20);
    }
    // Measures at size 20, which must match the set_font_size() call in SetUp, or the expected
    // widths would not fit the layout.
    float width(const char* text) { return font->string_width(text, 20); }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& l : layout.lines()) out.push_back(l.text);
        return out;
    }
};

const char* ISLAND = "Perahu layar berlabuh di dermaga pulau";

}  // namespace

TEST_F(TextLayoutTest, LinesBreakOnlyAtLineBreaksWithoutWrapping) {
    layout.set_text("Giliran 1\nPulau Naga\n\nSelesai");
    // The empty line between two breaks is kept and takes its full height, which makes four lines
    // in the size below.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Giliran 1", "Pulau Naga", "", "Selesai"}));
    EXPECT_NEAR(layout.size().y, 4 * layout.line_height(), 1e-3f);
    EXPECT_NEAR(layout.size().x, width("Pulau Naga"), 1e-3f);
}

TEST_F(TextLayoutTest, WordWrapFitsEveryLineAndKeepsWordsWhole) {
    layout.set_text(ISLAND);
    // The extra unit keeps rounding from pushing the third word to the next line.
    layout.set_width(width("Perahu layar berlabuh") + 1);
    layout.set_autowrap(TextLayout::Autowrap::WORD);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Perahu layar berlabuh", "di dermaga pulau"}));
    for (const auto& l : layout.lines()) EXPECT_LE(l.width, layout.width());
}

TEST_F(TextLayoutTest, ALongWordOverflowsInWordModeAndIsSplitInSmartMode) {
    layout.set_text("Ke pelabuhanpelabuhanpelabuhan");
    layout.set_width(width("Ke pelabuhan"));
    layout.set_autowrap(TextLayout::Autowrap::WORD);
    // The long word does not fit beside "Ke" nor on a line of its own. WORD moves it down whole
    // and lets it stick out; WORD_SMART cuts it, which gives at least three lines.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Ke", "pelabuhanpelabuhanpelabuhan"}));
    layout.set_autowrap(TextLayout::Autowrap::WORD_SMART);
    ASSERT_GE(layout.lines().size(), 3u);
    for (const auto& l : layout.lines()) EXPECT_LE(l.width, layout.width() + 0.01f) << l.text;
    layout.set_autowrap(TextLayout::Autowrap::ARBITRARY);
    // ARBITRARY may break between any two letters, so the long word starts on the first line right
    // after "Ke " instead of moving down.
    EXPECT_EQ(texts().front().substr(0, 3), "Ke ");
}

TEST_F(TextLayoutTest, OverrunCutsToTheWidthInEachMode) {
    layout.set_text(ISLAND);
    float room = width("Perahu layar ber");
    // Just enough for "Perahu layar ber". TRIM_CHAR can use all of it, but an ellipsis needs room
    // of its own, so "er" gives way to it. The word modes drop the whole of the cut word and the
    // space before it.
    layout.set_width(room);
    struct Case {
        TextLayout::Overrun mode;
        std::string expected;
    };
    const Case cases[] = {
        {TextLayout::Overrun::NO_TRIMMING, ISLAND},
        {TextLayout::Overrun::TRIM_CHAR, "Perahu layar ber"},
        {TextLayout::Overrun::TRIM_WORD, "Perahu layar"},
        {TextLayout::Overrun::TRIM_ELLIPSIS, "Perahu layar b\u2026"},
        {TextLayout::Overrun::TRIM_WORD_ELLIPSIS, "Perahu layar\u2026"},
    };
    for (const auto& c : cases) {
        layout.set_overrun(c.mode);
        ASSERT_EQ(layout.lines().size(), 1u);
        EXPECT_EQ(layout.lines()[0].text, c.expected) << static_cast<int>(c.mode);
        // Without trimming the line stays wider than the box, so the limit does not apply.
        if (c.mode != TextLayout::Overrun::NO_TRIMMING) {
            EXPECT_LE(layout.lines()[0].width, room + 0.01f);
        }
    }
}

TEST_F(TextLayoutTest, MaxLinesHidesTheRestAndEndsTheLastShownLineWithAnEllipsis) {
    layout.set_text(ISLAND);
    layout.set_width(width("Perahu layar"));
    layout.set_autowrap(TextLayout::Autowrap::WORD);
    layout.set_max_lines_visible(2);
    layout.set_overrun(TextLayout::Overrun::TRIM_ELLIPSIS);
    // The total ignores the limit on visible lines, while lines() holds only the two that are
    // shown.
    EXPECT_EQ(layout.total_line_count(), 4);
    auto lines = texts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Perahu layar");
    // The ellipsis takes three bytes in UTF-8, so the last three bytes are that one character.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "\u2026");
    EXPECT_LE(layout.lines()[1].width, layout.width() + 0.01f);
    // -1 lifts the limit. The lines must be laid out again, with no trimming left over from
    // before.
    layout.set_max_lines_visible(-1);
    EXPECT_EQ(layout.lines().size(), 4u);
    EXPECT_FALSE(layout.lines()[3].trimmed);
}

TEST_F(TextLayoutTest, VisibleCharactersRevealWholeGraphemesAcrossLines) {
    layout.set_text("Kafe\u0301 di\npulau");
    // 7 for the first line, 1 for the break and 5 for "pulau". With 10 visible, the first line and
    // the break use up 8, which leaves "pu".
    EXPECT_EQ(layout.character_count(), 13) << "the accent joins its letter; the break counts as one";
    engine::RecordingCanvas canvas;
    struct Case {
        int visible;
        std::vector<std::string> drawn;
    };
    // -1 shows everything. The drawn text has the single composed letter although the input had a
    // letter and a separate accent.
    const Case cases[] = {
        {-1, {"Kaf\u00e9 di", "pulau"}},
        {0, {}},
        {4, {"Kaf\u00e9"}},
        {10, {"Kaf\u00e9 di", "pu"}},
    };
    for (const auto& c : cases) {
        layout.set_visible_characters(c.visible);
        // The canvas keeps what was drawn before, so it is emptied for each case.
        canvas.clear();
        layout.draw(canvas, {0, 0}, {});
        EXPECT_EQ(canvas.texts(), c.drawn) << c.visible;
    }
}

TEST_F(TextLayoutTest, LinesAreAlignedInTheBoxWithBaselinesOneLineApart) {
    layout.set_text("Naga\nPulau Naga");
    layout.set_width(300);
    layout.set_align(TextLayout::Align::RIGHT);
    engine::RecordingCanvas canvas;
    layout.draw(canvas, {10, 100}, {});
    auto cmds = canvas.of_kind(engine::CanvasCommand::Kind::TEXT);
    ASSERT_EQ(cmds.size(), 2u);
    // The box starts at x = 10 and is 300 wide, so a right-aligned line starts at 310 less its own
    // width. The y given to draw() is the top of the box, and the first baseline lies one ascent
    // below it.
    EXPECT_NEAR(cmds[0]->baseline.x, 10 + 300 - width("Naga"), 1e-3f);
    EXPECT_NEAR(cmds[0]->baseline.y, 100 + font->ascent(20), 1e-3f);
    EXPECT_NEAR(cmds[1]->baseline.y - cmds[0]->baseline.y, layout.line_height(), 1e-3f);
}

TEST_F(TextLayoutTest, NoFontOrNoTextLaysOutNothing) {
    TextLayout empty;
    empty.set_text("Halo");
    EXPECT_TRUE(empty.lines().empty());
    EXPECT_EQ(empty.size(), (engine::Vec2{0, 0}));
    layout.set_text("");
    // Empty text gives no line at all, unlike an empty line between two breaks.
    EXPECT_TRUE(layout.lines().empty());
}
