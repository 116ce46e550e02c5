// Tooltips of the interface dispatcher: the text of the control the mouse
// rests on, shown after a short delay next to the pointer.

#include "engine/ui/control.h"
#include "engine/ui/gui.h"

namespace engine {

void Gui::update_tooltip(double delta) {
    Control* over = _hovered.get();
    if (!over || !_tooltip_text.empty() || _mouse_buttons_down != 0) return;
    _rest_time += delta;
    if (_rest_time < TOOLTIP_DELAY) return;
    std::string text = over->tooltip_at(_mouse_position - over->global_position());
    if (text.empty()) return;
    _tooltip_owner.reset(over);
    show_tooltip(text);
}

void Gui::show_tooltip(const std::string& text) { _tooltip_text = text; }

void Gui::hide_tooltip() {
    _tooltip_text.clear();
    _tooltip_owner.reset();
    _rest_time = 0;
}

}  // namespace engine
