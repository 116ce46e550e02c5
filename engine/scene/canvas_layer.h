#pragma once
// CanvasLayer: a node whose subtree draws at a stacking layer number; a
// higher layer covers a lower one and takes the pointer first.

#include "engine/scene/node.h"

namespace engine {

class CanvasLayer : public Node {
public:
    explicit CanvasLayer(std::string name = "CanvasLayer", int layer = 1) : Node(std::move(name)), _layer(layer) {}

    int layer() const { return _layer; }
    void set_layer(int layer) { _layer = layer; }
    bool is_visible() const { return _visible; }
    void set_visible(bool visible) { _visible = visible; }

    // A design area (the board's 1408x768, say) that the layer's subtree is
    // drawn in, scaled uniformly to fit the window and centred. Zero (the
    // default) draws in window pixels.
    Vec2 fit_size() const { return _fit_size; }
    void set_fit_size(Vec2 size) { _fit_size = size; }

    // The layer of the nearest CanvasLayer above `node`, or 0.
    static int layer_of(const Node& node);

private:
    int _layer;
    bool _visible = true;
    Vec2 _fit_size;
};

}  // namespace engine
