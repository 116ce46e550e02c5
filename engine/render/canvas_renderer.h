#pragma once
// CanvasRenderer: the drawing driver. Each frame it walks the scene tree's
// canvas layers in layer order (ties in tree order; nodes outside any
// CanvasLayer form layer 0) and draws their visible CanvasItems onto a
// Canvas, sorted by absolute z index, each under its transform, clip and
// modulate.
//
// Everything is drawn in window units (WindowUnits: the window is 768 units
// high), so a screen laid out in units is right at every window size. A
// layer with a fit size (CanvasLayer::set_fit_size) is drawn in that design
// space scaled uniformly to fit the window's units and centred; that map is
// `layer_transform`, which input code uses to map pointers (in units).
// Its lists are kept between frames: drawing allocates nothing once warm.
//
// A frame may be drawn in two steps: `prepare` collects what will be shown
// and returns its signature, `submit` draws it. Two frames with the same
// signature show the same picture (same items, recordings, transforms,
// clips, modulates and texture contents), so the window can keep the last
// one instead of drawing it again.
//
// Lifetime: the layer and item pointers it collects are used only inside
// one `draw` and refilled by the next. Nodes are freed at the end of a
// frame (queue_free), never while drawing, so they hold for that call;
// a `_draw` must not add or free nodes.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/transform2d.h"

namespace engine {

class Canvas;
class CanvasItem;
class CanvasLayer;
class Node;

class CanvasRenderer {
public:
    // `viewport` is the target's size in pixels.
    void draw(Node& root, Canvas& canvas, Vec2 viewport);
    // Collects the frame and refreshes the items' recordings; its signature.
    std::uint64_t prepare(Node& root, Vec2 viewport);
    // Draws the frame `prepare` collected; only between the two calls do the
    // collected pointers hold.
    void submit(Canvas& canvas);
    // Items drawn in the last `draw`.
    int items_drawn() const { return _items_drawn; }

    // A layer's design space to window units, for a window `units` in size
    // (identity without a fit size).
    static Transform2D layer_transform(const CanvasLayer& layer, Vec2 units);

private:
    struct Layer {
        Node* node;
        int layer;
        int order;
        Transform2D transform;
    };
    struct Entry {
        CanvasItem* item;
        Transform2D transform;  // local to viewport pixels
        Color modulate;         // inherited modulate times self modulate
        bool clipped;
        Rect2 clip;  // viewport pixels
        int z;
        int order;
    };
    struct State {
        Transform2D transform;
        Color modulate;
        bool clipped;
        Rect2 clip;
        int z;
    };

    void find_layers(Node& node, const Transform2D& to_pixels, Vec2 units);
    void collect(Node& node, const State& state);
    std::uint64_t signature(Vec2 viewport) const;

    std::vector<Layer> _layers;
    std::vector<Entry> _entries;           // every layer's, each layer's run sorted by z
    std::vector<std::size_t> _layer_ends;  // where each layer's run of entries ends
    int _items_drawn = 0;
};

}  // namespace engine
