#pragma once
// Synthetic input and lookups for screen tests: press a control as a finger
// would, type into a field, and find controls by name or by what they read.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"

namespace testing_support {

// A left-button press and release at the control's centre, delivered at once.
inline void press(engine::SceneTree& tree, const engine::Control& control) {
    engine::Gui::of(tree).flush_layout();
    engine::Vec2 at = control.global_rect().center();
    tree.push_input(engine::InputEvent::mouse_button(1, true, at));
    tree.push_input(engine::InputEvent::mouse_button(1, false, at));
}

// Replaces the field's text as typing would (announcing the change).
inline void type_into(engine::LineEdit& field, std::string_view text) {
    field.select_all();
    field.delete_selection();
    field.insert_text(text);
}

inline void walk(engine::Node& at, const std::function<void(engine::Node&)>& visit) {
    visit(at);
    for (const auto& child : at.children()) walk(*child, visit);
}

// The first node of that name under `root` (depth first) cast to T, or nullptr.
template <class T = engine::Node>
T* find_named(engine::Node& root, std::string_view name) {
    T* found = nullptr;
    walk(root, [&](engine::Node& n) {
        if (!found && n.name() == name) found = dynamic_cast<T*>(&n);
    });
    return found;
}

// The first shown button reading `text`, or nullptr.
inline engine::Button* button_reading(engine::Node& root, std::string_view text) {
    engine::Button* found = nullptr;
    walk(root, [&](engine::Node& n) {
        auto* b = dynamic_cast<engine::Button*>(&n);
        if (!found && b && b->text() == text && b->is_visible_in_tree()) found = b;
    });
    return found;
}

// Every label's and button's text under `root`, shown or not, in tree order.
inline std::vector<std::string> texts_of(engine::Node& root, bool shown_only = true) {
    std::vector<std::string> out;
    walk(root, [&](engine::Node& n) {
        auto* c = dynamic_cast<engine::Control*>(&n);
        if (shown_only && c && !c->is_visible_in_tree()) return;
        if (auto* l = dynamic_cast<engine::Label*>(&n)) out.push_back(l->text());
        if (auto* b = dynamic_cast<engine::Button*>(&n)) out.push_back(b->text());
    });
    return out;
}

inline bool shows_text(engine::Node& root, std::string_view text) {
    for (const std::string& t : texts_of(root))
        if (t == text) return true;
    return false;
}

}  // namespace testing_support
