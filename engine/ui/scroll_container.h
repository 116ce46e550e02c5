#pragma once
// ScrollContainer: shows part of one larger child and scrolls it, on either
// axis or both. A scrolling axis lets the child be as long as it needs and
// shows a bar when the child is longer than the view; a disabled axis fits
// the child to the container. It scrolls by the mouse wheel, by its bars,
// and by dragging the content with a finger (or the mouse): a drag that
// moves past DRAG_DEADZONE takes the pointer from the button it began on.

#include "engine/ui/container.h"

namespace engine {

class ScrollBar;

class ScrollContainer : public Container {
public:
    enum class ScrollMode { DISABLED, AUTO, ALWAYS_SHOW, NEVER_SHOW };
    static constexpr float DRAG_DEADZONE = 10;
    static constexpr float WHEEL_STEP = 60;

    explicit ScrollContainer(std::string name = "ScrollContainer");

    ScrollMode horizontal_mode() const { return _modes[0]; }
    ScrollMode vertical_mode() const { return _modes[1]; }
    void set_horizontal_mode(ScrollMode mode);
    void set_vertical_mode(ScrollMode mode);

    Vec2 scroll() const { return _scroll; }
    // Clamped to what the content allows.
    void set_scroll(Vec2 scroll);
    // The largest scroll on each axis.
    Vec2 max_scroll() const;
    // Scrolls the least that brings `descendant` wholly into view.
    void ensure_control_visible(const Control& descendant);

    ScrollBar& v_scroll_bar() { return *_bars[1]; }
    ScrollBar& h_scroll_bar() { return *_bars[0]; }
    bool is_dragging() const { return _dragging; }
    Sink<Vec2>& scrolled() { return _scrolled; }

    std::string_view theme_type() const override { return "ScrollContainer"; }

    bool _steal_pointer(const InputEvent& local_event) override;

protected:
    Vec2 _get_minimum_size() const override;
    void _sort_children() override;
    void _gui_input(const InputEvent& event) override;
    void _draw(Canvas& canvas) override;

private:
    Control* content() const;
    bool scrolls(int axis) const { return _modes[static_cast<std::size_t>(axis)] != ScrollMode::DISABLED; }
    bool bar_shown(int axis, float content_length, float view_length) const;
    void place_content();
    bool track(const InputEvent& event);
    bool turn_wheel(const InputEvent& event);

    std::array<ScrollMode, 2> _modes{ScrollMode::AUTO, ScrollMode::AUTO};
    std::array<ScrollBar*, 2> _bars{nullptr, nullptr};
    Vec2 _scroll;
    Vec2 _view;
    Vec2 _content_size;
    bool _tracking = false;
    bool _dragging = false;
    Vec2 _press_at;
    Vec2 _press_scroll;
    bool _syncing = false;
    Signal<Vec2> _scrolled;
};

}  // namespace engine
