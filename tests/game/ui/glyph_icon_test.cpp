/*
 * Checks the small symbols used on buttons, both painted straight onto a recording canvas and
 * placed as controls in a live tree. The static paint call takes a centre and a half size, and the
 * control derives both from its own rectangle. A symbol comes from vector shapes, from a picture
 * in the content folder or from a reward picture, so several tests swap the content folder to
 * choose the source. The last tests cover glyphs attached to buttons, where the button must keep
 * receiving the pointer.
 */
#include "ui/glyph_icon.h"

#include "art_fixture.h"
#include "engine/render/recording_canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/reward_icon.h"

namespace {

using engine::CanvasCommand;
using engine::InputEvent;
using engine::RecordingCanvas;
using engine::Vec2;
using varendali::GlyphIcon;
using Kind = CanvasCommand::Kind;

class Glyphs : public ui_art::KitTest {};

TEST_F(Glyphs, AGlyphDrawsAroundItsCentreWithHalfTheSmallerSide) {
    auto& glyph = root().add<GlyphIcon>(GlyphIcon::SPIN);
    glyph.set_size({60, 30});
    settle();
    // The half size is 15, half of the smaller side 30, which makes the rim radius 13.8.
    const CanvasCommand& rim = glyph.drawn().commands().at(1);  // after the opacity push
    ASSERT_EQ(rim.kind, Kind::CIRCLE);
    EXPECT_EQ(rim.center, (Vec2{30, 15}));
    EXPECT_FLOAT_EQ(rim.radii.x, 0.92f * 15);
    EXPECT_EQ(rim.color, GlyphIcon::GOLD_DEEP);
}

TEST_F(Glyphs, EveryKindDrawsItsShapesButTheMenuNeedsItsArt) {
    ui_art::ScopedAssets assets;
    for (int kind = 0; kind < GlyphIcon::KIND_COUNT; ++kind) {
        RecordingCanvas canvas;
        GlyphIcon::paint(canvas, kind, {50, 50}, 20);
        // These three have no shapes of their own; they draw a reward picture, so without art they
        // leave the canvas empty just as the menu does.
        bool reward = kind == GlyphIcon::COIN || kind == GlyphIcon::GEM || kind == GlyphIcon::SKIN;
        if (kind == GlyphIcon::MENU || reward)
            EXPECT_TRUE(canvas.drawing().empty()) << kind;  // no art in this content folder
        else
            EXPECT_FALSE(canvas.drawing().empty()) << kind;
        // Points may pass the half size of 20 by 1.5 at most. Commands without points, such as
        // circles, are not measured here.
        for (const CanvasCommand* c : canvas.drawing())
            if (!c->points.empty())
                for (Vec2 p : c->points) {
                    EXPECT_LE(std::fabs(p.x - 50), 21.5f) << kind;
                    EXPECT_LE(std::fabs(p.y - 50), 21.5f) << kind;
                }
    }
}

TEST_F(Glyphs, ShapesFollowTheirUnitPointsAndStrokes) {
    RecordingCanvas canvas;
    GlyphIcon::paint(canvas, GlyphIcon::PLAY, {100, 100}, 10);
    auto hull = canvas.of_kind(Kind::POLYGON).front();
    // Each point is the centre plus ten times a unit point: (-0.9, 0.45) becomes (91, 104.5).
    // Changing the unit shape means changing these numbers too.
    EXPECT_EQ(hull->points, (std::vector<Vec2>{{91, 104.5f}, {109, 104.5f}, {105.5f, 108.5f}, {94.5f, 108.5f}}));
    EXPECT_EQ(hull->color, GlyphIcon::WOOD);
    EXPECT_TRUE(hull->antialiased);

    RecordingCanvas sword;
    GlyphIcon::paint(sword, GlyphIcon::SWORD, {0, 0}, 20);
    auto lines = sword.of_kind(Kind::LINE);
    ASSERT_EQ(lines.size(), 3u);
    // Stroke widths are multiples of 0.16 times the half size, here 3.2, so the three sword lines
    // are 4.8, 6.4 and 3.84 wide.
    const float w = 0.16f * 20;
    EXPECT_FLOAT_EQ(lines[0]->width, 1.5f * w);
    EXPECT_FLOAT_EQ(lines[1]->width, 2 * w);
    EXPECT_FLOAT_EQ(lines[2]->width, 1.2f * w);
    EXPECT_EQ(lines[0]->color, GlyphIcon::STEEL);

    RecordingCanvas tiny;
    GlyphIcon::paint(tiny, GlyphIcon::SHOP, {0, 0}, 5);
    // At half size 5 the sword's ratio would give a base stroke of only 0.8, so small glyphs
    // depend on this floor to stay visible.
    EXPECT_FLOAT_EQ(tiny.of_kind(Kind::LINE).front()->width, 1.5f) << "strokes are never thinner than 1.5";
}

TEST_F(Glyphs, CoinGemAndSkinBorrowTheRewardPictures) {
    struct Case {
        std::int64_t glyph;
        std::int64_t reward;
    };
    for (Case c :
         {Case{GlyphIcon::COIN, varendali::RewardIcon::COIN}, Case{GlyphIcon::GEM, varendali::RewardIcon::DIAMOND},
          Case{GlyphIcon::SKIN, varendali::RewardIcon::SKIN}}) {
        // The content folder is not replaced in this test, because the pictures must load for
        // there to be a texture to compare.
        RecordingCanvas canvas;
        GlyphIcon::paint(canvas, c.glyph, {40, 40}, 16);
        auto textures = canvas.of_kind(Kind::TEXTURE_RECT);
        ASSERT_EQ(textures.size(), 1u);
        EXPECT_EQ(textures[0]->texture, varendali::RewardIcon::picture(c.reward));
        // The picture fills the square of twice the half size: 40 - 16 = 24, with a side of 32.
        EXPECT_EQ(textures[0]->rect, (engine::Rect2{{24, 24}, {32, 32}}));
    }
}

TEST_F(Glyphs, PaintedArtReplacesTheSixReplaceableSymbols) {
    ui_art::ScopedAssets assets;
    assets.add_picture("ui/icon_menu.png", 32, 32);
    assets.add_picture("ui/icon_play.png", 32, 32);
    for (std::int64_t kind : {GlyphIcon::MENU, GlyphIcon::PLAY}) {
        RecordingCanvas canvas;
        GlyphIcon::paint(canvas, kind, {30, 30}, 12);
        // Exactly one command shows that the picture stands in for the shapes instead of being
        // laid over them. Play has shapes to fall back on, the menu has none, and both take the
        // same path once art exists.
        ASSERT_EQ(canvas.drawing().size(), 1u);
        EXPECT_EQ(canvas.drawing()[0]->kind, Kind::TEXTURE_RECT);
        EXPECT_EQ(canvas.drawing()[0]->rect, (engine::Rect2{{18, 18}, {24, 24}}));
    }
}

TEST_F(Glyphs, AMutedGlyphIsDrawnAtThirtyEightPercent) {
    auto& glyph = root().add<GlyphIcon>(GlyphIcon::SWORD);
    glyph.set_muted(true);
    settle();
    for (const CanvasCommand* c : glyph.drawn().drawing()) EXPECT_FLOAT_EQ(c->modulate.a, 0.38f);
    glyph.set_muted(false);
    // The drawing is read again without another settle, so the change of opacity has to show in
    // the next recording by itself.
    for (const CanvasCommand* c : glyph.drawn().drawing()) EXPECT_FLOAT_EQ(c->modulate.a, 1.0f);
}

TEST_F(Glyphs, BesidePlacesAGlyphInsetFromTheLeftAndCentred) {
    auto& button = root().add<engine::Button>("Shop");
    button.set_size({200, 60});
    GlyphIcon& glyph = GlyphIcon::beside(button, GlyphIcon::SHOP);
    settle();
    // The glyph is 26 square, so its top is (60 - 26) / 2 = 17, and 14 is the inset from the left
    // edge.
    EXPECT_EQ(glyph.rect(), (engine::Rect2{{14, 17}, {26, 26}}));
    EXPECT_EQ(button.text(), "Shop");
    // A glyph that took the pointer would leave a dead spot on the button.
    EXPECT_EQ(glyph.mouse_filter(), engine::Control::MouseFilter::IGNORE);
}

TEST_F(Glyphs, AComposedButtonHasNoTextOfItsOwnAndPressesAnywhere) {
    auto& button = root().add<engine::Button>("old");
    button.set_position({100, 100});
    GlyphIcon::compose(button, GlyphIcon::SPIN, "Putar", 24);
    // The size is set after composing, so the row has to follow a later resize of its button.
    button.set_size({260, 70});
    int presses = 0;
    button.pressed().connect([&] { ++presses; });
    settle();
    EXPECT_EQ(button.text(), "");
    std::vector<engine::Control*> parts;
    for (auto* hit : gui().controls_at(button.global_rect().center())) parts.push_back(hit);
    ASSERT_FALSE(parts.empty());
    // The first control in the hit list is the one that gets the press, so the button has to come
    // before its own children.
    EXPECT_EQ(parts.front(), &button) << "neither the glyph nor the label takes the pointer";
    auto* row = static_cast<engine::Control*>(button.child(0));
    // A click is a press and a release at the same point. One click lands on the centre of each
    // part of the row, the glyph and the label, which gives the two presses expected below.
    for (const auto& part : row->children()) {
        Vec2 at = static_cast<engine::Control*>(part.get())->global_rect().center();
        tree.push_input(InputEvent::mouse_button(1, true, at));
        tree.push_input(InputEvent::mouse_button(1, false, at));
    }
    EXPECT_EQ(presses, 2);
    // The button's own text is empty, so its minimum width has to come from the row; otherwise a
    // layout could make it narrower than its content.
    EXPECT_GE(button.combined_minimum_size().x, row->combined_minimum_size().x);
}

}  // namespace
