/*
 * Descends through plain nodes until it meets a control, then measures that control's whole branch
 * against a window rectangle that narrows at each clipping control. Findings collect as text in
 * one Walker, children's before the overlaps of their parent.
 */
#include "support/layout_check.h"

#include <cmath>
#include <string>

#include "engine/core/format.h"
#include "engine/ui/box_container.h"
#include "engine/ui/container.h"
#include "engine/ui/control.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/scroll_container.h"

namespace testing_support {

namespace {

using engine::Control;
using engine::Rect2;

// Tolerates rounding: in a window 1024 wide a control ending at 1024.5 passes and one ending at
// 1025 is reported.
constexpr float SLACK = 0.51f;

bool contains(const Rect2& outer, const Rect2& inner) {
    return inner.position.x >= outer.position.x - SLACK && inner.position.y >= outer.position.y - SLACK &&
           inner.end().x <= outer.end().x + SLACK && inner.end().y <= outer.end().y + SLACK;
}

bool overlaps(const Rect2& a, const Rect2& b) {
    // Shrinking both first lets neighbours that share an edge or meet by a rounding error pass.
    // One too thin to survive the shrinking never counts as overlapping.
    Rect2 ia = a.grown(-SLACK), ib = b.grown(-SLACK);
    return !ia.empty() && !ib.empty() && ia.intersects(ib);
}

std::string describe(const Control& c) {
    Rect2 r = c.global_rect();
    return engine::str_format("%s at %.1f,%.1f size %.1fx%.1f", c.path().c_str(), r.position.x, r.position.y, r.size.x,
                              r.size.y);
}

bool sized(const Control& c) { return c.size().x > 0 && c.size().y > 0; }

// A row, column or grid whose children must keep apart.
bool keeps_children_apart(const Control& c) {
    if (dynamic_cast<const engine::GridContainer*>(&c)) return true;
    if (dynamic_cast<const engine::BoxContainer*>(&c)) return c.theme_constant("separation", 4) >= 0;
    return false;
}

struct Walker {
    engine::Vec2 viewport;
    std::vector<std::string> problems;

    void control(const Control& c, const Rect2& window, bool inside_scroll) {
        // A hidden control ends the walk of its whole branch, so shown children below it are not
        // reported.
        if (!c.is_visible()) return;
        const Rect2 rect = c.global_rect();
        // An empty control is not reported itself, but its children are still visited below.
        if (sized(c) && !inside_scroll) {
            if (!contains(window, rect)) problems.push_back("cut off: " + describe(c));
            const Control* parent = c.parent_control();
            if (parent && dynamic_cast<const engine::Container*>(parent) && !contains(parent->global_rect(), rect))
                problems.push_back("outside its container: " + describe(c) + " in " + describe(*parent));
        }
        Rect2 inner = window;
        // A clipping control from x 900 to 1100 in a window 1024 wide leaves its children 900 to
        // 1024.
        if (c.clip_contents()) inner = window.intersection(rect);
        // The scroll itself is still checked, since the flag reaches only its descendants, at any
        // depth.
        bool scrolling = inside_scroll || dynamic_cast<const engine::ScrollContainer*>(&c) != nullptr;
        std::vector<const Control*> kids;
        for (const auto& node : c.children()) {
            auto* child = dynamic_cast<const Control*>(node.get());
            if (!child) continue;
            control(*child, inner, scrolling);
            if (child->is_visible() && sized(*child)) kids.push_back(child);
        }
        // Runs after the children were walked, so their own problems are already listed when a row
        // has no gap to keep.
        if (!keeps_children_apart(c) || inside_scroll) return;
        // Starting j after i compares each pair once and no child with itself.
        for (std::size_t i = 0; i < kids.size(); ++i)
            for (std::size_t j = i + 1; j < kids.size(); ++j)
                if (overlaps(kids[i]->global_rect(), kids[j]->global_rect()))
                    problems.push_back("overlapping: " + describe(*kids[i]) + " and " + describe(*kids[j]));
    }

    void node(const engine::Node& n) {
        if (auto* c = dynamic_cast<const Control*>(&n)) {
            engine::Gui* gui = c->gui();
            // A control without a Gui is measured against the viewport the caller gave.
            engine::Vec2 area = gui ? gui->area_size_for(*c) : viewport;
            control(*c, {{0, 0}, area}, false);
            return;
        }
        for (const auto& child : n.children()) node(*child);
    }
};

}  // namespace

std::vector<std::string> layout_problems(engine::Node& root, engine::Vec2 viewport) {
    Walker walker{viewport, {}};
    walker.node(root);
    return walker.problems;
}

}  // namespace testing_support
