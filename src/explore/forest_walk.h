#pragma once
// ForestWalk holds the rules of walking in the forest clearing, apart from
// the screens: how a step finds its way round an obstacle, what is in reach
// of a touch or of the action button, where a tap beyond the rim leads, and
// how the keyboard steers. The exploration overlay applies them every frame.

#include <optional>
#include <span>

#include "engine/core/math.h"

namespace varendali {

class ForestLayout;

class ForestWalk {
public:
    ForestWalk() = delete;

    static constexpr float WALK_SPEED = 4.3f;
    static constexpr float BODY_RADIUS = 0.35f;
    static constexpr float TOUCH_RANGE = 1.35f;
    static constexpr float TRAVELLER_TOUCH_RANGE = TOUCH_RANGE + 0.3f;
    static constexpr float CREATURE_TOUCH_RANGE = TOUCH_RANGE + 0.5f;
    static constexpr float ACTION_RANGE = 2.3f;
    static constexpr float MONSTER_ACTION_RANGE = 3.2f;
    // Turns of the heading tried in order when the straight step is blocked.
    static constexpr float TURNS[7] = {0, 0.5f, -0.5f, 1.0f, -1.0f, 1.4f, -1.4f};

    struct Step {
        engine::Vec2 to;
        engine::Vec2 direction;  // the heading taken, unit length
    };
    // The step of `distance` along `direction` (or the first turn of it that
    // is walkable); nothing when every turn is blocked.
    static std::optional<Step> step(const ForestLayout& layout, engine::Vec2 from, engine::Vec2 direction,
                                    float distance);

    // The figure's turn about the vertical axis to face a ground direction.
    static float facing(engine::Vec2 direction);

    // The four arrow keys as a steering vector, no longer than 1 (diagonals
    // are not faster); zero when opposite keys cancel.
    static engine::Vec2 keyboard_steer(bool left, bool right, bool up, bool down);

    // A tapped ground point, pulled in to the rim when it lies beyond it.
    static engine::Vec2 inside_rim(engine::Vec2 point);

    // Something the hero may reach: where it stands and whether it still counts.
    struct Spot {
        engine::Vec2 at;
        bool live = false;
    };
    enum class Kind { NONE, CHEST, TRAVELLER, CREATURE };
    struct Target {
        Kind kind = Kind::NONE;
        int chest = -1;  // which chest, for CHEST
    };
    // The action button's target: the nearest unopened chest within reach
    // (the earlier of equally near ones), unless the traveller is nearer;
    // the creature only when neither is within reach.
    static Target action_target(engine::Vec2 hero, std::span<const Spot> chests, Spot traveller, Spot creature);
};

}  // namespace varendali
