// Tooltips of the interface dispatcher: the text of the control the mouse
// rests on, shown after a short delay next to the pointer, on a layer of
// its own above everything. Themed as the variations "TooltipPanel" (a
// panel container) and "TooltipLabel" (a label).

#include "engine/scene/canvas_layer.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"

namespace engine {

namespace {
constexpr Vec2 POINTER_GAP{12, 18};
}  // namespace

void Gui::update_tooltip(double delta) {
    Control* over = _hovered.get();
    if (!over || !_tooltip_text.empty() || _mouse_buttons_down != 0) return;
    _rest_time += delta;
    if (_rest_time < TOOLTIP_DELAY) return;
    std::string text = over->tooltip_at(to_local(*over, InputEvent::mouse_motion(_mouse_position)).position);
    if (text.empty()) return;
    _tooltip_owner.reset(over);
    show_tooltip(text);
}

void Gui::show_tooltip(const std::string& text) {
    _tooltip_text = text;
    CanvasLayer* layer = _tooltip_layer.get();
    if (!layer) {
        layer = &add<CanvasLayer>("Tooltip", TOOLTIP_LAYER);
        _tooltip_layer.reset(layer);
        auto& panel = layer->add<PanelContainer>("Panel");
        panel.set_theme_type_variation("TooltipPanel");
        panel.set_mouse_filter(Control::MouseFilter::IGNORE);
        auto& label = panel.add<Label>("", "Text");
        label.set_theme_type_variation("TooltipLabel");
    }
    if (Control* owner = _tooltip_owner.get()) {
        // The tooltip looks like the theme of the control it explains.
        for (const Control* at = owner; at; at = at->parent_control())
            if (at->theme()) {
                static_cast<Control*>(layer->child(0))->set_theme(at->theme());
                break;
            }
    }
    auto* panel = static_cast<Control*>(layer->child(0));
    static_cast<Label*>(panel->child(0))->set_text(text);
    layer->set_visible(true);
    flush_layout();
    Vec2 size = panel->combined_minimum_size();
    Vec2 at = _mouse_position + POINTER_GAP;
    at.x = std::min(at.x, _viewport_size.x - size.x);
    at.y = std::min(at.y, _viewport_size.y - size.y);
    panel->set_rect({{std::max(0.0f, at.x), std::max(0.0f, at.y)}, size});
}

void Gui::hide_tooltip() {
    _tooltip_text.clear();
    _tooltip_owner.reset();
    _rest_time = 0;
    if (CanvasLayer* layer = _tooltip_layer.get()) layer->set_visible(false);
}

}  // namespace engine
