#pragma once
// VinylClips makes the six clips every toy figure carries, from its design:
// "Idle", "Walking", "Battle_Idle", "Attack", "Cast" and "Wave". Tracks
// move the "Body" pivot and turn the body, head, arm and leg pivots (Euler
// angles in radians) with cubic interpolation; the looping clips loop
// linearly, "Attack" and "Cast" play once. A heavy design's clips are all
// 1.35 times longer; a floating one bobs higher, glides and hovers.
//
// The tracks name the figure's pivots by their paths from the figure (the
// player's root), so each figure gets its own clips.

#include <memory>
#include <string_view>

namespace engine {
class Animation;
class AnimationLibrary;
}  // namespace engine

namespace varendali {

class VinylDesign;

class VinylClips {
public:
    VinylClips() = delete;

    static constexpr const char* IDLE = "Idle";
    static constexpr const char* WALKING = "Walking";
    static constexpr const char* BATTLE_IDLE = "Battle_Idle";
    static constexpr const char* ATTACK = "Attack";
    static constexpr const char* CAST = "Cast";
    static constexpr const char* WAVE = "Wave";
    static constexpr double HEAVY_FACTOR = 1.35;

    // Pivot paths from the figure.
    static constexpr const char* BODY = "Rig/Body";
    static constexpr const char* HEAD = "Rig/Body/Head";
    static constexpr const char* ARM_L = "Rig/Body/ArmL";
    static constexpr const char* ARM_R = "Rig/Body/ArmR";
    static constexpr const char* LEG_L = "Rig/LegL";
    static constexpr const char* LEG_R = "Rig/LegR";

    // The base length of a clip in seconds (before the heavy factor), 0 for an unknown name.
    static double base_length(std::string_view clip);
    static double length(std::string_view clip, const VinylDesign& design);

    // All six, in the order above.
    static std::shared_ptr<engine::AnimationLibrary> make(const VinylDesign& design);

    static std::shared_ptr<engine::Animation> idle(const VinylDesign& d);
    static std::shared_ptr<engine::Animation> walking(const VinylDesign& d);
    static std::shared_ptr<engine::Animation> battle_idle(const VinylDesign& d);
    static std::shared_ptr<engine::Animation> attack(const VinylDesign& d);
    static std::shared_ptr<engine::Animation> cast(const VinylDesign& d);
    static std::shared_ptr<engine::Animation> wave(const VinylDesign& d);
};

}  // namespace varendali
