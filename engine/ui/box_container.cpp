/*
 * Measures and places visible children in a line, with the same code for rows and columns. The
 * helpers along and across pick the axis, the minimum size adds up lengths and takes the largest
 * thickness, and _sort_children starts from the same minimums, hands out the spare length and
 * passes each slot to fit_child_in_rect.
 */
#include "engine/ui/box_container.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {
float along(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }
float across(Vec2 v, bool vertical) { return vertical ? v.x : v.y; }

// Shares `left` between the stretching children by their ratios; a child
// whose share is below its minimum keeps its minimum and leaves the sharing.
void share_by_ratio(const std::vector<Control*>& kids, std::vector<bool>& stretching, std::vector<float>& length,
                    float left) {
    const std::size_t n = kids.size();
    // Repeats until no share is below its minimum. With 100 to share at equal ratios and minimums
    // of 70 and 10, the first share of 50 is too small, so that child keeps 70 and the next round
    // gives the other 30.
    for (bool settled = false; !settled;) {
        settled = true;
        float ratios = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (stretching[i]) ratios += kids[i]->stretch_ratio();
        // Nobody is left to share, so the lengths stay at their minimums; this also avoids
        // dividing by zero.
        if (ratios <= 0) return;
        for (std::size_t i = 0; i < n; ++i) {
            if (!stretching[i]) continue;
            float share = left * kids[i]->stretch_ratio() / ratios;
            if (share < length[i]) {
                stretching[i] = false;
                left -= length[i];
                settled = false;
                // The remaining shares rest on the old sum and space, so the round starts over.
                break;
            }
        }
        if (settled)
            for (std::size_t i = 0; i < n; ++i)
                if (stretching[i]) length[i] = left * kids[i]->stretch_ratio() / ratios;
    }
}

}  // namespace

BoxContainer::BoxContainer(bool vertical, std::string name) : Container(std::move(name)), _vertical(vertical) {}

void BoxContainer::set_alignment(Alignment alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    queue_layout();
}

Vec2 BoxContainer::_get_minimum_size() const {
    float length = 0, thickness = 0;
    int count = 0;
    for (Control* child : managed_children()) {
        Vec2 m = child->combined_minimum_size();
        length += along(m, _vertical);
        thickness = std::max(thickness, across(m, _vertical));
        ++count;
    }
    if (count > 1) length += static_cast<float>(separation() * (count - 1));
    // A negative separation can pull the sum below zero.
    length = std::max(0.0f, length);
    return _vertical ? Vec2{thickness, length} : Vec2{length, thickness};
}

void BoxContainer::_sort_children() {
    std::vector<Control*> kids = managed_children();
    if (kids.empty()) return;
    const float gap = static_cast<float>(separation());
    const float space = along(size(), _vertical);
    const float thickness = across(size(), _vertical);
    const std::size_t n = kids.size();

    std::vector<float> length(n);
    std::vector<bool> stretching(n, false);
    // Gaps plus the minimums of children that do not expand. What remains of the space includes
    // the minimums of the expanding ones, while `used` counts every minimum.
    float fixed = gap * static_cast<float>(n - 1);
    float used = fixed;
    bool any_expands = false;
    for (std::size_t i = 0; i < n; ++i) {
        length[i] = along(kids[i]->combined_minimum_size(), _vertical);
        used += length[i];
        int flags = _vertical ? kids[i]->v_size_flags() : kids[i]->h_size_flags();
        if (flags & SIZE_EXPAND) {
            stretching[i] = true;
            any_expands = true;
        } else {
            fixed += length[i];
        }
    }
    if (any_expands) share_by_ratio(kids, stretching, length, space - fixed);

    float at = 0;
    // When children expand or the space is too small, the row starts at 0 and may run past the
    // end.
    if (!any_expands && space > used) {
        if (_alignment == Alignment::CENTER) at = std::floor((space - used) * 0.5f);
        if (_alignment == Alignment::END) at = space - used;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Both edges are rounded from the exact running position, so errors do not add up. Three
        // children sharing 100 without a gap get edges 0, 33, 67 and 100, hence lengths 33, 34 and
        // 33.
        float start = std::round(at);
        float end = std::round(at + length[i]);
        Rect2 slot =
            _vertical ? Rect2{{0, start}, {thickness, end - start}} : Rect2{{start, 0}, {end - start, thickness}};
        fit_child_in_rect(*kids[i], slot);
        at += length[i] + gap;
    }
}

}  // namespace engine
