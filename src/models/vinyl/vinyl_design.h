#pragma once
// VinylDesign is what one procedural toy figure looks like: its
// proportions, its colours, two flags that change how it moves, and the
// shapes of its head, torso, arms and legs. Each of the game's figures
// derives from it (src/models/vinyl/designs), starting from the part kit's
// proportions (ToyParts) and overriding the part operations it shapes.
//
// Part frames (each part is its own mesh, hung on the pivots of
// VinylFigure): the head centred on its pivot, face towards +Z; the torso
// standing on the body pivot at hip height; an arm hanging down -Y from
// its shoulder; a leg reaching from the hip down to the ground at
// -hip_height. `side` is -1 for the left (-X) limb and +1 for the right.
//
// A design is made without arguments, sets its fields in its constructor
// and is never changed after; one object per model id is shared by every
// figure of that id.

#include <string_view>

#include "engine/core/math.h"

namespace varendali {

class MeshBuilder;
class VinylFigure;

class VinylDesign {
public:
    static constexpr engine::Color EYE{0.012f, 0.012f, 0.012f, 1.0f};

    VinylDesign();
    virtual ~VinylDesign() = default;
    VinylDesign(const VinylDesign&) = delete;
    VinylDesign& operator=(const VinylDesign&) = delete;

    float figure_scale = 1.0f;
    engine::Vec3 head_size{0.7f, 0.62f, 0.56f};
    float head_radius = 0.17f;
    engine::Vec3 torso_size{0.36f, 0.33f, 0.25f};
    float hip_height = 0.42f;  // also the leg length
    float arm_length = 0.34f;
    float limb_radius = 0.062f;
    float neck = 0.02f;
    engine::Color skin;
    engine::Color hair;
    engine::Color shirt;
    engine::Color sleeve;
    engine::Color trousers;
    engine::Color shoes;
    engine::Color eye = EYE;
    bool floats = false;  // no legs; bobs higher, glides, hovers
    bool heavy = false;   // every clip 1.35 times longer
    float walk_swing = 0.62f;

    // --- part operations, in slot order -------------------------------------
    virtual void build_head(MeshBuilder& b) const;
    virtual void build_hair(MeshBuilder& b) const;
    virtual void build_eyes(MeshBuilder& b) const;
    virtual void build_torso(MeshBuilder& b) const;
    virtual void build_arm(MeshBuilder& b, int side) const;
    virtual void build_hand(MeshBuilder& b) const;
    virtual void build_leg(MeshBuilder& b, int side) const;
    virtual void build_shoe(MeshBuilder& b) const;
    // Called once the figure's pivots exist, to hang extra meshes on them.
    virtual void build_extras(VinylFigure& figure) const;

    // --- measurements that place the pivots ----------------------------------
    float leg_spread() const { return 0.25f * torso_size.x; }
    engine::Vec2 shoulder() const { return {0.5f * torso_size.x + 1.1f * limb_radius, 0.88f * torso_size.y}; }
    float head_centre_height() const { return torso_size.y + neck + head_size.y / 2; }
    float standing_height() const { return hip_height + head_centre_height() + head_size.y / 2; }

    // The two eyes on the face, with `rings` rings each (the base uses 8).
    void eye_balls(MeshBuilder& b, int rings) const;

protected:
    // The six colours, skin / hair / shirt / sleeve / trousers / shoes, as six hex digits each.
    void set_colours(std::string_view skin_hex, std::string_view hair_hex, std::string_view shirt_hex,
                     std::string_view sleeve_hex, std::string_view trousers_hex, std::string_view shoes_hex);
};

}  // namespace varendali
