/*
 * Checks FighterPortrait by reading back the canvas commands it records, along with its static
 * helpers for picture paths and initials. The expected numbers follow from the control's size: a
 * backing circle, an inner disc 3 units smaller, and a ring between them. A head picture fills
 * that disc when one exists, otherwise the name's initial is drawn. Since commands are kept in
 * drawing order, the tests can also tell what covers what.
 */
#include "ui/fighter_portrait.h"

#include "art_fixture.h"
#include "engine/render/recording_canvas.h"

namespace {

using engine::CanvasCommand;
using engine::Color;
using engine::Vec2;
using varendali::FighterPortrait;
using Kind = CanvasCommand::Kind;

class Portraits : public ui_art::KitTest {
protected:
    // Settles after setting the size, so the recorded drawing matches the requested dimensions.
    FighterPortrait& portrait(Vec2 size = {80, 80}) {
        auto& p = root().add<FighterPortrait>();
        p.set_size(size);
        settle();
        return p;
    }
};

TEST_F(Portraits, APortraitIsACircleOfHalfTheSmallerSide) {
    FighterPortrait& p = portrait({80, 60});
    auto circles = p.drawn().of_kind(Kind::CIRCLE);
    ASSERT_GE(circles.size(), 3u);
    // For an 80 x 60 box the smaller side gives radius 30, centred at (40, 30). The inner disc is
    // 30 - 3 = 27, and the third circle sits 0.25 x 27 = 6.75 above the centre.
    EXPECT_EQ(circles[0]->center, (Vec2{40, 30}));
    EXPECT_EQ(circles[0]->radii.x, 30);
    EXPECT_EQ(circles[0]->color, FighterPortrait::BACKING);
    EXPECT_EQ(circles[1]->radii.x, 27);
    EXPECT_EQ(circles[1]->color, FighterPortrait::DEFAULT_TINT.darkened(0.6f));
    EXPECT_EQ(circles[2]->center, (Vec2{40, 30 - 0.25f * 27}));
    EXPECT_FLOAT_EQ(circles[2]->radii.x, 0.72f * 27);
    auto arcs = p.drawn().of_kind(Kind::ARC);
    ASSERT_EQ(arcs.size(), 2u);
    // 28.5 lies midway between the backing's 30 and the disc's 27, so the ring covers the edge
    // between them.
    EXPECT_EQ(arcs[0]->radii.x, 28.5f);
    EXPECT_EQ(arcs[0]->width, FighterPortrait::RING_WIDTH);
    EXPECT_EQ(arcs[1]->radii.x, 26);
    EXPECT_FLOAT_EQ(arcs[1]->start_angle, static_cast<float>(1.15 * engine::PI));
}

TEST_F(Portraits, HeadPicturesAreOnlyLookedUpForSafeIds) {
    struct Case {
        const char* id;
        const char* path;
    };
    // Letters, digits and underscores are accepted. Dots, slashes, spaces, non-ASCII bytes and an
    // empty id all give an empty path, so an id cannot lead out of the heads folder.
    const Case cases[] = {
        {"char_boy", "assets/portraits/heads/char_boy.png"},
        {"Kid_2", "assets/portraits/heads/Kid_2.png"},
        {"../../settings", ""},
        {"heads/char_boy", ""},
        {"char boy", ""},
        {"char\xc3\xa9", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FighterPortrait::head_path(c.id), c.path) << c.id;
}

TEST_F(Portraits, TheInitialIsTheFirstCharacterUpperCased) {
    struct Case {
        const char* name;
        const char* initial;
    };
    // The first character is taken whole, not as a single byte: the pair c3 a9 becomes c3 89.
    // Characters without an upper case, such as the digit, come back unchanged, and an empty name
    // gives an empty initial.
    const Case cases[] = {
        {"ucok", "U"},
        {"\xc3\xa9tienne", "\xc3\x89"},
        {"\xce\xb1lpha", "\xce\x91"},
        {"\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5"},
        {"7th", "7"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FighterPortrait::initial_of(c.name), c.initial) << c.name;
}

TEST_F(Portraits, WithoutAHeadPictureTheInitialShowsInTheTint) {
    FighterPortrait& p = portrait();
    EXPECT_EQ(p.drawn().texts(), (std::vector<std::string>{"?"})) << "never shown";
    const Color tint = Color::hex("c8974a");
    // No head picture exists for this id, so the portrait falls back to the initial.
    p.show_fighter("no_such_model", "nona", tint);
    auto text = p.drawn().of_kind(Kind::TEXT);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0]->text, "N");
    EXPECT_EQ(text[0]->font_size, 38);  // the whole part of 1.05 x 37
    EXPECT_EQ(text[0]->style.color, tint.lightened(0.55f));
    EXPECT_EQ(text[0]->style.outline_size, 6);
    EXPECT_EQ(text[0]->style.outline_color, (Color{0, 0, 0, 0.7f}));
    EXPECT_FLOAT_EQ(text[0]->baseline.y, 40 + 0.36f * 38);
    // An empty name draws no text at all, unlike the "?" of a portrait that was never given a
    // fighter.
    p.show_fighter("", "", tint);
    EXPECT_TRUE(p.drawn().texts().empty());
}

TEST_F(Portraits, AHeadPictureFillsTheInnerDisc) {
    ui_art::ScopedAssets assets;
    assets.add_picture("portraits/heads/char_boy.png", 64, 64);
    FighterPortrait& p = portrait();
    p.show_fighter("char_boy", "Bayu", FighterPortrait::DEFAULT_TINT);
    EXPECT_TRUE(p.has_head_picture());
    auto pictures = p.drawn().of_kind(Kind::TEXTURE_RECT);
    ASSERT_EQ(pictures.size(), 1u);
    // The inner radius is 40 - 3 = 37, so the square around the disc starts at 3 and is 74 wide.
    EXPECT_EQ(pictures[0]->rect, (engine::Rect2{{3, 3}, {74, 74}}));
    EXPECT_TRUE(p.drawn().texts().empty());
}

TEST_F(Portraits, ADimmedPortraitKeepsItsRingInFullColour) {
    FighterPortrait& p = portrait();
    p.set_ring_colour(Color::hex("e0676c"));
    p.set_dimmed(true);
    auto drawing = p.drawn().drawing();
    auto veil = std::find_if(drawing.begin(), drawing.end(), [](const CanvasCommand* c) {
        return c->kind == Kind::CIRCLE && c->color == Color{0, 0, 0, 0.6f};
    });
    ASSERT_NE(veil, drawing.end());
    // The search starts at the veil, so an arc drawn before it would not count.
    auto ring = std::find_if(veil, drawing.end(), [](const CanvasCommand* c) { return c->kind == Kind::ARC; });
    ASSERT_NE(ring, drawing.end()) << "the ring is drawn over the veil";
    EXPECT_EQ((*ring)->final_color(), Color::hex("e0676c"));
}

}  // namespace
