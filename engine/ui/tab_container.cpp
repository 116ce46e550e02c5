/*
 * Shows one child control at a time below a row of tabs. The pages are gathered from the children
 * whenever they are needed, and _tabs holds their titles and disabled flags by the same index, so
 * sync_tabs runs before _tabs is read. A press goes through tab_at to set_current_tab, which swaps
 * the visible page and queues layout and redraw; layout then fits that page inside the panel.
 * Drawing and hit testing share the geometry of tab_rect.
 */
#include "engine/ui/tab_container.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/ui/style_box.h"

namespace engine {

namespace {
// Can still be null when there is no default font either, so callers test the result.
std::shared_ptr<Font> font_of(const Control& c) {
    auto font = c.theme_font();
    return font ? font : Font::default_font();
}
}  // namespace

TabContainer::TabContainer(std::string name) : Container(std::move(name)) { set_mouse_filter(MouseFilter::STOP); }

// Children that are not a Control are skipped, so a tab index can be lower than the node's index
// among the children.
std::vector<Control*> TabContainer::pages() const {
    std::vector<Control*> out;
    for (const auto& node : children())
        if (auto* c = dynamic_cast<Control*>(node.get())) out.push_back(c);
    return out;
}

int TabContainer::tab_count() const { return static_cast<int>(pages().size()); }

Control* TabContainer::tab_control(int index) const {
    auto all = pages();
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    return all[static_cast<std::size_t>(index)];
}

// Const because the getters call it, though it resizes _tabs. Titles not set through set_tab_title
// are copied from the page names again each time, so a renamed page gets its new name.
void TabContainer::sync_tabs() const {
    auto all = pages();
    _tabs.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!_tabs[i].titled) _tabs[i].title = all[i]->name();
}

std::string TabContainer::tab_title(int index) const {
    sync_tabs();
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return {};
    return _tabs[static_cast<std::size_t>(index)].title;
}

void TabContainer::set_tab_title(int index, std::string title) {
    sync_tabs();
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return;
    // The true marks the title as set by hand, which stops sync_tabs from replacing it, even when
    // it is empty. The disabled flag is carried over from the old entry.
    _tabs[static_cast<std::size_t>(index)] = {std::move(title), true, _tabs[static_cast<std::size_t>(index)].disabled};
    update_minimum_size();
    queue_redraw();
}

bool TabContainer::is_tab_disabled(int index) const {
    sync_tabs();
    return index >= 0 && index < static_cast<int>(_tabs.size()) && _tabs[static_cast<std::size_t>(index)].disabled;
}

void TabContainer::set_tab_disabled(int index, bool disabled) {
    sync_tabs();
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return;
    _tabs[static_cast<std::size_t>(index)].disabled = disabled;
    queue_redraw();
}

void TabContainer::set_current_tab(int index) {
    int count = tab_count();
    if (count == 0) return;
    // With 3 pages, 7 selects page 2 and -1 selects page 0. Disabled tabs are not refused here,
    // only in _gui_input, so code can still select one.
    index = std::clamp(index, 0, count - 1);
    if (index == _current) return;
    _current = index;
    show_current();
    queue_layout();
    queue_redraw();
    // Emitted last, so a handler already finds the new page visible and _current updated.
    _tab_changed.emit(_current);
}

void TabContainer::show_current() {
    auto all = pages();
    for (std::size_t i = 0; i < all.size(); ++i) {
        bool shown = static_cast<int>(i) == _current;
        // Layout runs this on each pass, so only pages whose visibility differs are touched.
        if (all[i]->is_visible() != shown) all[i]->set_visible(shown);
    }
}

// Disabled wins over selected, and selected over hovered; _draw picks text colours in the same
// order. A state without its own box uses the unselected one, and the result may still be null.
std::shared_ptr<StyleBox> TabContainer::tab_box(int index) const {
    std::shared_ptr<StyleBox> box;
    if (is_tab_disabled(index))
        box = theme_stylebox("tab_disabled");
    else if (index == _current)
        box = theme_stylebox("tab_selected");
    else if (index == _hovered_tab)
        box = theme_stylebox("tab_hovered");
    if (!box) box = theme_stylebox("tab_unselected");
    return box;
}

float TabContainer::tab_width(int index) const {
    auto font = font_of(*this);
    float text = font ? font->string_width(tab_title(index), static_cast<float>(theme_font_size())) : 0.0f;
    // Measured with the unselected box whatever the tab's state, so hovering or selecting a tab
    // does not shift its neighbours. Text 41.3 wide with margins of 16 gives 57.3, rounded up to
    // 58.
    auto box = theme_stylebox("tab_unselected");
    return std::ceil(text + (box ? box->minimum_size().x : 0.0f));
}

float TabContainer::tab_bar_height() const {
    auto font = font_of(*this);
    float line = font ? font->line_height(static_cast<float>(theme_font_size())) : 0.0f;
    auto box = theme_stylebox("tab_unselected");
    return std::ceil(line + (box ? box->minimum_size().y : 0.0f));
}

Rect2 TabContainer::tab_rect(int index) const {
    float x = static_cast<float>(theme_constant("side_margin"));
    // With a side margin of 8 and earlier tabs 50 and 60 wide, tab 2 starts at x = 118.
    for (int i = 0; i < index; ++i) x += tab_width(i);
    if (index < 0 || index >= tab_count()) return {};
    return {{x, 0}, {tab_width(index), tab_bar_height()}};
}

int TabContainer::tab_at(Vec2 local) const {
    for (int i = 0; i < tab_count(); ++i)
        if (tab_rect(i).has_point(local)) return i;
    return -1;
}

Vec2 TabContainer::_get_minimum_size() const {
    sync_tabs();
    float bar = static_cast<float>(theme_constant("side_margin"));
    for (int i = 0; i < tab_count(); ++i) bar += tab_width(i);
    Vec2 page;
    // Hidden pages count too, so the minimum does not hang on which tab is selected. Pages of
    // 200x100 and 120x180 need 200x180 before the panel's margins.
    for (Control* p : pages()) {
        Vec2 m = p->combined_minimum_size();
        page = {std::max(page.x, m.x), std::max(page.y, m.y)};
    }
    if (auto box = theme_stylebox("panel")) page += box->minimum_size();
    return {std::max(bar, page.x), tab_bar_height() + page.y};
}

void TabContainer::_sort_children() {
    sync_tabs();
    // Pages may have gone since the last layout: current 2 with two pages left becomes 1. The
    // inner max keeps the upper bound at 0 when there are none, as std::clamp needs a range that
    // is not reversed.
    _current = std::clamp(_current, 0, std::max(0, tab_count() - 1));
    // Repeated here so that a page added since the last switch is hidden unless it is the current
    // one.
    show_current();
    float bar = tab_bar_height();
    Rect2 panel{{0, bar}, {size().x, std::max(0.0f, size().y - bar)}};
    if (auto box = theme_stylebox("panel")) panel = box->content_rect(panel);
    if (Control* page = tab_control(_current)) fit_child_in_rect(*page, panel);
}

void TabContainer::_gui_input(const InputEvent& event) {
    const bool primary = event.type == InputEvent::Type::TOUCH ||
                         (event.type == InputEvent::Type::MOUSE_BUTTON && event.button_index == 1);
    if (primary && event.pressed) {
        int index = tab_at(event.position);
        if (index >= 0) {
            // A press on a disabled tab is accepted as well, but switches nothing; a press outside
            // the tabs is not accepted here.
            accept_event();
            if (!is_tab_disabled(index)) set_current_tab(index);
        }
        return;
    }
    if (event.type == InputEvent::Type::MOUSE_MOTION) {
        int index = tab_at(event.position);
        if (index != _hovered_tab) {
            _hovered_tab = index;
            queue_redraw();
        }
    }
}

void TabContainer::_hover_changed(bool hovered) {
    // Motion inside the control is what updates the hovered tab, so leaving has to clear it or the
    // highlight would stay.
    if (!hovered && _hovered_tab >= 0) {
        _hovered_tab = -1;
        queue_redraw();
    }
}

void TabContainer::_draw(Canvas& canvas) {
    sync_tabs();
    float bar = tab_bar_height();
    if (auto back = theme_stylebox("tabbar_background")) back->draw(canvas, {{0, 0}, {size().x, bar}});
    // Painted before the tabs, because the selected tab's extra pixel must cover the panel's edge.
    if (auto panel = theme_stylebox("panel"))
        panel->draw(canvas, {{0, bar}, {size().x, std::max(0.0f, size().y - bar)}});
    auto font = font_of(*this);
    const int font_size = theme_font_size();
    TextStyle style;
    style.outline_size = theme_constant("outline_size");
    style.outline_color = theme_color("font_outline_color", {0, 0, 0, 1});
    for (int i = 0; i < tab_count(); ++i) {
        Rect2 r = tab_rect(i);
        // The selected tab is drawn a pixel over the panel's top edge so they join.
        if (i == _current) r.size.y += 1;
        if (auto box = tab_box(i)) box->draw(canvas, r);
        if (!font) continue;
        if (is_tab_disabled(i))
            style.color = theme_color("font_disabled_color", {1, 1, 1, 0.4f});
        else if (i == _current)
            style.color = theme_color("font_selected_color", {1, 1, 1, 1});
        else if (i == _hovered_tab)
            style.color = theme_color("font_hovered_color", {1, 1, 1, 1});
        else
            style.color = theme_color("font_unselected_color", {0.8f, 0.8f, 0.8f, 1});
        std::string title = tab_title(i);
        float w = font->string_width(title, static_cast<float>(font_size));
        float line = font->line_height(static_cast<float>(font_size));
        // Taken afresh, without the extra pixel, so selecting a tab does not move its title: a
        // height of 30 with a line of 19 gives an offset of 5, while 31 would give 6.
        Rect2 tr = tab_rect(i);
        Vec2 baseline{
            tr.position.x + std::floor((tr.size.x - w) * 0.5f),
            tr.position.y + std::floor((tr.size.y - line) * 0.5f) + font->ascent(static_cast<float>(font_size))};
        canvas.draw_text(font, font_size, baseline, title, style);
    }
}

}  // namespace engine
