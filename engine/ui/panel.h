#pragma once
// Panel: a control that draws the theme's "panel" box over its rectangle
// and stops the pointer, for backgrounds and dialogs.

#include "engine/ui/control.h"

namespace engine {

class Panel : public Control {
public:
    explicit Panel(std::string name = "Panel") : Control(std::move(name)) {}

    std::string_view theme_type() const override { return "Panel"; }

protected:
    void _draw(Canvas& canvas) override;
};

}  // namespace engine
