#pragma once
// Ornament: the small drawn flourish beside the logo's tagline, a gold line
// ending in a diamond that points at the text. Unflipped it sits left of
// the text (its tip at the right end); flipped, right of it.

#include "engine/ui/control.h"

namespace varendali {

class Ornament : public engine::Control {
public:
    explicit Ornament(bool flipped = false);

    bool flipped() const { return _flipped; }
    void set_flipped(bool flipped);

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    bool _flipped;
};

}  // namespace varendali
