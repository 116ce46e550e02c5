#pragma once
// CenterContainer: keeps each child at its minimum size in its middle.

#include "engine/ui/container.h"

namespace engine {

class CenterContainer : public Container {
public:
    explicit CenterContainer(std::string name = "CenterContainer") : Container(std::move(name)) {}

    std::string_view theme_type() const override { return "CenterContainer"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _sort_children() override;
};

}  // namespace engine
