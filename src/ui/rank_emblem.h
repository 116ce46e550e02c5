#pragma once
// RankEmblem is the shield of a rank tier: a six-cornered shield shaded in
// the tier's colour, outlined in gold, with the division numeral (or a
// letter) across it. The rank badge stands one beside its name.

#include <cstdint>
#include <string>

#include "engine/ui/control.h"

namespace varendali {

class RankEmblem : public engine::Control {
public:
    RankEmblem();

    std::int64_t tier() const { return _tier; }
    void set_tier(std::int64_t tier);
    const std::string& mark() const { return _mark; }
    void set_mark(std::string mark);
    // The font size of a mark on an emblem of height h.
    static int mark_size(std::string_view mark, float height);

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    std::int64_t _tier = 0;
    std::string _mark;
};

}  // namespace varendali
