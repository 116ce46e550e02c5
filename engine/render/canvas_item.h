#pragma once
// CanvasItem: the base of every node that draws on a canvas layer (the
// interface kit's Control derives from it; board pieces and overlays do
// too). It carries visibility, colour modulation, a z order within its
// layer, a local transform, an optional clip, and the `_draw` hook.
//
// How drawing works:
// - `_draw(canvas)` is called only when needed: once when the item is
//   first drawn and again after `queue_redraw()`. What it draws is kept as
//   a recording and replayed every frame, so an item that does not change
//   costs no `_draw` call. Call `queue_redraw()` whenever what `_draw`
//   depends on changes (text, colours, size...). Moving the item (its
//   `local_transform`) or changing modulate needs no redraw.
// - `_draw` draws in the item's local space: its `local_transform` is
//   already applied, and so are those of its CanvasItem ancestors (a node
//   that is not a CanvasItem passes the transform through unchanged).
// - The drawing driver (CanvasRenderer) walks each CanvasLayer in layer
//   order, collects the visible items, sorts them by absolute z index (ties
//   keep tree order: parents before children, earlier siblings first) and
//   draws each under its transform, clip and modulate. Nodes outside any
//   CanvasLayer draw on layer 0 in window space.
// - `modulate` tints the item and all its descendants; `self_modulate`
//   only the item's own drawing.
// - `clip_rect()` (local space) cuts the item's own drawing and all its
//   descendants' (a Control with clip_contents returns its rectangle).
// - An invisible item hides its subtree. `_visibility_changed` runs on the
//   item and on each descendant item whose visibility in the tree changed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/recording_canvas.h"
#include "engine/render/transform2d.h"
#include "engine/scene/node.h"

namespace engine {

class Canvas;

class CanvasItem : public Node {
public:
    explicit CanvasItem(std::string name = "CanvasItem");
    ~CanvasItem() override;

    // --- visibility -------------------------------------------------------
    bool is_visible() const { return _visible; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself, every CanvasItem ancestor visible, its layer visible,
    // and inside a tree.
    bool is_visible_in_tree() const;
    Sink<>& visibility_changed() { return _visibility_changed_signal; }

    // --- colour -----------------------------------------------------------
    Color modulate() const { return _modulate; }
    void set_modulate(Color color) { _modulate = color; }
    Color self_modulate() const { return _self_modulate; }
    void set_self_modulate(Color color) { _self_modulate = color; }
    // The product of the modulates of this item and its CanvasItem ancestors.
    Color modulate_in_tree() const;

    // --- order --------------------------------------------------------------
    int z_index() const { return _z_index; }
    void set_z_index(int z) { _z_index = z; }
    // Relative (the default): the absolute z adds the parent item's.
    bool z_as_relative() const { return _z_relative; }
    void set_z_as_relative(bool relative) { _z_relative = relative; }
    int absolute_z_index() const;

    // --- space ----------------------------------------------------------------
    // Where this item's local space sits in its parent item's (or layer's) space.
    virtual Transform2D local_transform() const { return Transform2D::identity(); }
    // Local space to the layer's space (the layer's own transform not included).
    Transform2D transform_in_layer() const;
    // The clip of this item and its subtree in local space; none by default.
    virtual std::optional<Rect2> clip_rect() const { return std::nullopt; }

    // --- drawing ----------------------------------------------------------------
    // Asks for `_draw` to run again before the next frame is drawn.
    void queue_redraw() { _redraw_queued = true; }
    bool is_redraw_queued() const { return _redraw_queued; }
    // Draws the item's own content onto `canvas` in local space, running
    // `_draw` first when a redraw is queued (used by the driver).
    void draw_onto(Canvas& canvas);
    // The recording of the last `_draw`, refreshed first when a redraw is
    // queued (tests inspect it).
    const RecordingCanvas& drawn();
    // Which recording `drawn` holds: a number no other recording of any item
    // ever had, so an unchanged revision means an unchanged drawing.
    std::uint64_t revision() const { return _revision; }

protected:
    virtual void _draw(Canvas& /*canvas*/) {}
    virtual void _visibility_changed() {}

private:
    void notify_visibility_subtree(Node& node);
    bool ancestors_shown() const;
    void refresh_cache();

    bool _visible = true;
    bool _z_relative = true;
    bool _redraw_queued = true;
    std::uint64_t _revision = 0;
    int _z_index = 0;
    Color _modulate{1, 1, 1, 1};
    Color _self_modulate{1, 1, 1, 1};
    RecordingCanvas _cache;
    Signal<> _visibility_changed_signal;
};

}  // namespace engine
