#pragma once
// Control: the base of every retained interface element. A control has a
// rectangle placed by anchors and offsets inside its parent (or by its
// container), a minimum size, size flags for containers, a pointer filter,
// keyboard focus, a tooltip, clipping, and theme lookups with overrides.
//
// How it fits in:
// - Layout is lazy and once per change: setters mark the control, and the
//   interface dispatcher (Gui) lays out marked controls at the end of the
//   frame or before it dispatches pointer input. Reading `size()` right
//   after `set_size` is exact; what depends on children is exact after the
//   next layout pass (`Gui::flush_layout`).
// - A control whose parent is not a control is a top-level control: its
//   anchors refer to the viewport rectangle.
// - Pointer events arrive in `_gui_input` in local coordinates; a control
//   takes one with `accept_event()`.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/canvas_item.h"
#include "engine/ui/theme.h"

namespace engine {

class Gui;
class Font;
class StyleBox;

class Control : public CanvasItem {
public:
    enum class MouseFilter { STOP, PASS, IGNORE };
    enum class FocusMode { NONE, CLICK, ALL };
    enum class Grow { BEGIN, END, BOTH };
    enum Side : int { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };
    enum class Preset {
        TOP_LEFT,
        TOP_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_RIGHT,
        CENTER_LEFT,
        CENTER_TOP,
        CENTER_RIGHT,
        CENTER_BOTTOM,
        CENTER,
        LEFT_WIDE,
        TOP_WIDE,
        RIGHT_WIDE,
        BOTTOM_WIDE,
        VCENTER_WIDE,
        HCENTER_WIDE,
        FULL_RECT,
    };
    // Size flags, combined with |.
    static constexpr int SIZE_SHRINK_BEGIN = 0;
    static constexpr int SIZE_FILL = 1;
    static constexpr int SIZE_EXPAND = 2;
    static constexpr int SIZE_EXPAND_FILL = 3;
    static constexpr int SIZE_SHRINK_CENTER = 4;
    static constexpr int SIZE_SHRINK_END = 8;

    explicit Control(std::string name = "Control");
    ~Control() override;

    // --- placement ----------------------------------------------------------
    float anchor(Side side) const { return _anchor[side]; }
    float offset(Side side) const { return _offset[side]; }
    // Moves the anchor. With `keep_offset` the offsets keep their values (so
    // the rectangle follows the anchor); without, the rectangle stays put.
    void set_anchor(Side side, float value, bool keep_offset = true);
    void set_offset(Side side, float value);
    void set_anchors_preset(Preset preset, bool keep_offsets = true);
    // Anchors to the preset and sets the offsets so the control takes its
    // minimum size there, `margin` in from the anchored edges.
    void set_anchors_and_offsets_preset(Preset preset, float margin = 0);
    void set_grow(Grow horizontal, Grow vertical);

    // The rectangle relative to the parent control (or the viewport).
    Vec2 position() const { return _position; }
    Vec2 size() const { return _size; }
    Rect2 rect() const { return {_position, _size}; }
    void set_position(Vec2 position);
    void set_size(Vec2 size);
    void set_rect(Rect2 rect);
    Vec2 global_position() const;
    Rect2 global_rect() const { return {global_position(), _size}; }
    void set_global_position(Vec2 position);

    // --- minimum size and container hints ------------------------------------
    Vec2 custom_minimum_size() const { return _custom_minimum_size; }
    void set_custom_minimum_size(Vec2 size);
    // The larger of the custom minimum size and what the content needs.
    Vec2 combined_minimum_size() const;
    // Call when what `_get_minimum_size` returns may have changed.
    void update_minimum_size();

    int h_size_flags() const { return _h_flags; }
    int v_size_flags() const { return _v_flags; }
    void set_h_size_flags(int flags);
    void set_v_size_flags(int flags);
    float stretch_ratio() const { return _stretch_ratio; }
    void set_stretch_ratio(float ratio);

    // --- pointer, focus and tooltip -------------------------------------------
    MouseFilter mouse_filter() const { return _mouse_filter; }
    void set_mouse_filter(MouseFilter filter) { _mouse_filter = filter; }
    FocusMode focus_mode() const { return _focus_mode; }
    void set_focus_mode(FocusMode mode);
    bool has_focus() const;
    // Takes the keyboard focus now when shown in the tree, otherwise as soon
    // as the control is shown in the tree (applied at the end of a frame).
    void grab_focus();
    void release_focus();
    bool is_hovered() const;
    const std::string& tooltip_text() const { return _tooltip; }
    void set_tooltip_text(std::string text) { _tooltip = std::move(text); }
    // The tooltip at a local point; the tooltip text by default.
    virtual std::string tooltip_at(Vec2 local) const;

    // Clipped controls cut their children's drawing and pointer hits to their
    // rectangle. While every shown descendant lies inside it there is nothing
    // to cut, and no clip is set (so drawing batches stay whole).
    bool clip_contents() const { return _clip_contents; }
    void set_clip_contents(bool clip);

    // Marks the event given to `_gui_input` as taken.
    void accept_event() { _event_accepted = true; }

    // --- theme ------------------------------------------------------------------
    const std::shared_ptr<Theme>& theme() const { return _theme; }
    void set_theme(std::shared_ptr<Theme> theme);
    // The type looked up first; a variation of the theme or "" for none.
    void set_theme_type_variation(std::string variation);
    const std::string& theme_type_variation() const { return _variation; }

    void add_theme_color_override(std::string_view name, Color color);
    void add_theme_constant_override(std::string_view name, int value);
    void add_theme_font_override(std::string_view name, std::shared_ptr<Font> font);
    void add_theme_font_size_override(std::string_view name, int size);
    void add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBox> box);
    void remove_theme_color_override(std::string_view name);
    void remove_theme_constant_override(std::string_view name);
    void remove_theme_font_size_override(std::string_view name);
    void remove_theme_stylebox_override(std::string_view name);

    Color theme_color(std::string_view name, Color fallback = {1, 1, 1, 1}) const;
    int theme_constant(std::string_view name, int fallback = 0) const;
    std::shared_ptr<Font> theme_font(std::string_view name = "font") const;
    int theme_font_size(std::string_view name = "font_size") const;
    std::shared_ptr<StyleBox> theme_stylebox(std::string_view name) const;
    bool has_theme_stylebox(std::string_view name) const;

    // --- signals --------------------------------------------------------------
    Sink<>& resized() { return _resized; }
    Sink<>& mouse_entered() { return _mouse_entered; }
    Sink<>& mouse_exited() { return _mouse_exited; }
    Sink<>& focus_entered() { return _focus_entered; }
    Sink<>& focus_exited() { return _focus_exited; }
    Sink<>& minimum_size_changed() { return _minimum_size_changed; }
    Sink<const InputEvent&>& gui_input() { return _gui_input_signal; }

    // --- used by the dispatcher and containers ----------------------------------
    // The nearest ancestor that is a control, or nullptr for a top-level control.
    Control* parent_control() const;
    // The size that anchors refer to: the parent control's or the viewport's.
    Vec2 parent_area_size() const;
    // Lays out this control and what depends on it now.
    void layout_now();
    void queue_layout();
    bool layout_queued() const { return _layout_queued; }
    // Places the control at `rect` in its parent; lays out its children when
    // its size changes.
    void fit_rect(Rect2 rect);
    // Delivers a pointer or key event (local coordinates); true when taken.
    bool deliver_gui_input(const InputEvent& local_event);
    // Asked, outermost first, while a descendant holds a pressed pointer (and
    // for wheel turns): true takes the pointer over from the descendant.
    virtual bool _steal_pointer(const InputEvent& /*local_event*/) { return false; }
    // The pointer this control held was taken away (by a scroll, say).
    virtual void _pointer_cancelled() {}
    // Whether a local point hits this control (its rectangle by default).
    virtual bool has_point(Vec2 local) const;
    // Hover and focus changes, told by the dispatcher.
    void notify_hover(bool hovered);
    void notify_focus(bool focused);
    Gui* gui() const;

    Transform2D local_transform() const override;
    std::optional<Rect2> clip_rect() const override;

    // The type chain's own entry ("Button", "Label" ...).
    virtual std::string_view theme_type() const { return "Control"; }
    // The entry after `theme_type` ("" to end the chain).
    virtual std::string_view theme_base_type() const { return ""; }

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _visibility_changed() override;
    // What the content needs; nothing by default.
    virtual Vec2 _get_minimum_size() const { return {}; }
    virtual void _gui_input(const InputEvent& /*event*/) {}
    // Places the children once this control's size is known.
    virtual void _layout_children();
    virtual void _size_changed() {}
    virtual void _focus_changed(bool /*focused*/) {}
    virtual void _hover_changed(bool /*hovered*/) {}
    // A theme item changed for this control or an ancestor.
    virtual void _theme_changed();

private:
    friend class Gui;
    template <class T>
    struct Override {
        std::string name;
        T value;
    };

    void apply_anchored_rect();
    void set_layout_rect(Rect2 rect);
    void write_offsets_for(Rect2 rect);
    void propagate_theme_changed();
    void descendants_moved();
    bool descendants_inside(const Control& control, Vec2 offset) const;
    Theme* nearest_theme() const;
    template <class T, class Get>
    std::optional<T> lookup(std::string_view name, Get get) const;

    std::array<float, 4> _anchor{0, 0, 0, 0};
    std::array<float, 4> _offset{0, 0, 0, 0};
    Grow _grow_h = Grow::END;
    Grow _grow_v = Grow::END;
    Vec2 _position;
    Vec2 _size;
    Vec2 _custom_minimum_size;
    mutable std::optional<Vec2> _minimum_cache;
    int _h_flags = SIZE_FILL;
    int _v_flags = SIZE_FILL;
    float _stretch_ratio = 1;
    MouseFilter _mouse_filter = MouseFilter::STOP;
    FocusMode _focus_mode = FocusMode::NONE;
    std::string _tooltip;
    bool _clip_contents = false;
    mutable bool _clip_checked = false;  // whether _clip_needed is up to date
    mutable bool _clip_needed = true;
    bool _layout_queued = false;
    bool _event_accepted = false;
    bool _hovered = false;
    bool _focus_pending = false;
    Weak<Gui> _gui;

    std::shared_ptr<Theme> _theme;
    std::string _variation;
    std::vector<Override<Color>> _color_overrides;
    std::vector<Override<int>> _constant_overrides;
    std::vector<Override<std::shared_ptr<Font>>> _font_overrides;
    std::vector<Override<int>> _font_size_overrides;
    std::vector<Override<std::shared_ptr<StyleBox>>> _stylebox_overrides;

    Signal<> _resized;
    Signal<> _mouse_entered;
    Signal<> _mouse_exited;
    Signal<> _focus_entered;
    Signal<> _focus_exited;
    Signal<> _minimum_size_changed;
    Signal<const InputEvent&> _gui_input_signal;
};

}  // namespace engine
