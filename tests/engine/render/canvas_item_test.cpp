/*
 * Checks what a CanvasItem works out from its own state and its ancestors: when it redraws,
 * whether it is visible, and its combined tint, z index and transform. Small Dot items are hung
 * under the fixture's root and count the calls to their virtual hooks, so the tests can tell a
 * skipped call from a repeated one.
 */
#include "engine/render/canvas_item.h"

#include <gtest/gtest.h>

#include "engine/scene/canvas_layer.h"
#include "support/tree_fixture.h"

using engine::CanvasItem;
using engine::Color;
using engine::Transform2D;
using engine::Vec2;

namespace {

class Dot : public CanvasItem {
public:
    explicit Dot(std::string name = "Dot", Vec2 at = {}) : CanvasItem(std::move(name)), position(at) {}
    Vec2 position;
    Color color{1, 1, 1, 1};
    int draws = 0;
    int visibility_changes = 0;
    bool leave_push_open = false;
    Transform2D local_transform() const override { return Transform2D::translation(position); }

protected:
    void _draw(engine::Canvas& c) override {
        ++draws;
        // Pushes without a matching pop, to leave the recording unbalanced on purpose.
        if (leave_push_open) c.push_scale(2);
        c.draw_circle({0, 0}, 4, color);
    }
    void _visibility_changed() override { ++visibility_changes; }
};

struct CanvasItemTest : ::testing::Test, testing_support::TreeFixture {};

}  // namespace

TEST_F(CanvasItemTest, DrawRunsOnceUntilARedrawIsQueued) {
    auto& dot = root().add<Dot>();
    // The first call finds no recording and runs _draw(); the second returns the kept one. A
    // changed field such as color stays unseen until queue_redraw() marks the recording stale.
    dot.drawn();
    dot.drawn();
    EXPECT_EQ(dot.draws, 1);
    dot.color = {1, 0, 0, 1};
    dot.queue_redraw();
    const auto& rec = dot.drawn();
    EXPECT_EQ(dot.draws, 2);
    EXPECT_EQ(rec.commands().back().color, (Color{1, 0, 0, 1}));
}

TEST_F(CanvasItemTest, ADrawThatLeavesAPushOpenIsClosedForIt) {
    auto& dot = root().add<Dot>();
    dot.leave_push_open = true;
    EXPECT_TRUE(dot.drawn().stacks_balanced());
}

TEST_F(CanvasItemTest, VisibilityFollowsAncestorsAndTheLayer) {
    auto& layer = root().add<engine::CanvasLayer>("Layer", 3);
    auto& parent = layer.add<Dot>("Parent");
    auto& child = parent.add<Dot>("Child");
    auto& hidden = parent.add<Dot>("Hidden");
    hidden.hide();
    // hide() has just been counted, so the counter restarts at zero and shows only what the
    // parent's change causes.
    hidden.visibility_changes = 0;
    EXPECT_TRUE(child.is_visible_in_tree());

    parent.hide();
    EXPECT_FALSE(child.is_visible_in_tree());
    EXPECT_EQ(parent.visibility_changes, 1);
    EXPECT_EQ(child.visibility_changes, 1);
    EXPECT_EQ(hidden.visibility_changes, 0) << "it was out of sight already";

    child.hide();  // under a hidden parent only the child itself hears
    // One call came from the parent's hide() and one from its own, even though it was out of sight
    // both times.
    EXPECT_EQ(child.visibility_changes, 2);
    child.show();
    parent.show();
    EXPECT_TRUE(child.is_visible_in_tree());

    // A layer is not an item, yet hiding it takes the items below it out of sight.
    layer.set_visible(false);
    EXPECT_FALSE(child.is_visible_in_tree());
}

TEST_F(CanvasItemTest, ModulateZAndTransformStackThroughAncestorItems) {
    auto& parent = root().add<Dot>("Parent", Vec2{10, 0});
    // A plain node between two items has no tint, z or transform of its own and must not break the
    // chain.
    auto& plain = parent.add<engine::Node>("Plain");
    auto& child = plain.add<Dot>("Child", Vec2{0, 5});
    parent.set_modulate({1, 0.5f, 1, 1});
    child.set_modulate({0.5f, 1, 1, 1});
    parent.set_z_index(2);
    child.set_z_index(1);
    // Channels multiply: red 1 * 0.5, green 0.5 * 1.
    EXPECT_EQ(child.modulate_in_tree(), (Color{0.5f, 0.5f, 1, 1}));
    // Relative z adds up, 2 + 1; once it is no longer relative, the child's own 1 stands alone.
    EXPECT_EQ(child.absolute_z_index(), 3);
    child.set_z_as_relative(false);
    EXPECT_EQ(child.absolute_z_index(), 1);
    EXPECT_EQ(child.transform_in_layer().xform({0, 0}), (Vec2{10, 5}));
}
