/*
 * Works out what an item inherits from its ancestors and keeps a recording of its own drawing.
 * Inherited values are not stored: each query walks up the parents, so it reflects the current
 * tree. Tint, z and transform stop at the nearest canvas layer, while the visibility check goes on
 * to the root. Drawing passes through `refresh_cache`, which runs `_draw` only when a redraw is
 * queued.
 */
#include "engine/render/canvas_item.h"

#include "engine/core/log.h"
#include "engine/scene/canvas_layer.h"

namespace engine {

namespace {
// Skips plain nodes, and gives null at a layer even if an item sits above it, so nothing is
// inherited across layers.
const CanvasItem* parent_item(const Node& node) {
    for (const Node* at = node.parent(); at; at = at->parent()) {
        if (dynamic_cast<const CanvasLayer*>(at)) return nullptr;
        if (auto* item = dynamic_cast<const CanvasItem*>(at)) return item;
    }
    return nullptr;
}
}  // namespace

CanvasItem::CanvasItem(std::string name) : Node(std::move(name)) {}
CanvasItem::~CanvasItem() = default;

void CanvasItem::set_visible(bool visible) {
    if (_visible == visible) return;
    // Stored before anyone is notified, so handlers that query visibility get the new state.
    _visible = visible;
    // Under a hidden ancestor nothing the tree shows changes, so only this
    // item hears of it; otherwise its whole shown subtree does.
    if (!is_inside_tree() || !ancestors_shown()) {
        _visibility_changed();
        _visibility_changed_signal.emit();
        return;
    }
    notify_visibility_subtree(*this);
}

void CanvasItem::notify_visibility_subtree(Node& node) {
    auto* item = dynamic_cast<CanvasItem*>(&node);
    // A descendant hidden by its own flag stays hidden either way, so its branch is skipped. The
    // starting item is exempt: when hiding, its flag is already false.
    if (item && item != this && !item->_visible) return;
    if (item) {
        item->_visibility_changed();
        item->_visibility_changed_signal.emit();
    }
    for (int i = 0; i < node.child_count(); ++i)
        if (Node* child = node.child(i)) notify_visibility_subtree(*child);
}

bool CanvasItem::is_visible_in_tree() const { return is_inside_tree() && _visible && ancestors_shown(); }

bool CanvasItem::ancestors_shown() const {
    for (const Node* at = parent(); at; at = at->parent()) {
        if (auto* item = dynamic_cast<const CanvasItem*>(at); item && !item->_visible) return false;
        if (auto* layer = dynamic_cast<const CanvasLayer*>(at); layer && !layer->is_visible()) return false;
    }
    return true;
}

Color CanvasItem::modulate_in_tree() const {
    Color c = _modulate;
    for (const CanvasItem* p = parent_item(*this); p; p = parent_item(*p)) c = p->_modulate * c;
    return c;
}

int CanvasItem::absolute_z_index() const {
    if (!_z_relative) return _z_index;
    // Recursion ends at the first non-relative item: 2 under a relative 3 under an absolute 10
    // gives 15.
    const CanvasItem* p = parent_item(*this);
    return _z_index + (p ? p->absolute_z_index() : 0);
}

Transform2D CanvasItem::transform_in_layer() const {
    Transform2D t = local_transform();
    // Ancestors multiply on the left, so the item's own transform applies first.
    for (const CanvasItem* p = parent_item(*this); p; p = parent_item(*p)) t = p->local_transform() * t;
    return t;
}

void CanvasItem::refresh_cache() {
    if (!_redraw_queued) return;
    // Cleared before `_draw`, so a redraw queued from inside it is kept for the next refresh.
    _redraw_queued = false;
    // One counter shared by all items. It is incremented before use, so revision 0 means never
    // recorded.
    static std::uint64_t recordings = 0;
    _revision = ++recordings;
    _cache.clear();
    _draw(_cache);
    // An unbalanced `_draw` would leak its state into the next item.
    if (!_cache.stacks_balanced()) {
        log::error("render", "'" + name() + "' left canvas pushes open in _draw");
        _cache.unwind_stacks();
    }
}

void CanvasItem::draw_onto(Canvas& canvas) {
    refresh_cache();
    if (_cache.empty()) return;
    _cache.replay(canvas);
}

const RecordingCanvas& CanvasItem::drawn() {
    refresh_cache();
    return _cache;
}

}  // namespace engine
