/*
 * Checks how a button with a heading and a detail line lays out its text and reacts to input. A
 * test adds the button to the root, calls settle() so that positions and wrapped lines are up to
 * date, then reads the heading, the detail line and the column around them. The cases cover a
 * missing detail, a glyph at the left, a title too long for its room, the disabled look and
 * presses that land on the text.
 */
#include "ui/two_line_button.h"

#include "art_fixture.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/font.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "ui/glyph_icon.h"
#include "ui/varendali_theme.h"

namespace {

using engine::InputEvent;
using engine::Vec2;
using varendali::TwoLineButton;

class TwoLines : public ui_art::KitTest {};

TEST_F(TwoLines, AnEmptyDetailLeavesTheHeadingAloneInTheMiddle) {
    auto& button = root().add<TwoLineButton>("Rest");
    settle();
    EXPECT_EQ(button.size(), (Vec2{300, 80}));
    EXPECT_FALSE(button.detail_line().is_visible());
    engine::Rect2 heading = button.heading_line().global_rect();
    // The default button is 80 high and stands at the root's origin, so a heading alone must
    // centre at y = 40. A hidden detail line that still took up space would push it higher.
    EXPECT_NEAR(heading.center().y, 40, 1);
    EXPECT_EQ(heading.position.x, 60);
}

TEST_F(TwoLines, TwoLinesStackWithoutAGap) {
    auto& button = root().add<TwoLineButton>("Supplies", "Restock potions and food for the road ahead");
    settle();
    ASSERT_TRUE(button.detail_line().is_visible());
    EXPECT_EQ(button.detail_line().global_rect().position.y, button.heading_line().global_rect().end().y);
    EXPECT_LE(button.detail_line().lines().size(), 2u);
}

TEST_F(TwoLines, ADisabledButtonShowsBothLinesAtFortyFivePercent) {
    auto& button = root().add<TwoLineButton>("Kopi", "A warm cup");
    // The fade is read with no settle() in between, so set_disabled() has to apply it to both
    // lines at once.
    button.set_disabled(true);
    EXPECT_FLOAT_EQ(button.heading_line().modulate().a, 0.45f);
    EXPECT_FLOAT_EQ(button.detail_line().modulate().a, 0.45f);
    button.set_disabled(false);
    EXPECT_FLOAT_EQ(button.heading_line().modulate().a, 1.0f);
}

TEST_F(TwoLines, AGlyphMovesTheColumnRightOfIt) {
    auto& button = root().add<TwoLineButton>("Quest");
    button.set_glyph(varendali::GlyphIcon::QUEST, 26);
    settle();
    EXPECT_EQ(button.column().position().x, 92);
}

TEST_F(TwoLines, ATitleIsCutOnlyWhenItDoesNotFitTheButton) {
    // Wide enough for the title once the column runs to the face's margin,
    // though not with the left inset mirrored on the right.
    const float title = varendali::VarendaliTheme::heading_font()->string_width(
        "Defeat the kuntilanak", static_cast<float>(varendali::VarendaliTheme::FONT_SIZE_BUTTON));
    const float width = 92 + title + TwoLineButton::COLUMN_INSET_RIGHT + 8;
    // Guards the setup: the 8 spare pixels plus the right inset must be smaller than the left
    // inset. Otherwise the title would fit under either layout and the check below would prove
    // nothing.
    ASSERT_LT(width - 92 - TwoLineButton::COLUMN_INSET_X, title);
    auto& button =
        root().add<TwoLineButton>("Defeat the kuntilanak", "It haunts the old banyan at night", Vec2{width, 84});
    button.set_glyph(varendali::GlyphIcon::SWORD, 26);
    settle();
    // Held by reference, so the same label shows the longer title after set_title() and settle().
    const engine::Label& heading = button.heading_line();
    ASSERT_EQ(heading.lines().size(), 1u);
    EXPECT_FALSE(heading.lines()[0].trimmed) << "room to spare on the right";
    EXPECT_LE(heading.global_rect().end().x, button.global_rect().end().x - TwoLineButton::COLUMN_INSET_RIGHT);
    button.set_title("Defeat the kuntilanak of the old banyan tree");
    settle();
    EXPECT_TRUE(heading.lines()[0].trimmed);
}

TEST_F(TwoLines, APressOnEitherLinePressesTheButton) {
    auto& button = root().add<TwoLineButton>("Leave", "Back to the road");
    int presses = 0;
    button.pressed().connect([&] { ++presses; });
    settle();
    // Aims at the centre of each label rather than at bare button face. A label that kept the
    // touch for itself would leave the count below 2.
    for (engine::Control* line : {static_cast<engine::Control*>(&button.heading_line()),
                                  static_cast<engine::Control*>(&button.detail_line())}) {
        Vec2 at = line->global_rect().center();
        tree.push_input(InputEvent::touch(0, true, at));
        tree.push_input(InputEvent::touch(0, false, at));
    }
    EXPECT_EQ(presses, 2);
}

}  // namespace
