#pragma once
// StarRow draws the stars of a rank division: `count` five-pointed stars in
// equal steps across its width, the first `filled` of them in gold.

#include "engine/ui/control.h"

namespace varendali {

class StarRow : public engine::Control {
public:
    StarRow();

    int count() const { return _count; }
    void set_count(int count);
    int filled() const { return _filled; }
    void set_filled(int filled);

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    int _count = 3;
    int _filled = 0;
};

}  // namespace varendali
