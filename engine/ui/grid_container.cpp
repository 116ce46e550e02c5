/*
 * Computes column widths and row heights from the children's minimum sizes, and uses that one
 * measurement both to report the grid's own minimum size and to place the children. Placement
 * starts from the minimum tracks, hands spare room to the expanding ones, then walks the cells
 * with a running x and y. Tracks are measured afresh on both paths, so nothing has to be kept up
 * to date between them.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {
constexpr int DEFAULT_SEPARATION = 4;

// Shares `extra` equally between the flagged tracks.
void share(std::vector<float>& tracks, const std::vector<bool>& flagged, float extra) {
    auto count = std::count(flagged.begin(), flagged.end(), true);
    // A grid smaller than its content gives a negative extra; the tracks then keep their minimum
    // and the content overflows rather than shrinks.
    if (count == 0 || extra <= 0) return;
    float each = extra / static_cast<float>(count);
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (flagged[i]) tracks[i] += each;
}

float total(const std::vector<float>& tracks, float gap) {
    // Without tracks, the unsigned `size() - 1` below would wrap to a huge gap count.
    if (tracks.empty()) return 0;
    return std::accumulate(tracks.begin(), tracks.end(), 0.0f) + gap * static_cast<float>(tracks.size() - 1);
}
}  // namespace

GridContainer::GridContainer(int columns, std::string name)
    : Container(std::move(name)), _columns(std::max(1, columns)) {}

void GridContainer::set_columns(int columns) {
    // `measure` divides by the column count, so it must not reach zero.
    columns = std::max(1, columns);
    if (columns == _columns) return;
    _columns = columns;
    update_minimum_size();
}

Vec2 GridContainer::gaps() const {
    return {static_cast<float>(theme_constant("h_separation", DEFAULT_SEPARATION)),
            static_cast<float>(theme_constant("v_separation", DEFAULT_SEPARATION))};
}

GridContainer::Tracks GridContainer::measure() const {
    std::vector<Control*> kids = managed_children();
    const std::size_t cols = static_cast<std::size_t>(_columns);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const std::size_t rows = (kids.size() + cols - 1) / cols;
    // Columns that no child reaches get no track, and so no gap: 2 children in 5 columns make 2
    // tracks.
    Tracks t{std::vector<float>(std::min(cols, kids.size()), 0.0f), std::vector<float>(rows, 0.0f),
             std::vector<bool>(std::min(cols, kids.size()), false), std::vector<bool>(rows, false)};
    for (std::size_t i = 0; i < kids.size(); ++i) {
        std::size_t c = i % cols, r = i / cols;
        Vec2 m = kids[i]->combined_minimum_size();
        t.widths[c] = std::max(t.widths[c], m.x);
        t.heights[r] = std::max(t.heights[r], m.y);
        // One expanding child is enough to make its whole column or row expand.
        if (kids[i]->h_size_flags() & SIZE_EXPAND) t.wide[c] = true;
        if (kids[i]->v_size_flags() & SIZE_EXPAND) t.tall[r] = true;
    }
    return t;
}

Vec2 GridContainer::_get_minimum_size() const {
    Tracks t = measure();
    Vec2 gap = gaps();
    return {total(t.widths, gap.x), total(t.heights, gap.y)};
}

void GridContainer::_sort_children() {
    std::vector<Control*> kids = managed_children();
    if (kids.empty()) return;
    Tracks t = measure();
    Vec2 gap = gaps();
    // With widths 50 and 30, a gap of 4 and a size of 100, 16 is left; two expanding columns
    // become 58 and 38.
    share(t.widths, t.wide, size().x - total(t.widths, gap.x));
    share(t.heights, t.tall, size().y - total(t.heights, gap.y));
    const std::size_t cols = static_cast<std::size_t>(_columns);
    float y = 0;
    for (std::size_t r = 0; r < t.heights.size(); ++r) {
        float x = 0;
        for (std::size_t c = 0; c < t.widths.size(); ++c) {
            std::size_t i = r * cols + c;
            // The last row may be only partly filled.
            if (i >= kids.size()) break;
            // Edges rounded, not sizes: rounding both halves of a cell up
            // would push the last column a pixel past the grid.
            const Vec2 from{std::round(x), std::round(y)};
            const Vec2 to{std::round(x + t.widths[c]), std::round(y + t.heights[r])};
            fit_child_in_rect(*kids[i], {from, to - from});
            x += t.widths[c] + gap.x;
        }
        y += t.heights[r] + gap.y;
    }
}

}  // namespace engine
