// The test pattern: every canvas primitive, text at several sizes with
// outline and shadow, a textured picture and its blurred copy, under plain,
// scaled and clipped transforms, to check curves, text and seams by eye.

#include <cmath>
#include <memory>

#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_item.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/canvas_layer.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "shot_screens.h"

namespace shot {

namespace {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

// Colours alternate by 16-pixel cells, chosen from the parity of the cell's column plus row. Pixel
// (20, 5) is in cell 1 + 0, odd, so it is pale; pixel (20, 20) is in cell 1 + 1, even, so it takes
// the gradient.
engine::Image make_picture(int w, int h) {
    engine::Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool check = ((x / 16) + (y / 16)) % 2 == 0;
            // The cast comes before the division, which would otherwise be integer division and
            // give 0 at every pixel. At width 160 the last column gets 159 / 160, just under 1.
            float fx = static_cast<float>(x) / w, fy = static_cast<float>(y) / h;
            Color c = check ? Color{fx, 0.4f, 1 - fy, 1} : Color{0.95f, 0.85f, 0.55f, 1};
            img.set_pixel(x, y, c);
        }
    }
    return img;
}

// The constructor builds the textures, fonts and wrapped text once; the draw helpers are const and
// only read them. Positions are fixed numbers on a sheet 1408 units wide, so a new item needs a
// free spot there.
class TestPattern : public engine::CanvasItem {
public:
    TestPattern() : CanvasItem("TestPattern") {
        engine::Image picture = make_picture(160, 120);
        // The blurred copy has to be made first, because the next statement moves the picture's
        // pixels away.
        _blurred = engine::Texture::from_image(picture.blurred(8));
        _picture = engine::Texture::from_image(std::move(picture));
        _font = engine::Font::default_font();
        // The theme's optional faces, when tools/fetch_fonts has installed them.
        if (engine::Resources::exists("assets/fonts/Cinzel-Variable.ttf"))
            _heading =
                engine::Font::load(engine::Resources::locate("assets/fonts/Cinzel-Variable.ttf"), {{"wght", 700}});
        if (engine::Resources::exists("assets/fonts/CinzelDecorative-Bold.ttf"))
            _display = engine::Font::load(engine::Resources::locate("assets/fonts/CinzelDecorative-Bold.ttf"));
        _layout.set_font(_font);
        _layout.set_font_size(18);
        // This width is written again in draw_texts, where a frame is drawn round the text block;
        // change both together.
        _layout.set_width(300);
        _layout.set_autowrap(engine::TextLayout::Autowrap::WORD_SMART);
        _layout.set_max_lines_visible(3);
        _layout.set_overrun(engine::TextLayout::Overrun::TRIM_ELLIPSIS);
        _layout.set_text(
            "Perahu layar berlabuh di dermaga, angin laut berembus pelan; setiap pemain melempar dadu dan "
            "melangkah menyusuri pulau-pulau sampai matahari terbenam.");
    }

protected:
    // Later calls paint over earlier ones. The scaled corner sets a clip, a transform and a tint,
    // which end with its own function and so touch nothing else.
    void _draw(engine::Canvas& c) override {
        draw_shapes(c);
        draw_texts(c);
        draw_pictures(c);
        draw_scaled_corner(c);
    }

private:
    static constexpr Color GOLD = Color::rgb8(0xed, 0xc8, 0x7a);
    static constexpr Color TRIM = Color::rgb8(0xc8, 0x97, 0x4a);
    static constexpr Color PARCHMENT = Color::rgb8(0xf3, 0xe2, 0xc0);
    static constexpr Color DANGER = Color::rgb8(0xe0, 0x67, 0x6c);
    static constexpr Color GOOD = Color::rgb8(0x7c, 0xc9, 0x8a);
    static constexpr Color MANA = Color::rgb8(0x5a, 0xa9, 0xe6);

    void draw_shapes(engine::Canvas& c) const {
        // Row 1: lines of several widths, a dashed line and a polyline with sharp joins.
        for (int i = 0; i < 6; ++i) {
            // Widths run 0.5, 1.5 and so on to 5.5. Each line drops 20 units over its length, so
            // stepped or blurred edges show.
            float w = 0.5f + i;
            c.draw_line({20, 20.0f + i * 14}, {220, 40.0f + i * 14}, PARCHMENT, w, true);
        }
        c.draw_dashed_line({20, 120}, {220, 120}, GOLD, 2, 10, 6, true);
        const Vec2 zig[] = {{240, 100}, {270, 20}, {300, 100}, {330, 30}, {360, 100}, {390, 60}};
        c.draw_polyline(zig, TRIM, 4, false, true);
        // Ten points, alternating between tips and inner corners. The fill is drawn before the
        // outline so that the outline stays whole on top of the edge.
        const Vec2 star[] = {{470, 15}, {483, 50},  {520, 52}, {490, 74}, {501, 110},
                             {470, 88}, {439, 110}, {450, 74}, {420, 52}, {457, 50}};
        c.draw_polygon(star, GOLD, true);
        c.draw_polyline(star, Color::hex("24100a"), 2, true, true);
        // Circles, an ellipse, rings and arcs.
        c.draw_circle({600, 60}, 45, DANGER);
        // Shares its centre with the large circle, so it must be drawn after it to be seen.
        c.draw_circle({600, 60}, 3, PARCHMENT);
        c.draw_ellipse({720, 60}, {60, 28}, GOOD);
        c.draw_ring({850, 60}, 30, 45, MANA.with_alpha(0.8f));
        // The outer radius of 26 stays under the first ring's inner 30, which leaves a gap of 4
        // units between the two.
        c.draw_ring({850, 60}, 18, 26, GOLD, -static_cast<float>(engine::PI) / 2, static_cast<float>(engine::PI));
        c.draw_arc({980, 60}, 40, 0, static_cast<float>(engine::TAU) * 0.8f, PARCHMENT, 3);
        c.draw_arc({980, 60}, 25, 0, static_cast<float>(engine::TAU), TRIM, 1);
        // Rectangles, outlines, a gradient polygon.
        c.draw_rect({{1060, 20}, {100, 80}}, Color::hex("3d1c0c"));
        c.draw_rect_outline({{1060, 20}, {100, 80}}, TRIM, 2);
        c.draw_rect_outline({{1175, 20}, {100, 80}}, GOLD, 5, true);
        const Vec2 quad[] = {{1290, 20}, {1390, 20}, {1390, 100}, {1290, 100}};
        // One colour for each corner of the quad, matched by index; keep both arrays the same
        // length.
        const Color shades[] = {DANGER, GOLD, GOOD, MANA};
        c.draw_colored_polygon(quad, shades);
        // A concave outline (a crescent-like notch).
        const Vec2 notch[] = {{20, 160}, {200, 160}, {200, 260}, {110, 200}, {20, 260}};
        c.draw_polygon(notch, TRIM, true);
    }

    // Text at several sizes, with outline and shadow.
    void draw_texts(engine::Canvas& c) const {
        engine::TextStyle plain{PARCHMENT};
        engine::TextStyle outlined{PARCHMENT, 3, Color::hex("0b1717")};
        // The fields are positional: fill, outline width, outline colour, shadow colour, shadow
        // offset. A shadow without an outline therefore still needs the 0 and the empty colour
        // before it.
        engine::TextStyle shadowed{GOLD, 0, {}, {0, 0, 0, 0.7f}, {0, 2}};
        engine::TextStyle both{PARCHMENT, 4, Color::hex("24100a"), {0, 0, 0, 0.65f}, {0, 2}};
        float y = 320;
        for (int size : {12, 18, 22, 30, 44}) {
            c.draw_text(_font, size, {240, y}, "Varendali — Pulau & Naga", plain);
            // The step grows with the size, so lines do not collide: 12 moves y from 320 to 339.6,
            // and 18 moves it on to 367. After size 44 it stands at 503.8, above the heading line
            // at 540.
            y += size * 1.3f + 4;
        }
        c.draw_text(_font, 30, {820, 330}, "Outline 3", outlined);
        c.draw_text(_font, 30, {820, 380}, "Shadow 70%", shadowed);
        c.draw_text(_font, 44, {820, 450}, "Both: Giliran 12", both);
        // The escapes spell each letter as a base plus a combining mark, so a misplaced mark shows
        // up here.
        c.draw_text(_font, 22, {820, 490}, "e\u0301 a\u0300 n\u0303 — café, señor", plain);
        // This face and the next are optional, and their pointers stay empty when the file is
        // absent; the sheet then just lacks that line.
        if (_heading) c.draw_text(_heading, 30, {240, 540}, "Giliran Selesai • Heading 700", shadowed);
        if (_display) c.draw_text(_display, 36, {240, 290}, "Varendali", both);
        _layout.draw(c, {1060, 150}, engine::TextStyle{PARCHMENT});
        // The height comes from the layout, so the frame follows however many lines the wrapping
        // leaves visible.
        c.draw_rect_outline({{1060, 150}, {300, _layout.size().y}}, DANGER.with_alpha(0.5f), 1);
    }

    // The picture, its blurred copy and a nine-patch.
    void draw_pictures(engine::Canvas& c) const {
        c.draw_texture_rect(_picture, {{20, 560}, {160, 120}});
        c.draw_texture_rect(_blurred, {{200, 560}, {160, 120}});
        // A 64 by 48 part of the picture fills 240 by 180, an enlargement of 3.75 on both axes.
        c.draw_texture_rect(_picture, {{380, 560}, {240, 180}}, {1, 1, 1, 0.8f}, {{32, 32}, {64, 48}});
        // The margins equal one checker cell. The corners keep their size while the middle of the
        // 160 by 120 source stretches to fill 300 by 180.
        const float margins[4] = {16, 16, 16, 16};
        c.draw_nine_patch(_picture, {{640, 560}, {300, 180}}, {{0, 0}, {160, 120}}, margins, Color{1, 0.9f, 0.8f, 1});
    }

    // A scaled, clipped corner: curves and text keep their edges at 2.5x.
    void draw_scaled_corner(engine::Canvas& c) const {
        // The clip is set before the transform, so its rectangle is in the sheet's own units and
        // not scaled. The scopes need names: an unnamed one would end at once.
        engine::Canvas::ClipScope clip(c, {{960, 540}, {430, 210}});
        engine::Canvas::TransformScope t(
            c, engine::Transform2D::translation({960, 540}) * engine::Transform2D::scaling(2.5f));
        // Scaling applies first, then the shift: the centre (40, 40) lands at 960 + 100, 540 +
        // 100, with a radius of 75.
        c.draw_circle({40, 40}, 30, GOOD);
        c.draw_ring({40, 40}, 10, 20, Color::hex("24100a"));
        c.draw_text(_font, 14, {80, 40}, "2.5x scaled", engine::TextStyle{PARCHMENT, 3, Color::hex("0b1717")});
        c.draw_line({80, 50}, {200, 90}, GOLD, 1, true);
        engine::Canvas::ModulateScope m(c, {1, 1, 1, 0.5f});
        // Runs past the clip on purpose-made numbers: its right edge maps to 1660 and its bottom
        // to 790, while the clip stops at 1390 and 750. Only this rectangle gets the half alpha
        // set just above.
        c.draw_rect({{80, 60}, {200, 40}}, DANGER);
    }

    std::shared_ptr<engine::Texture> _picture, _blurred;
    std::shared_ptr<engine::Font> _font, _heading, _display;
    engine::TextLayout _layout;
};

}  // namespace

// The pattern is drawn for a window 1408 units wide; a narrower one (4:3)
// shows it whole, shrunk to its width.
std::unique_ptr<engine::Node> make_test_pattern(Vec2 size) {
    constexpr float DESIGN_WIDTH = 1408;
    auto layer = std::make_unique<engine::CanvasLayer>("TestPatternLayer", 0);
    // A window 1024 by 768 gets a fit size of 1408 by 1056, which keeps its proportions. The test
    // for a positive width also guards the division; a window of 1408 or wider is left alone.
    if (size.x > 0 && size.x < DESIGN_WIDTH) layer->set_fit_size(size * (DESIGN_WIDTH / size.x));
    layer->add<TestPattern>();
    return layer;
}

}  // namespace shot
