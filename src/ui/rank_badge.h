#pragma once
// RankBadge is a compact display of one rank standing: the tier's shield
// with the division numeral, the standing's name, and either the stars of
// the division or, above the ladder, a points line. Its measures are
// fractions of the emblem size it is made with (52 on the match result,
// 38 in the lobby bar, 96 in the rank panel). It lets the pointer through
// to what lies under it.

#include <cstdint>

#include "engine/ui/h_box_container.h"

namespace engine {
class Label;
}

namespace varendali {

class RankEmblem;
class StarRow;

class RankBadge : public engine::HBoxContainer {
public:
    static constexpr float DEFAULT_SIZE = 56;

    explicit RankBadge(float emblem_size = DEFAULT_SIZE);

    // Shows the standing of a star total.
    void show_rank(std::int64_t total);

    float emblem_size() const { return _size; }
    RankEmblem& emblem() const { return *_emblem; }
    engine::Label& name_line() const { return *_name; }
    StarRow& stars() const { return *_stars; }
    engine::Label& points_line() const { return *_points; }

private:
    float _size;
    RankEmblem* _emblem = nullptr;
    engine::Label* _name = nullptr;
    StarRow* _stars = nullptr;
    engine::Label* _points = nullptr;
};

}  // namespace varendali
