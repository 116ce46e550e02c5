#pragma once
// TabContainer: pages under a row of tabs; each child control is a page and
// only the current one shows. A tab's title is set with `set_tab_title`
// (the page's node name until then). Pressing a tab shows its page and
// announces `tab_changed`; a disabled tab cannot be chosen.
// Theme (type "TabContainer"): boxes "panel" (around the page),
// "tabbar_background", "tab_selected", "tab_unselected", "tab_hovered",
// "tab_disabled"; colours "font_selected_color", "font_unselected_color",
// "font_hovered_color", "font_disabled_color", "font_outline_color";
// constants "side_margin" (before the first tab), "outline_size"; font,
// font_size.

#include <string>
#include <vector>

#include "engine/ui/container.h"

namespace engine {

class TabContainer : public Container {
public:
    explicit TabContainer(std::string name = "TabContainer");

    int tab_count() const;
    int current_tab() const { return _current; }
    void set_current_tab(int index);
    std::string tab_title(int index) const;
    void set_tab_title(int index, std::string title);
    bool is_tab_disabled(int index) const;
    void set_tab_disabled(int index, bool disabled);
    Control* tab_control(int index) const;

    // The rectangle of a tab in local space (after layout).
    Rect2 tab_rect(int index) const;
    int tab_at(Vec2 local) const;
    float tab_bar_height() const;

    Sink<int>& tab_changed() { return _tab_changed; }

    std::string_view theme_type() const override { return "TabContainer"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _sort_children() override;
    void _gui_input(const InputEvent& event) override;
    void _draw(Canvas& canvas) override;
    void _hover_changed(bool hovered) override;

private:
    struct Tab {
        std::string title;
        bool titled = false;
        bool disabled = false;
    };
    std::vector<Control*> pages() const;
    void sync_tabs() const;
    float tab_width(int index) const;
    std::shared_ptr<StyleBox> tab_box(int index) const;
    void show_current();

    mutable std::vector<Tab> _tabs;
    int _current = 0;
    int _hovered_tab = -1;
    Signal<int> _tab_changed;
};

}  // namespace engine
