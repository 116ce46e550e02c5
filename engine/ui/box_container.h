#pragma once
// BoxContainer: a row or a column of controls. Each child gets its minimum
// size along the axis; the space left is shared between the children that
// expand, by their stretch ratios (a child never below its minimum). The
// theme constant "separation" is the gap between children and may be
// negative, so that neighbours overlap.

#include "engine/ui/container.h"

namespace engine {

class BoxContainer : public Container {
public:
    enum class Alignment { BEGIN, CENTER, END };

    explicit BoxContainer(bool vertical, std::string name = "BoxContainer");

    bool is_vertical() const { return _vertical; }
    Alignment alignment() const { return _alignment; }
    // Where the children sit when none of them expands.
    void set_alignment(Alignment alignment);

    std::string_view theme_type() const override { return _vertical ? "VBoxContainer" : "HBoxContainer"; }
    std::string_view theme_base_type() const override { return "BoxContainer"; }

protected:
    Vec2 _get_minimum_size() const override;
    void _sort_children() override;

private:
    int separation() const { return theme_constant("separation", DEFAULT_SEPARATION); }

    static constexpr int DEFAULT_SEPARATION = 4;
    bool _vertical;
    Alignment _alignment = Alignment::BEGIN;
};

}  // namespace engine
