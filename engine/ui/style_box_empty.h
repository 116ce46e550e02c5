#pragma once
// StyleBoxEmpty: a box that draws nothing, for "no background" with margins.

#include "engine/ui/style_box.h"

namespace engine {

class StyleBoxEmpty final : public StyleBox {
public:
    void draw(Canvas&, const Rect2&) const override {}
    std::shared_ptr<StyleBox> duplicate() const override { return std::make_shared<StyleBoxEmpty>(*this); }
};

}  // namespace engine
