#pragma once
// Gui: the interface dispatcher of one scene tree. It lays out the controls
// that changed, hands pointer and key events to controls, keeps hover,
// keyboard focus and pointer capture, and shows tooltips.
//
// It is a node directly under the root named "Gui", made on first use by
// `of` (the first control to enter a tree does it). It installs itself as the
// tree's interface hook, so a frame's input goes: `_input`, then controls,
// then `_unhandled_input`.
//
// Everything here is in window units (engine/render/window_units.h): the
// platform's input arrives in them and the drawing driver scales them to
// pixels, so no control ever sees a window pixel.
//
// Pointer dispatch: the controls under the pointer are tried from the top
// (highest canvas layer, last drawn) down. A control with filter IGNORE is
// looked through; the event goes to the control hit and then up its parent
// controls. It stops at a control that accepts it or whose filter is STOP;
// when a whole chain only passed it on, the next control beneath is tried.
// A press is captured: the control that stopped or took it gets that
// pointer's motion and release alone, until the release.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/transform2d.h"
#include "engine/scene/node.h"

namespace engine {

class CanvasLayer;
class Control;
class SceneTree;

class Gui : public Node {
public:
    static constexpr const char* NODE_NAME = "Gui";
    // Seconds the mouse rests on a control before its tooltip shows.
    static constexpr double TOOLTIP_DELAY = 0.6;
    static constexpr int TOOLTIP_LAYER = 1024;
    static constexpr Vec2 DEFAULT_VIEWPORT{1408, 768};

    Gui();
    ~Gui() override;

    // The tree's dispatcher, made under its root when missing.
    static Gui& of(SceneTree& tree);
    // The dispatcher of the running tree, or nullptr.
    static Gui* find();

    // The window's drawable size in pixels, as the platform reports it.
    Vec2 window_size() const { return _window_size; }
    void set_window_size(Vec2 pixels);
    // The older name of `set_window_size` (window pixels, not units).
    void set_viewport_size(Vec2 pixels) { set_window_size(pixels); }
    // The window in window units (WindowUnits: 768 high, as wide as that
    // leaves): what every screen lays out in and what pointer events are in.
    Vec2 viewport_size() const { return _viewport_size; }
    // Window pixels per unit (1.40625 on a 1080-pixel-high phone).
    float unit_scale() const;
    // After every change of the window's size, with the new size in units
    // (screens that refit themselves).
    Sink<Vec2>& viewport_resized() { return _viewport_resized; }
    // What a top-level control under `node` is anchored to: its canvas
    // layer's fit size when it has one, else the viewport (in units).
    Vec2 area_size_for(const Node& node) const;
    // Layer space of `node`'s canvas layer to window units.
    Transform2D layer_transform_for(const Node& node) const;
    // An event (positions in window units) in `control`'s local space.
    InputEvent to_local(const Control& control, const InputEvent& event) const;

    // Lays out every control marked since the last pass.
    void flush_layout();
    void queue_layout(Control& control);

    // The interface hook: true when a control took the event.
    bool dispatch(const InputEvent& event);

    Control* focused() const { return _focused.get(); }
    Control* hovered() const { return _hovered.get(); }
    void focus(Control& control);
    void release_focus(Control& control);
    void request_focus(Control& control);
    // Moves focus to the next (or previous) control that takes keyboard focus.
    void focus_next(bool backwards);

    // The control that holds a pressed pointer: the mouse (finger -1) or a finger.
    Control* captor(int finger = -1) const;
    // The shown tooltip text, "" when none shows.
    const std::string& tooltip_shown() const { return _tooltip_text; }

    // The controls under a point (window units) from the top down (for tests and tools).
    std::vector<Control*> controls_at(Vec2 point);

    // Called by controls leaving the tree.
    void forget(Control& control);

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double delta) override;

private:
    struct Root {
        Control* control;
        int layer;
        int order;
        Transform2D to_layer;  // window units to layer space
    };
    struct Walk {
        Control* handled_by = nullptr;
        Control* first_stop = nullptr;
        Control* last_seen = nullptr;
        bool handled = false;
    };

    void collect_roots(Node& node, int layer, bool layer_visible, const Transform2D& to_layer, std::vector<Root>& out,
                       int& order);
    void collect_nested_layers(Node& node, std::vector<Root>& out, int& order);
    std::vector<Root> roots();
    void collect_hits(Control& control, Vec2 point, std::vector<Control*>& out);
    Walk walk_chains(const std::vector<Control*>& hits, const InputEvent& event, bool deliver);
    bool dispatch_pointer(const InputEvent& event);
    bool dispatch_captured(Control& captor, int finger, const InputEvent& event);
    bool offer_steal(Control& target, int finger, const InputEvent& event);
    // Offers a wheel turn to the ancestors of the topmost control hit; true
    // when one of them took it.
    bool wheel_to_ancestor(Control& top, const InputEvent& event);
    // A press lands on `target` (or on nothing): it captures the pointer and
    // takes focus, or the focus is released.
    void capture_press(Control* target, int finger, const InputEvent& event);
    bool dispatch_key(const InputEvent& event);
    void set_hovered(Control* control);
    void apply_pending_focus();
    void update_tooltip(double delta);
    void show_tooltip(const std::string& text);
    void hide_tooltip();
    bool is_layer_visible(const Node& node) const;

    Vec2 _window_size = DEFAULT_VIEWPORT;
    Vec2 _viewport_size = DEFAULT_VIEWPORT;
    std::vector<Weak<Control>> _dirty;
    std::vector<Weak<Control>> _pending_focus;
    Weak<Control> _focused;
    Weak<Control> _hovered;
    std::map<int, Weak<Control>> _captors;  // -1: the mouse; else a finger
    int _mouse_buttons_down = 0;
    Vec2 _mouse_position;
    double _rest_time = 0;
    std::string _tooltip_text;
    Weak<CanvasLayer> _tooltip_layer;
    Weak<Control> _tooltip_owner;
    ScopedConnection _frame_end;
    Signal<Vec2> _viewport_resized;
    bool _laying_out = false;
};

}  // namespace engine
