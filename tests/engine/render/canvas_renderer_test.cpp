/*
 * Draws small scene trees through CanvasRenderer into a RecordingCanvas and checks the recorded
 * commands rather than pixels. Items write their own name as text, so the list of texts gives the
 * drawing order, and the command found under a name carries the transform, clip and tint that item
 * was drawn with. One test uses prepare() instead, which returns a signature of the frame without
 * being given a canvas.
 */
#include "engine/render/canvas_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/canvas_item.h"
#include "engine/render/recording_canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/canvas_layer.h"
#include "support/tree_fixture.h"

using engine::CanvasCommand;
using engine::RecordingCanvas;
using engine::Rect2;
using engine::Vec2;

namespace {

// Draws its name as text, so the drawing order reads off the recording.
class Named : public engine::CanvasItem {
public:
    explicit Named(std::string name, Vec2 at = {}) : CanvasItem(std::move(name)), position(at) {}
    Vec2 position;
    // In the item's own space; left empty, the item sets no clip.
    std::optional<Rect2> clip;
    engine::Transform2D local_transform() const override { return engine::Transform2D::translation(position); }
    std::optional<Rect2> clip_rect() const override { return clip; }

protected:
    // No font is needed, because the recording canvas keeps the text without rasterising it.
    void _draw(engine::Canvas& c) override { c.draw_text(nullptr, 10, {0, 0}, name()); }
};

struct CanvasRendererTest : ::testing::Test, testing_support::TreeFixture {
    engine::CanvasRenderer renderer;
    RecordingCanvas canvas;
    std::vector<std::string> draw(Vec2 viewport = {1408, 768}) {
        // Commands pile up in the canvas, so a second draw in one test would otherwise find the
        // old ones first.
        canvas.clear();
        renderer.draw(root(), canvas, viewport);
        return canvas.texts();
    }
    // Call after draw(), and use the result before the next draw() clears the recording. With
    // duplicate names the first one drawn wins. A missing name fails the test but still returns an
    // empty command, so the caller has a valid reference to go on with.
    const CanvasCommand& text_of(const std::string& name) {
        for (const auto* c : canvas.of_kind(CanvasCommand::Kind::TEXT))
            if (c->text == name) return *c;
        ADD_FAILURE() << "not drawn: " << name;
        static const CanvasCommand none;
        return none;
    }
};

}  // namespace

TEST_F(CanvasRendererTest, LayersDrawInLayerOrderAndItemsByZThenTreeOrder) {
    auto& top = root().add<engine::CanvasLayer>("Top", 5);
    top.add<Named>("top");
    auto& low = root().add<engine::CanvasLayer>("Low", -1);
    low.add<Named>("low");
    auto& a = root().add<Named>("a");
    a.add<Named>("a.child");
    auto& b = root().add<Named>("b");
    b.set_z_index(-1);
    auto& lifted = root().add<Named>("lifted");
    lifted.set_z_index(1);
    // Layer -1 comes first. Items outside a layer count as layer 0, where b at z -1 goes ahead of
    // a although it was added later, a.child follows its parent at z 0, and lifted at z 1 ends the
    // group. Layer 5 comes last, although it was added first.
    EXPECT_EQ(draw(), (std::vector<std::string>{"low", "b", "a", "a.child", "lifted", "top"}));
    EXPECT_TRUE(canvas.stacks_balanced());
}

TEST_F(CanvasRendererTest, HiddenItemsHideTheirSubtreeAndHiddenLayersDrawNothing) {
    auto& a = root().add<Named>("a");
    a.add<Named>("a.child");
    auto& layer = root().add<engine::CanvasLayer>("L", 2);
    layer.add<Named>("in layer");
    a.hide();
    layer.set_visible(false);
    EXPECT_TRUE(draw().empty());
}

TEST_F(CanvasRendererTest, TransformsAndClipsStackDownTheTree) {
    auto& panel = root().add<Named>("panel", Vec2{100, 50});
    panel.clip = Rect2{{0, 0}, {200, 100}};
    auto& row = panel.add<Named>("row", Vec2{10, 10});
    row.clip = Rect2{{-50, 0}, {100, 300}};
    draw();
    const auto& r = text_of("row");
    EXPECT_EQ(r.transform.xform({0, 0}), (Vec2{110, 60}));
    // The row sits at (110, 60), so its clip covers x 60 to 210 less 50, that is 60 to 160, and y
    // 60 to 360. The panel's covers x 100 to 300 and y 50 to 150. What they share is x 100 to 160
    // and y 60 to 150, a size of 60 by 90.
    EXPECT_EQ(r.clip, (Rect2{{100, 60}, {60, 90}}));
    EXPECT_EQ(text_of("panel").clip, (Rect2{{100, 50}, {200, 100}}));
}

TEST_F(CanvasRendererTest, AFittedLayerScalesItsDesignSpaceUniformlyAndCentresIt) {
    auto& board = root().add<engine::CanvasLayer>("Board", 1);
    board.set_fit_size({1408, 768});
    board.add<Named>("corner", Vec2{1408, 768});
    struct Case {
        Vec2 viewport;
        Vec2 corner;
    };
    // The scale is the smaller of the two ratios, and the spare room is split evenly. At 2000 by
    // 768 the scale is 1 with 592 to spare, so the corner moves right by 296 to 1704. At 1408 by
    // 1056 the spare 288 moves it down by 144 to 912.
    const Case cases[] = {
        {{1408, 768}, {1408, 768}},
        {{2816, 1536}, {2816, 1536}},
        {{2000, 768}, {1704, 768}},   // wider: bars left and right
        {{1408, 1056}, {1408, 912}},  // 4:3, bars above and below
    };
    for (const auto& c : cases) {
        draw(c.viewport);
        Vec2 at = text_of("corner").transform.xform({0, 0});
        EXPECT_NEAR(at.x, c.corner.x, 0.01f) << c.viewport.x << "x" << c.viewport.y;
        EXPECT_NEAR(at.y, c.corner.y, 0.01f) << c.viewport.x << "x" << c.viewport.y;
    }
}

// Layer 0 and layers without a fit are drawn in window units: the window is
// 768 units high whatever its pixels, so a screen laid out in units grows
// with the window instead of shrinking on a dense phone.
TEST_F(CanvasRendererTest, UnfittedLayersAreDrawnInWindowUnits) {
    root().add<Named>("root item", Vec2{100, 700});
    auto& hud = root().add<engine::CanvasLayer>("Hud", 3);
    hud.add<Named>("hud item", Vec2{100, 700});
    // The scale is the window height over 768, so 1080 gives 1.40625 and 384 gives 0.5. Width
    // plays no part: 1024 by 768 keeps a scale of 1, although it is narrower than the 1408 a
    // fitted layer would need.
    const struct {
        Vec2 window;
        float scale;
    } cases[] = {{{1408, 768}, 1}, {{2400, 1080}, 1.40625f}, {{1024, 768}, 1}, {{800, 384}, 0.5f}};
    for (const auto& c : cases) {
        draw(c.window);
        for (const char* name : {"root item", "hud item"}) {
            const engine::Transform2D& t = text_of(name).transform;
            EXPECT_NEAR(t.xform({0, 0}).x, 100 * c.scale, 0.01f) << name << " at " << c.window.x;
            EXPECT_NEAR(t.xform({0, 0}).y, 700 * c.scale, 0.01f) << name << " at " << c.window.x;
            EXPECT_NEAR(t.scale_factor(), c.scale, 1e-5f) << name << ": text is rasterised at the scaled size";
        }
    }
}

TEST_F(CanvasRendererTest, ModulateTintsTheSubtreeAndSelfModulateOnlyTheItem) {
    auto& a = root().add<Named>("a");
    auto& child = a.add<Named>("child");
    a.set_modulate({1, 1, 1, 0.5f});
    a.set_self_modulate({1, 0, 0, 1});
    child.set_self_modulate({0, 1, 0, 1});
    draw();
    EXPECT_EQ(text_of("a").modulate, (engine::Color{1, 0, 0, 0.5f}));
    // The child inherits the parent's alpha of 0.5 through modulate, but not the red of its self
    // modulate, which would have turned the green to black.
    EXPECT_EQ(text_of("child").modulate, (engine::Color{0, 1, 0, 0.5f}));
}

TEST_F(CanvasRendererTest, TheSignatureChangesWithEverythingThatChangesThePicture) {
    auto& layer = root().add<engine::CanvasLayer>("Layer", 2);
    auto& item = layer.add<Named>("item", Vec2{10, 10});
    auto& other = root().add<Named>("other");
    auto texture = engine::Texture::from_image(engine::Image(4, 4));
    const std::uint64_t first = renderer.prepare(root(), {1408, 768});
    // An unchanged tree has to sign alike, or a caller comparing signatures would see a new
    // picture in every frame.
    EXPECT_EQ(renderer.prepare(root(), {1408, 768}), first) << "nothing changed";

    // Each change, and then the same frame again, which signs alike.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"moved",
         [&] {
             item.position = {12, 10};
         }},
        {"redrawn", [&] { other.queue_redraw(); }},
        {"tinted",
         [&] {
             item.set_modulate({1, 0.5f, 0.5f, 1});
         }},
        {"clipped",
         [&] {
             item.clip = Rect2{{0, 0}, {5, 5}};
         }},
        {"raised", [&] { other.set_z_index(3); }},
        {"hidden", [&] { other.hide(); }},
        {"layer hidden", [&] { layer.set_visible(false); }},
        {"a picture changed", [&] { texture->mark_dirty(0, 1); }},
        {"a new item", [&] { root().add<Named>("new"); }},
    };
    std::uint64_t before = first;
    for (const auto& [what, change] : changes) {
        change();
        const std::uint64_t after = renderer.prepare(root(), {1408, 768});
        EXPECT_NE(after, before) << what;
        EXPECT_EQ(renderer.prepare(root(), {1408, 768}), after) << what << ", then nothing";
        // Compare with the frame just before, so that each entry has to change the signature by
        // itself.
        before = after;
    }
    // The window size is part of the signature, even with the tree untouched.
    EXPECT_NE(renderer.prepare(root(), {1024, 768}), before) << "another window size";
}
