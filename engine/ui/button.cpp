/*
 * Turns pointer and key events into presses and paints the button from theme boxes, an icon and a
 * text layout. Input changes _held, _inside and _toggled; draw_mode derives the state from them,
 * and state_box and text_color look up what to draw for it. A press that counts ends in activate.
 * Measuring and drawing share _layout and call sync_layout before using it. Signal listeners may
 * destroy the button, so code that goes on after emitting checks a weak reference first.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/input/input_map.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/style_box.h"

namespace engine {

namespace {
constexpr int DEFAULT_ICON_GAP = 4;
}  // namespace

Button::Button(std::string text, std::string name) : Control(std::move(name)), _text(std::move(text)) {
    set_focus_mode(FocusMode::ALL);
    _layout.set_text(_text);
    _layout.set_align(TextLayout::Align::CENTER);
}

void Button::set_text(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.set_text(_text);
    update_minimum_size();
    queue_redraw();
}

void Button::set_icon(std::shared_ptr<Texture> icon) {
    _icon = std::move(icon);
    update_minimum_size();
    queue_redraw();
}

void Button::set_text_alignment(TextLayout::Align align) {
    _layout.set_align(align);
    queue_redraw();
}

void Button::set_clip_text(bool clip) {
    _clip_text = clip;
    _layout.set_overrun(clip ? TextLayout::Overrun::TRIM_ELLIPSIS : TextLayout::Overrun::NO_TRIMMING);
    // Clipping changes the minimum too, because clipped text asks for no width.
    update_minimum_size();
    queue_redraw();
}

void Button::set_disabled(bool disabled) {
    if (disabled == _disabled) return;
    _disabled = disabled;
    // The release that follows then finds nothing held, so it neither emits button_up nor
    // activates.
    if (disabled) _held = false;
    queue_redraw();
    _disabled_changed(disabled);
}

void Button::set_toggle_mode(bool toggle) {
    _toggle_mode = toggle;
    // The state is dropped without emitting `toggled`.
    if (!toggle) _toggled = false;
    queue_redraw();
}

void Button::set_pressed(bool pressed) {
    // An unchanged value stays silent, so two buttons that set each other from `toggled` come to
    // rest.
    if (!_toggle_mode || pressed == _toggled) return;
    _toggled = pressed;
    queue_redraw();
    _toggled_signal.emit(_toggled);
}

Button::DrawMode Button::draw_mode() const {
    if (_disabled) return DrawMode::DISABLED;
    // A held button looks pressed only while the pointer is over it, but a toggled one stays down
    // wherever the pointer is.
    bool down = (_held && _inside) || _toggled;
    bool over = is_hovered();
    if (down) return over ? DrawMode::HOVER_PRESSED : DrawMode::PRESSED;
    return over ? DrawMode::HOVER : DrawMode::NORMAL;
}

std::shared_ptr<StyleBox> Button::state_box() const {
    switch (draw_mode()) {
        case DrawMode::DISABLED: return theme_stylebox("disabled");
        case DrawMode::PRESSED:
        case DrawMode::HOVER_PRESSED: {
            // A theme without a "hover_pressed" box falls back to "pressed". The result can still
            // be null, which _draw checks for.
            auto box = draw_mode() == DrawMode::HOVER_PRESSED ? theme_stylebox("hover_pressed") : nullptr;
            return box ? box : theme_stylebox("pressed");
        }
        case DrawMode::HOVER: return theme_stylebox("hover");
        case DrawMode::NORMAL: return theme_stylebox("normal");
    }
    return nullptr;
}

Color Button::text_color() const {
    const Color normal = theme_color("font_color", {1, 1, 1, 1});
    switch (draw_mode()) {
        case DrawMode::DISABLED: return theme_color("font_disabled_color", normal);
        case DrawMode::HOVER_PRESSED:
            // Falls back in two steps, first to the pressed colour and then to the normal one.
            return theme_color("font_hover_pressed_color", theme_color("font_pressed_color", normal));
        case DrawMode::PRESSED: return theme_color("font_pressed_color", normal);
        case DrawMode::HOVER: return theme_color("font_hover_color", normal);
        case DrawMode::NORMAL: return has_focus() ? theme_color("font_focus_color", normal) : normal;
    }
    return normal;
}

// Brings the theme's font and size into the layout, passing on only real changes. It can run from
// const methods because _layout is mutable.
void Button::sync_layout() const {
    std::shared_ptr<Font> font = theme_font();
    if (!font) font = Font::default_font();
    if (font != _layout.font()) _layout.set_font(font);
    int size = theme_font_size();
    if (size != _layout.font_size()) _layout.set_font_size(size);
}

Vec2 Button::_get_minimum_size() const {
    sync_layout();
    Vec2 content;
    if (!_text.empty()) {
        Vec2 text = _layout.size();
        // Uses the unwrapped width because _draw gives the layout a width of its own, which must
        // not feed back into the minimum.
        content = {_clip_text ? 0.0f : std::ceil(_layout.unwrapped_width()),
                   std::ceil(std::max(text.y, _layout.line_height()))};
    }
    if (_icon) {
        Vec2 icon = _icon->size();
        // The gap counts only between an icon and a text. A 16 wide icon, the default gap of 4 and
        // a 40 wide text make 60.
        float gap = _text.empty() ? 0.0f : static_cast<float>(theme_constant("h_separation", DEFAULT_ICON_GAP));
        content = {content.x + icon.x + gap, std::max(content.y, icon.y)};
    }
    // The "normal" box is used in every state, so hovering or pressing does not change the size.
    if (auto box = theme_stylebox("normal")) content += box->minimum_size();
    // Children stretched across the button (a row of glyph and label, say)
    // need their minimum plus their insets.
    for (const auto& node : children()) {
        auto* child = dynamic_cast<Control*>(node.get());
        if (!child || !child->is_visible()) continue;
        Vec2 m = child->combined_minimum_size();
        // Right offsets are usually negative, so subtracting them adds the inset: a child 50 wide
        // with offsets 8 and -8 needs 66.
        if (child->anchor(SIDE_LEFT) == 0 && child->anchor(SIDE_RIGHT) == 1)
            content.x = std::max(content.x, m.x + child->offset(SIDE_LEFT) - child->offset(SIDE_RIGHT));
        if (child->anchor(SIDE_TOP) == 0 && child->anchor(SIDE_BOTTOM) == 1)
            content.y = std::max(content.y, m.y + child->offset(SIDE_TOP) - child->offset(SIDE_BOTTOM));
    }
    return content;
}

void Button::_gui_input(const InputEvent& event) {
    if (event.type == InputEvent::Type::KEY) {
        const InputMap& keys = InputMap::standard();
        if (keys.is_action_pressed(event, InputMap::ACCEPT) || keys.is_action_pressed(event, InputMap::SELECT)) {
            // Accepted before the disabled check, so a disabled button takes the key as well.
            accept_event();
            if (!_disabled) activate();
        }
        return;
    }
    if (event.is_primary() && event.is_press_or_release()) {
        accept_event();
        if (event.pressed) {
            if (_disabled) return;
            _held = true;
            _inside = true;
            queue_redraw();
            _button_down.emit();
            return;
        }
        // Nothing is held if the press came while disabled or the hold was dropped since.
        if (!_held) return;
        _held = false;
        queue_redraw();
        // A button_up listener may destroy or disable the button, so both are checked after the
        // signal.
        Weak<Button> self(this);
        _button_up.emit();
        // Tests the release position itself, since _inside follows only motion events and serves
        // the drawing.
        if (self && has_point(event.position) && !_disabled) activate();
        return;
    }
    if ((event.type == InputEvent::Type::MOUSE_MOTION || event.type == InputEvent::Type::DRAG) && _held) {
        bool inside = has_point(event.position);
        // Leaving does not end the hold: moving back in shows the button pressed again. Only
        // crossing the edge costs a redraw.
        if (inside != _inside) {
            _inside = inside;
            queue_redraw();
        }
        accept_event();
    }
}

void Button::_pointer_cancelled() {
    if (!_held) return;
    _held = false;
    queue_redraw();
    // Still emitted, so that a button_down is followed by a button_up, but activate is not called.
    _button_up.emit();
}

// The order is `toggled`, then _pressed_action, then `pressed`, so a `pressed` listener on a
// toggle button reads the new state. Any of these steps may destroy the button, hence the checks
// between them.
void Button::activate() {
    Weak<Button> self(this);
    if (_toggle_mode) {
        _toggled = !_toggled;
        queue_redraw();
        _toggled_signal.emit(_toggled);
        if (!self) return;
    }
    _pressed_action();
    if (self) _pressed.emit();
}

void Button::_draw(Canvas& canvas) {
    const Rect2 whole{{0, 0}, size()};
    if (auto box = state_box()) box->draw(canvas, whole);
    // The focus box goes between the face and the content: drawn last, a
    // focus style with a fill would hide the label.
    if (has_focus())
        if (auto focus = theme_stylebox("focus")) focus->draw(canvas, whole);
    Rect2 inner = whole;
    // Insets come from the "normal" box, as in _get_minimum_size, so the content stays put when
    // the state changes.
    if (auto normal = theme_stylebox("normal")) inner = normal->content_rect(whole);
    sync_layout();
    // Text wider than the content area counts only as wide as that area.
    float text_width = _text.empty() ? 0.0f : std::min(_layout.unwrapped_width(), inner.size.x);
    float icon_width = 0, gap = 0;
    if (_icon) {
        icon_width = _icon->size().x;
        gap = _text.empty() ? 0.0f : static_cast<float>(theme_constant("h_separation", DEFAULT_ICON_GAP));
    }
    float start = inner.position.x;
    if (_icon) {
        // Icon and text as one centred group.
        start = inner.position.x + std::floor((inner.size.x - (icon_width + gap + text_width)) * 0.5f);
        Vec2 icon_size = _icon->size();
        canvas.draw_texture_rect(
            _icon, {{start, inner.position.y + std::floor((inner.size.y - icon_size.y) * 0.5f)}, icon_size});
    }
    if (!_text.empty()) {
        TextStyle style;
        style.color = text_color();
        style.outline_size = theme_constant("outline_size");
        style.outline_color = theme_color("font_outline_color", {0, 0, 0, 1});
        style.shadow_color = theme_color("font_shadow_color", {0, 0, 0, 0});
        style.shadow_offset = {static_cast<float>(theme_constant("shadow_offset_x", 1)),
                               static_cast<float>(theme_constant("shadow_offset_y", 1))};
        // Beside an icon the text gets just its own width, so the group's position decides where
        // it sits. In a 100 wide area with icon 16, gap 4 and text 40, the group starts at 20 and
        // the text at 40. Without an icon the text gets the whole width and the layout's alignment
        // applies.
        float left = _icon ? start + icon_width + gap : inner.position.x;
        float width = _icon ? text_width : inner.size.x;
        // Set before the height is read below, because the layout's size can depend on its width.
        _layout.set_width(width);
        float y = inner.position.y + std::floor((inner.size.y - _layout.size().y) * 0.5f);
        _layout.draw(canvas, {left, y}, style);
    }
}

}  // namespace engine
