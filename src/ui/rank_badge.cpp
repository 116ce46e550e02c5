/*
 * Sets a rank's emblem beside its name and either a row of stars or a points line. The constructor
 * builds both variants, with sizes derived from the emblem's, and show_rank switches between them
 * according to the standing that RankLadder works out from the total.
 */
#include "ui/rank_badge.h"

#include <cmath>

#include "core/rank_ladder.h"
#include "core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "ui/rank_emblem.h"
#include "ui/star_row.h"
#include "ui/varendali_theme.h"

namespace varendali {

RankBadge::RankBadge(float emblem_size) : HBoxContainer("RankBadge"), _size(emblem_size) {
    set_mouse_filter(MouseFilter::IGNORE);
    // A size of 50 gives a gap of 11, an emblem 44 by 50 and a name in font size 19.
    add_theme_constant_override("separation", static_cast<int>(0.22f * _size));
    _emblem = &add<RankEmblem>();
    _emblem->set_custom_minimum_size({0.88f * _size, _size});
    _emblem->set_v_size_flags(SIZE_SHRINK_CENTER);
    auto& column = add<engine::VBoxContainer>("Lines");
    column.add_theme_constant_override("separation", 2);
    column.set_alignment(engine::BoxContainer::Alignment::CENTER);
    column.set_v_size_flags(SIZE_SHRINK_CENTER);
    column.set_mouse_filter(MouseFilter::IGNORE);
    auto name = VarendaliTheme::heading("", static_cast<int>(0.38f * _size), VarendaliTheme::PARCHMENT);
    name->set_name("Name");
    _name = &column.add_child(std::move(name));
    _stars = &column.add<StarRow>();
    _stars->set_h_size_flags(SIZE_SHRINK_BEGIN);
    auto points = VarendaliTheme::text_label("", static_cast<int>(0.3f * _size), VarendaliTheme::PARCHMENT);
    points->set_name("Points");
    _points = &column.add_child(std::move(points));
    // Has to come last, as show_rank uses the emblem, name, stars and points set above.
    show_rank(0);
}

void RankBadge::show_rank(std::int64_t total) {
    const RankLadder::Standing standing = RankLadder::standing(total);
    _emblem->set_tier(standing.tier);
    _emblem->set_mark(standing.roman);
    _name->set_text(standing.tier >= 6 ? standing.name : standing.label);
    // Moves the tier's colour a quarter of the way to white: a channel of 0.4 becomes 0.55.
    _name->add_theme_color_override("font_color", VarendaliTheme::tier_colour(standing.tier).lerp({1, 1, 1, 1}, 0.25f));
    // Zero stars per division means the standing is shown in points, so the stars are hidden and
    // the points line takes their place.
    const std::int64_t per_division = standing.stars_per_division;
    _stars->set_visible(per_division > 0);
    if (per_division > 0) {
        _stars->set_count(static_cast<int>(per_division));
        _stars->set_filled(static_cast<int>(standing.stars));
        // The width grows with the number of stars: three at size 50 ask for 51 by 15.
        _stars->set_custom_minimum_size({static_cast<float>(per_division) * 0.34f * _size, 0.3f * _size});
    }
    _points->set_visible(per_division == 0);
    if (per_division == 0) _points->set_text(Text::fill("RANK_POINTS", {standing.points}));
}

}  // namespace varendali
