#include "explore/forest_walk.h"

#include <cmath>

#include "explore/forest_layout.h"

namespace varendali {

using engine::Vec2;

std::optional<ForestWalk::Step> ForestWalk::step(const ForestLayout& layout, Vec2 from, Vec2 direction,
                                                 float distance) {
    if (direction.length_squared() <= 0) return std::nullopt;
    const Vec2 heading = direction.normalized();
    for (float turn : TURNS) {
        const float c = std::cos(turn), s = std::sin(turn);
        const Vec2 turned{heading.x * c - heading.y * s, heading.x * s + heading.y * c};
        const Vec2 to = from + turned * distance;
        if (layout.is_walkable(to, BODY_RADIUS)) return Step{to, turned};
    }
    return std::nullopt;
}

float ForestWalk::facing(Vec2 direction) { return std::atan2(direction.x, direction.y); }

Vec2 ForestWalk::keyboard_steer(bool left, bool right, bool up, bool down) {
    const Vec2 v{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (down ? 1.0f : 0.0f) - (up ? 1.0f : 0.0f)};
    return v.length() > 1.0f ? v.normalized() : v;
}

Vec2 ForestWalk::inside_rim(Vec2 point) {
    const float d = point.length();
    return d > ForestLayout::RADIUS ? point * (ForestLayout::RADIUS / d) : point;
}

ForestWalk::Target ForestWalk::action_target(Vec2 hero, std::span<const Spot> chests, Spot traveller, Spot creature) {
    Target best;
    float nearest = ACTION_RANGE;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        if (!chests[i].live) continue;
        const float d = hero.distance_to(chests[i].at);
        if (d < nearest) {
            nearest = d;
            best = {Kind::CHEST, static_cast<int>(i)};
        }
    }
    if (traveller.live && hero.distance_to(traveller.at) < nearest) return {Kind::TRAVELLER, -1};
    if (best.kind != Kind::NONE) return best;
    if (creature.live && hero.distance_to(creature.at) < MONSTER_ACTION_RANGE) return {Kind::CREATURE, -1};
    return {};
}

}  // namespace varendali
