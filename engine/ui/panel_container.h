#pragma once
// PanelContainer: the theme's "panel" box with its children filled into the
// box's content rectangle; it stops the pointer like a panel.

#include "engine/ui/container.h"

namespace engine {

class PanelContainer : public Container {
public:
    explicit PanelContainer(std::string name = "PanelContainer");

    std::string_view theme_type() const override { return "PanelContainer"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _sort_children() override;
    void _draw(Canvas& canvas) override;
};

}  // namespace engine
