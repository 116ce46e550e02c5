#pragma once
// GridContainer: children in rows of a fixed number of columns, filled left
// to right. A column is as wide as its widest child, a row as high as its
// highest; columns (rows) holding a child that expands share the space
// left equally. Gaps: theme constants "h_separation" and "v_separation".

#include "engine/ui/container.h"

namespace engine {

class GridContainer : public Container {
public:
    explicit GridContainer(int columns = 1, std::string name = "GridContainer");

    int columns() const { return _columns; }
    void set_columns(int columns);

    std::string_view theme_type() const override { return "GridContainer"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _sort_children() override;

private:
    struct Tracks {
        std::vector<float> widths, heights;
        std::vector<bool> wide, tall;
    };
    Tracks measure() const;
    Vec2 gaps() const;

    int _columns;
};

}  // namespace engine
