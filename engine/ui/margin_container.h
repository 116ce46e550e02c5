#pragma once
// MarginContainer: fills its children into its rectangle less the theme
// constants "margin_left", "margin_top", "margin_right" and "margin_bottom".

#include "engine/ui/container.h"

namespace engine {

class MarginContainer : public Container {
public:
    explicit MarginContainer(std::string name = "MarginContainer") : Container(std::move(name)) {}

    // Sets all four margins as overrides on this container.
    void set_margins(int left, int top, int right, int bottom);
    void set_margin_all(int margin) { set_margins(margin, margin, margin, margin); }

    std::string_view theme_type() const override { return "MarginContainer"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _sort_children() override;

private:
    Rect2 inner() const;
};

}  // namespace engine
