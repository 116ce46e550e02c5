/*
 * Flattens the scene tree into a sorted list of items and plays it onto a canvas. `prepare`
 * gathers and sorts the layers, collects each one's visible items with resolved transform, tint,
 * clip and z, brings their recordings up to date and returns a hash of the result. `submit` then
 * draws that list. The list holds raw item pointers, so the items must stay alive from `prepare`
 * until `submit` is done.
 */
#include "engine/render/canvas_renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/canvas.h"
#include "engine/render/canvas_item.h"
#include "engine/render/texture.h"
#include "engine/render/window_units.h"
#include "engine/scene/canvas_layer.h"

namespace engine {

Transform2D CanvasRenderer::layer_transform(const CanvasLayer& layer, Vec2 units) {
    Vec2 fit = layer.fit_size();
    // Without a usable fit size the layer works directly in window units.
    if (fit.x <= 0 || fit.y <= 0) return Transform2D::identity();
    return Transform2D::fit(fit, units);
}

void CanvasRenderer::find_layers(Node& node, const Transform2D& to_pixels, Vec2 units) {
    for (const auto& child : node.children()) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(child.get())) {
            if (layer->is_visible())
                _layers.push_back({layer, layer->layer(), static_cast<int>(_layers.size()),
                                   to_pixels * layer_transform(*layer, units)});
        }
        // Searches inside layers too. A nested layer starts again from `to_pixels`, not from the
        // transform of the layer around it.
        find_layers(*child, to_pixels, units);
    }
}

// Only children are visited, so the node passed in is not drawn itself. Entries are added parent
// first, and `state` carries what the children inherit.
void CanvasRenderer::collect(Node& node, const State& state) {
    for (const auto& child_ptr : node.children()) {
        Node& child = *child_ptr;
        if (dynamic_cast<CanvasLayer*>(&child)) continue;  // drawn as its own layer
        if (child.is_queued_for_deletion()) continue;
        auto* item = dynamic_cast<CanvasItem*>(&child);
        if (!item) {
            collect(child, state);
            continue;
        }
        // Skipping here also leaves out the whole subtree, since the recursion comes later.
        if (!item->is_visible()) continue;
        State next = state;
        next.transform = state.transform * item->local_transform();
        next.modulate = state.modulate * item->modulate();
        // With an inherited z of 5, an item with index 2 lands on 7 when relative and on 2
        // otherwise.
        next.z = item->z_as_relative() ? state.z + item->z_index() : item->z_index();
        if (auto local_clip = item->clip_rect()) {
            // Clips are kept in target pixels, so those of nested items can be intersected
            // directly whatever their transforms.
            Rect2 in_view = next.transform.xform_rect(*local_clip);
            next.clip = state.clipped ? state.clip.intersection(in_view) : in_view;
            next.clipped = true;
        }
        // `self_modulate` goes into the entry only; `next` leaves it out, so children are not
        // tinted by it.
        _entries.push_back({item, next.transform, next.modulate * item->self_modulate(), next.clipped, next.clip,
                            next.z, static_cast<int>(_entries.size())});
        collect(child, next);
    }
}

void CanvasRenderer::draw(Node& root, Canvas& canvas, Vec2 viewport) {
    prepare(root, viewport);
    submit(canvas);
}

std::uint64_t CanvasRenderer::prepare(Node& root, Vec2 viewport) {
    const Transform2D to_pixels = WindowUnits::to_pixels(viewport);
    _layers.clear();
    // The root acts as layer 0 with order 0, so its items come before those of any CanvasLayer
    // numbered 0 and after negative ones.
    _layers.push_back({&root, 0, 0, to_pixels});
    find_layers(root, to_pixels, WindowUnits::size(viewport));
    // Sorting by (layer, order) keeps tree order for equal layers without a stable sort's buffer.
    std::sort(_layers.begin(), _layers.end(), [](const Layer& a, const Layer& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    _entries.clear();
    _layer_ends.clear();
    for (const Layer& layer : _layers) {
        const std::size_t begin = _entries.size();
        collect(*layer.node, {layer.transform, {1, 1, 1, 1}, false, {}, 0});
        // Only this layer's range is sorted, so a high z cannot lift an item above a later layer.
        // The unique `order` keeps ties in tree order.
        std::sort(_entries.begin() + static_cast<std::ptrdiff_t>(begin), _entries.end(),
                  [](const Entry& a, const Entry& b) { return a.z != b.z ? a.z < b.z : a.order < b.order; });
        _layer_ends.push_back(_entries.size());
    }
    // Recording now, not while drawing, so that the signature sees new drawings.
    for (const Entry& e : _entries) e.item->drawn();
    return signature(viewport);
}

namespace {

// Folds values into one running hash that depends on their order. Floats go in by bit pattern, so
// 0.0 and -0.0 count as different.
struct Mixer {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    void add(std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdULL;
    }
    void add(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        add(static_cast<std::uint64_t>(bits));
    }
    void add(Vec2 v) { add(v.x), add(v.y); }
    void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
};

}  // namespace

std::uint64_t CanvasRenderer::signature(Vec2 viewport) const {
    Mixer m;
    m.add(viewport);
    // New texture pixels do not change any item's revision, so they need an input of their own.
    m.add(Texture::content_epoch());
    for (std::size_t end : _layer_ends) m.add(static_cast<std::uint64_t>(end));
    for (const Entry& e : _entries) {
        m.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(e.item)));
        m.add(e.item->revision());
        // Moving, tinting or reordering an item makes no new recording, so these values are hashed
        // beside the revision.
        m.add(e.transform.x_axis), m.add(e.transform.y_axis), m.add(e.transform.origin);
        m.add(static_cast<std::uint64_t>(static_cast<std::int64_t>(e.z)));
        m.add(e.modulate);
        m.add(static_cast<std::uint64_t>(e.clipped));
        if (e.clipped) m.add(e.clip.position), m.add(e.clip.size);
    }
    return m.h;
}

void CanvasRenderer::submit(Canvas& canvas) {
    _items_drawn = 0;
    for (const Entry& e : _entries) {
        if (e.clipped) {
            // Nothing could show through an empty clip; the item is neither drawn nor counted.
            if (e.clip.empty()) continue;
            // Pushed before the transform because the clip is already in target pixels; the other
            // order would transform it a second time.
            canvas.push_clip(e.clip);
        }
        canvas.push_transform(e.transform);
        canvas.push_modulate(e.modulate);
        e.item->draw_onto(canvas);
        canvas.pop_modulate();
        canvas.pop_transform();
        if (e.clipped) canvas.pop_clip();
        ++_items_drawn;
    }
}

}  // namespace engine
