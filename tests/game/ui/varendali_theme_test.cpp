/*
 * Checks the colours, generated gradients, painted art and shared theme that give the game's
 * controls their look. Many tests open an empty ScopedAssets to get the look without art, then add
 * pictures of known size and compare the resulting boxes. Generated boxes, textures and lookups
 * that found nothing are remembered between calls, so a test that adds art after such a lookup
 * must call reset_for_tests() to see it. Most checks read style values directly; the last test
 * draws a panel through GL and reads its pixels back.
 */
#include "ui/varendali_theme.h"

#include "art_fixture.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/theme.h"

namespace {

using engine::Color;
using engine::StyleBox;
using engine::StyleBoxFlat;
using engine::StyleBoxTexture;
using varendali::VarendaliTheme;

class Theme : public ui_art::KitTest {};

// Gives null for a null box as well as for a box of another type. The tests assert on the result
// where the type itself is in question, as when art might be missing.
std::shared_ptr<StyleBoxTexture> as_texture(const std::shared_ptr<StyleBox>& box) {
    return std::dynamic_pointer_cast<StyleBoxTexture>(box);
}

// Compares alpha as well as the three colour channels. The default tolerance is one and a half
// steps of an 8-bit channel, which absorbs rounding when a computed colour is stored in an image.
bool near(Color a, Color b, float tolerance = 1.5f / 255) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

TEST_F(Theme, TierColoursAreClampedToTheSevenTiers) {
    struct Case {
        std::int64_t tier;
        const char* hex;
    };
    // The tiers run from 0 to 6. Here -1 must take the colour of tier 0, and 9 that of tier 6, so
    // a value out of range still gets a colour.
    const Case cases[] = {{-1, "9a7650"}, {0, "9a7650"}, {1, "4f8fb8"}, {3, "c3c7d1"},
                          {5, "b066d0"},  {6, "e0563f"}, {9, "e0563f"}};
    for (const Case& c : cases) EXPECT_TRUE(near(VarendaliTheme::tier_colour(c.tier), Color::hex(c.hex))) << c.tier;
}

TEST_F(Theme, TheGeneratedGradientImageFollowsItsPixelRules) {
    const Color top = VarendaliTheme::PANEL_TOP, bottom = VarendaliTheme::PANEL_BOTTOM;
    const engine::Image image = VarendaliTheme::gradient_image(top, bottom, VarendaliTheme::TRIM, 2, 0.94f);
    ASSERT_EQ(image.width(), 64);
    ASSERT_EQ(image.height(), 64);
    // The blend runs over 63 steps, so row 0 is exactly the top colour and row 63 exactly the
    // bottom one; row 40 is 40/63, about 63%, of the way down. Opacity is set after the blend and
    // replaces whatever alpha the two colours carry.
    auto fill = [&](int y) { return top.lerp(bottom, static_cast<float>(y) / 63).with_alpha(0.94f); };
    const Color none{0, 0, 0, 0};
    const Color border = VarendaliTheme::TRIM.with_alpha(0.94f);
    // The bevel starts from the fill of its own row, here row 3, and moves 42% of the way to the
    // bright trim.
    const Color bevel = fill(3).lerp(VarendaliTheme::TRIM_BRIGHT, 0.42f).with_alpha(0.94f);
    struct Case {
        int x, y;
        Color expected;
        const char* why;
    };
    // The corner cases fit a circle of radius 12 centred on (12, 12). Pixel (3, 3) is about 12.73
    // from that centre and so outside, while (4, 4) is about 11.31 away, less than a pixel inside
    // the curve and therefore border. The top and left edges meet the border at distance 0, as do
    // the right and bottom edges at 63.
    const Case cases[] = {
        {0, 0, none, "outside the rounded corner"},
        {3, 3, none, "still outside the corner's curve"},
        {4, 4, border, "on the corner's curve"},
        {32, 0, border, "the top edge"},
        {32, 1, border, "the border is two pixels"},
        {32, 3, bevel, "the bright bevel band under the top border"},
        {32, 5, fill(5), "the fill begins below the bevel"},
        {0, 32, border, "the left edge"},
        {63, 32, border, "the right edge"},
        {32, 40, fill(40), "the fill blends down the rows"},
        {32, 63, border, "the bottom edge"},
        {63, 63, none, "the bottom-right corner"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(image.get_pixel(c.x, c.y), c.expected)) << c.x << "," << c.y << ": " << c.why;
}

TEST_F(Theme, EdgeDistancesMeasureToTheRoundedOutline) {
    EXPECT_EQ(VarendaliTheme::edge_distance(32, 0, 12), 0);
    EXPECT_EQ(VarendaliTheme::edge_distance(32, 7, 12), 7);
    // The nearest edge wins: (20, 30) is 20 from the left, 30 from the top, 43 from the right and
    // 33 from the bottom of the 64-pixel square.
    EXPECT_EQ(VarendaliTheme::edge_distance(20, 30, 12), 20);
    // Outside the curve the answer is a flat -1, not the true distance: (0, 0) lies about 16.97
    // from the corner's centre, nearly 5 pixels beyond the radius.
    EXPECT_EQ(VarendaliTheme::edge_distance(0, 0, 12), -1);
    // Near a corner the distance is taken along the radius. From (12, 2) to the centre (12, 12) is
    // 10, which leaves 12 - 10 = 2.
    EXPECT_NEAR(VarendaliTheme::edge_distance(12, 2, 12), 2, 1e-5);
}

TEST_F(Theme, EqualGradientParametersShareOneBox) {
    auto a = VarendaliTheme::gradient_box(VarendaliTheme::GOLD_TOP, VarendaliTheme::GOLD_BOTTOM, VarendaliTheme::TRIM,
                                          2, 1.0f);
    // An opacity of 1.001 counts as equal to 1.0 and finds the same box, while 0.9 gets one of its
    // own. As the box is shared, a change made through one pointer would reach everyone who holds
    // it.
    auto b = VarendaliTheme::gradient_box(VarendaliTheme::GOLD_TOP, VarendaliTheme::GOLD_BOTTOM, VarendaliTheme::TRIM,
                                          2, 1.001f);
    auto c = VarendaliTheme::gradient_box(VarendaliTheme::GOLD_TOP, VarendaliTheme::GOLD_BOTTOM, VarendaliTheme::TRIM,
                                          2, 0.9f);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // A margin of 14 keeps the whole 12-pixel corner inside the part that is not stretched.
    EXPECT_EQ(a->texture_margin(StyleBox::SIDE_LEFT), 14);
}

TEST_F(Theme, WithoutArtEveryButtonKindIsTheWoodButton) {
    ui_art::ScopedAssets assets;
    auto wood = VarendaliTheme::gradient_box(VarendaliTheme::BUTTON_TOP, VarendaliTheme::BUTTON_BOTTOM,
                                             VarendaliTheme::TRIM, 1, 1.0f);
    for (const char* kind : {"secondary", "premium", "ad"}) {
        auto styles = VarendaliTheme::button_styles(kind);
        auto normal = as_texture(styles["normal"]);
        ASSERT_TRUE(normal) << kind;
        // Compares the textures rather than the boxes, because a button's box has its own content
        // margins while the picture beneath is shared.
        EXPECT_EQ(normal->texture(), wood->texture()) << kind;
        EXPECT_EQ(normal->content_margin(StyleBox::SIDE_LEFT), 26);
        EXPECT_EQ(normal->content_margin(StyleBox::SIDE_TOP), 14);
        // The states differ by tint. Factors above 1 brighten the face for hover, lower ones
        // darken it for pressed and disabled, and disabled is also drawn at 80% opacity.
        EXPECT_EQ(as_texture(styles["hover"])->modulate(), (Color{1.12f, 1.12f, 1.08f, 1}));
        EXPECT_EQ(as_texture(styles["pressed"])->modulate(), (Color{0.72f, 0.76f, 0.73f, 1}));
        EXPECT_EQ(as_texture(styles["disabled"])->modulate(), (Color{0.48f, 0.5f, 0.48f, 0.8f}));
        auto focus = std::dynamic_pointer_cast<StyleBoxFlat>(styles["focus"]);
        ASSERT_TRUE(focus);
        // The focus style is a ring with no filled centre, so it leaves the button's face and
        // label visible inside it.
        EXPECT_FALSE(focus->draw_center());
        EXPECT_EQ(focus->border_width(StyleBox::SIDE_TOP), 2);
        EXPECT_EQ(focus->border_color(), VarendaliTheme::FOCUS_RING);
        EXPECT_EQ(focus->corner_radius(StyleBoxFlat::CORNER_TOP_LEFT), 12);
    }
}

TEST_F(Theme, APrimaryButtonWithoutArtIsGoldWithDarkText) {
    ui_art::ScopedAssets assets;
    // The button has no parent to inherit a theme from, so the styles read below are the ones
    // make_primary() put on it.
    engine::Button button("Play");
    VarendaliTheme::make_primary(button);
    auto normal = as_texture(button.theme_stylebox("normal"));
    auto gold = VarendaliTheme::gradient_box(VarendaliTheme::GOLD_TOP, VarendaliTheme::GOLD_BOTTOM,
                                             VarendaliTheme::TRIM_BRIGHT, 2, 1.0f);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->texture(), gold->texture());
    // The text must stay dark on gold in these five states, so each has its own override; setting
    // only the normal colour would leave the others to the theme.
    for (const char* colour :
         {"font_color", "font_hover_color", "font_focus_color", "font_pressed_color", "font_hover_pressed_color"})
        EXPECT_EQ(button.theme_color(colour), VarendaliTheme::WOOD_DEEP) << colour;
    EXPECT_EQ(button.theme_font_size(), 30);
    auto pressed = as_texture(button.theme_stylebox("pressed"));
    // Pressing turns the gradient upside down, with the darker end on top, and swaps the bright
    // trim for the plain one. The former top colour is also darkened by a tenth.
    auto flipped = VarendaliTheme::gradient_box(VarendaliTheme::GOLD_BOTTOM, VarendaliTheme::GOLD_TOP.darkened(0.1f),
                                                VarendaliTheme::TRIM, 2, 1.0f);
    EXPECT_EQ(pressed->texture(), flipped->texture());
}

TEST_F(Theme, APaintedPrimaryButtonShowsItsArtWithParchmentTextButDarkHoverPressedText) {
    ui_art::ScopedAssets assets;
    assets.add_picture("ui/btn_primary.png", 512, 160);
    engine::Button button("Play");
    VarendaliTheme::make_primary(button, 26);
    auto normal = as_texture(button.theme_stylebox("normal"));
    ASSERT_TRUE(normal);
    // Cropped to 512 x 119, then scaled down to 72 high.
    EXPECT_EQ(normal->texture()->size(), (engine::Vec2{310, 72}));
    EXPECT_EQ(normal->content_margin(StyleBox::SIDE_LEFT), 28);
    EXPECT_EQ(button.theme_color("font_color"), VarendaliTheme::PARCHMENT);
    EXPECT_EQ(button.theme_color("font_outline_color"), VarendaliTheme::WOOD_DEEP);
    EXPECT_EQ(button.theme_constant("outline_size"), 4);
    // The one text colour that stays dark on painted art; the normal colour is parchment with a
    // dark outline.
    EXPECT_EQ(button.theme_color("font_hover_pressed_color"), VarendaliTheme::WOOD_DEEP);
    EXPECT_EQ(button.theme_font_size(), 26);
}

TEST_F(Theme, PaintedArtIsOnlyEverScaledDown) {
    ui_art::ScopedAssets assets;
    assets.add_picture("ui/btn_small.png", 200, 50);
    assets.add_picture("ui/btn_tall.png", 400, 144);
    assets.add_picture("ui/panel_big.png", 600, 512);
    struct Case {
        const char* name;
        engine::Vec2 size;
        float slice_x, slice_y;
    };
    // Buttons shrink to 72 high and panels to 256, with the width in proportion, so 400 x 144
    // halves to 200 x 72. The 50-high picture is already below the limit and keeps its size.
    // Slices are measured after scaling: 34 is 17% of 200, and 23 is 32% of 72 rounded. For the
    // panel, 39 and 33 are 13% of 300 and of 256.
    const Case cases[] = {
        {"btn_small", {200, 50}, 34, 16},
        {"btn_tall", {200, 72}, 34, 23},
        {"panel_big", {300, 256}, 39, 33},
    };
    for (const Case& c : cases) {
        auto box = VarendaliTheme::painted_box(c.name);
        ASSERT_TRUE(box) << c.name;
        EXPECT_EQ(box->texture()->size(), c.size) << c.name;
        EXPECT_EQ(box->texture_margin(StyleBox::SIDE_LEFT), c.slice_x) << c.name;
        EXPECT_EQ(box->texture_margin(StyleBox::SIDE_TOP), c.slice_y) << c.name;
        EXPECT_EQ(box->content_margin(StyleBox::SIDE_LEFT), 22);
        EXPECT_EQ(box->content_margin(StyleBox::SIDE_TOP), 16);
    }
    // Every call here hands out a new box over the same texture, so one caller can change its
    // margins without touching another's. Both boxes live until the comparison ends, so different
    // pointers do mean different boxes.
    EXPECT_NE(VarendaliTheme::painted_box("btn_small"), VarendaliTheme::painted_box("btn_small"));
    EXPECT_EQ(VarendaliTheme::painted_box("btn_small")->texture(), VarendaliTheme::painted_box("btn_small")->texture());
}

TEST_F(Theme, MissingArtIsRememberedAsMissing) {
    ui_art::ScopedAssets assets;
    EXPECT_EQ(VarendaliTheme::texture("title_logo"), nullptr);
    EXPECT_EQ(VarendaliTheme::painted_box("panel_dialog"), nullptr);
    // The picture arrives after the first lookup has failed. That failure is remembered, so the
    // second lookup still gives null.
    assets.add_picture("ui/title_logo.png", 64, 32);
    EXPECT_EQ(VarendaliTheme::texture("title_logo"), nullptr);
}

TEST_F(Theme, PanelsAndChipsFallBackToTheGeneratedGradients) {
    ui_art::ScopedAssets assets;
    auto panel = as_texture(VarendaliTheme::panel_box());
    ASSERT_TRUE(panel);
    // The panel asks for the same gradient parameters as this call, so both must end up with one
    // texture.
    EXPECT_EQ(panel->texture(), VarendaliTheme::gradient_box(VarendaliTheme::PANEL_TOP, VarendaliTheme::PANEL_BOTTOM,
                                                             VarendaliTheme::TRIM, 2, 0.94f)
                                    ->texture());
    EXPECT_EQ(panel->content_margin(StyleBox::SIDE_TOP), 18);
    auto chip = as_texture(VarendaliTheme::chip_box());
    EXPECT_EQ(chip->content_margin(StyleBox::SIDE_LEFT), 16);
    EXPECT_EQ(chip->content_margin(StyleBox::SIDE_RIGHT), 18);
    EXPECT_EQ(chip->content_margin(StyleBox::SIDE_TOP), 6);

    assets.add_picture("ui/panel_dialog.png", 256, 256);
    // The first panel_box() call found no painted panel and that miss is remembered. Without the
    // reset the new picture would be ignored and the gradient's margins would come back.
    VarendaliTheme::reset_for_tests();
    auto painted = as_texture(VarendaliTheme::panel_box());
    EXPECT_EQ(painted->content_margin(StyleBox::SIDE_LEFT), 38);
    EXPECT_EQ(painted->content_margin(StyleBox::SIDE_TOP), 32);
}

TEST_F(Theme, TheSharedThemeIsMadeOnceAndStylesEveryKindOfControl) {
    auto theme = VarendaliTheme::create();
    // Compares pointers: a second create() returns the theme already made, so every screen that
    // calls it shares one object.
    EXPECT_EQ(theme, VarendaliTheme::create());
    EXPECT_EQ(theme->default_font_size(), 22);
    EXPECT_EQ(theme->font_size("Button", "font_size"), 24);
    EXPECT_EQ(theme->color("Button", "font_hover_color"), VarendaliTheme::TRIM_BRIGHT);
    EXPECT_EQ(theme->color("Button", "font_disabled_color"), VarendaliTheme::PARCHMENT_DIM);
    EXPECT_EQ(theme->color("Label", "font_color"), VarendaliTheme::PARCHMENT);
    EXPECT_EQ(theme->constant("Label", "outline_size"), 3);
    EXPECT_EQ(theme->color("Label", "font_shadow_color"), (Color{0, 0, 0, 0.65f}));
    // The lookup result is dereferenced before the cast, so the style must exist in the theme; the
    // assertion then checks that it is a flat box.
    auto field = std::dynamic_pointer_cast<StyleBoxFlat>(*theme->stylebox("LineEdit", "focus"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->border_color(), VarendaliTheme::TRIM_BRIGHT);
    EXPECT_EQ(field->corner_radius(StyleBoxFlat::CORNER_TOP_LEFT), 8);
    EXPECT_EQ(field->content_margin(StyleBox::SIDE_LEFT), 16);
    auto selected = std::dynamic_pointer_cast<StyleBoxFlat>(*theme->stylebox("TabContainer", "tab_selected"));
    EXPECT_EQ(selected->border_width(StyleBox::SIDE_BOTTOM), 0);
    EXPECT_EQ(selected->bg_color(), VarendaliTheme::WOOD_LIGHT);
    EXPECT_EQ(theme->constant("TabContainer", "side_margin"), 6);
    auto grabber = std::dynamic_pointer_cast<StyleBoxFlat>(*theme->stylebox("VScrollBar", "grabber_pressed"));
    EXPECT_EQ(grabber->bg_color(), VarendaliTheme::TRIM_BRIGHT);
    EXPECT_EQ(grabber->content_margin(StyleBox::SIDE_LEFT), 7);
}

TEST_F(Theme, LabelFactoriesSetSizeColourAndShadow) {
    // These labels are never added to a tree, so there is no parent theme that could supply the
    // values.
    auto heading = VarendaliTheme::heading("Peta");
    EXPECT_EQ(heading->theme_font_size(), 30);
    EXPECT_EQ(heading->theme_color("font_color"), VarendaliTheme::TRIM_BRIGHT);
    EXPECT_EQ(heading->theme_color("font_shadow_color"), (Color{0, 0, 0, 0.7f}));
    EXPECT_EQ(heading->theme_constant("shadow_offset_y"), 2);
    EXPECT_EQ(heading->theme_font(), VarendaliTheme::heading_font());
    auto name = VarendaliTheme::name_label("Ucok", 20, VarendaliTheme::GOOD);
    EXPECT_EQ(name->theme_font_size(), 20);
    EXPECT_EQ(name->theme_color("font_color"), VarendaliTheme::GOOD);
    auto plain = VarendaliTheme::text_label("Halo");
    // With no size given, plain text gets 22, the same as the shared theme's default font size.
    EXPECT_EQ(plain->theme_font_size(), 22);
    EXPECT_EQ(plain->theme_color("font_color"), VarendaliTheme::PARCHMENT);
}

}  // namespace

#include "../../engine/render/gl_test_context.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/render_target.h"

namespace {

// The generated panel on screen: the gold trim at its edges, the bright
// bevel under the top edge, the gradient down the middle, clear corners.
TEST_F(Theme, AGeneratedPanelDrawsItsTrimBevelAndGradient) {
    REQUIRE_GL();
    ui_art::ScopedAssets no_art;
    auto target = engine::RenderTarget::create(200, 120);
    ASSERT_TRUE(target);
    target->bind();
    engine::GlCanvas::clear({0, 0, 0, 1});
    engine::GlCanvas canvas;
    canvas.begin(200, 120, true);
    // Drawn at full opacity, so the pixels can be compared with the palette colours without
    // blending in the black behind them. The 64-pixel picture is stretched to 200 x 120 between
    // its margins.
    VarendaliTheme::gradient_box(VarendaliTheme::PANEL_TOP, VarendaliTheme::PANEL_BOTTOM, VarendaliTheme::TRIM, 2, 1.0f)
        ->draw(canvas, {{0, 0}, {200, 120}});
    ASSERT_TRUE(canvas.end());
    engine::Image pixels = target->read_pixels();
    EXPECT_TRUE(near(pixels.get_pixel(100, 0), VarendaliTheme::TRIM, 3.0f / 255));
    EXPECT_TRUE(near(pixels.get_pixel(0, 60), VarendaliTheme::TRIM, 3.0f / 255));
    // Row 3 lies in the unstretched top margin. The bevel is worked out from the pure top colour
    // rather than the fill of that row, hence the wider tolerance of 8 steps.
    EXPECT_TRUE(
        near(pixels.get_pixel(100, 3), VarendaliTheme::PANEL_TOP.lerp(VarendaliTheme::TRIM_BRIGHT, 0.42f), 8.0f / 255));
    // The corner lies outside the rounded outline, so it must still hold the opaque black from the
    // clear.
    EXPECT_EQ(pixels.get_pixel(0, 0).to_rgba32(), 0x000000ffu);
    EXPECT_GT(pixels.get_pixel(100, 30).r, pixels.get_pixel(100, 100).r) << "lighter at the top";
    // With 14-pixel margins, columns 20 to 179 lie inside the stretched middle, where a row has a
    // single colour. A difference along the row would show a visible join.
    for (int x = 20; x < 180; ++x)
        EXPECT_EQ(pixels.get_pixel(x, 60).to_rgba32(), pixels.get_pixel(100, 60).to_rgba32()) << "no seam at " << x;
}

}  // namespace
