#pragma once
// ToyParts is the shared part kit of the toy figures: the proportions every
// design starts from and the shapes nearly all their parts are built with
// (heads, hair, torsos, limbs, and accents such as bands, crowns, tusks and
// leaves), so the whole cast shares one style. Colours are six hex digits;
// positions are in the frame of the part being built (see VinylDesign).

#include <array>

#include "engine/core/math.h"

namespace varendali {

class MeshBuilder;
class VinylDesign;

class ToyParts {
public:
    ToyParts() = delete;

    static constexpr engine::Color GOLD = engine::Color::rgb8(0xe5, 0xb9, 0x4e);
    static constexpr engine::Color IVORY = engine::Color::rgb8(0xff, 0xf0, 0xd5);

    // The toy proportions: big head, short body and legs, scale 1.03.
    static void proportions(VinylDesign& d);

    // --- building blocks -------------------------------------------------------
    // A rounded box at `position`, turned by `turn` degrees, 4 steps.
    static void block(MeshBuilder& b, engine::Vec3 position, engine::Vec3 size, engine::Color color,
                      float radius = 0.06f, engine::Vec3 turn = {});
    static void bead(MeshBuilder& b, engine::Vec3 position, engine::Vec3 radii, engine::Color color);
    // A tube tapering from nothing to (width, depth) and back along four points.
    static void strand(MeshBuilder& b, const std::array<engine::Vec3, 4>& path, float width, float depth,
                       engine::Color color);
    static void leaf(MeshBuilder& b, engine::Vec3 base, engine::Vec3 tip, float width, engine::Color color);

    // --- parts -------------------------------------------------------------------
    // The head box, then the design's own hair and eyes.
    static void head(MeshBuilder& b, const VinylDesign& d);
    static void eyes(MeshBuilder& b, const VinylDesign& d);
    static void hair(MeshBuilder& b, const VinylDesign& d);
    static void long_hair(MeshBuilder& b, const VinylDesign& d, float length = 0.72f);
    static void braid(MeshBuilder& b, const VinylDesign& d);
    static void torso(MeshBuilder& b, const VinylDesign& d);
    static void arm(MeshBuilder& b, const VinylDesign& d);
    static void leg(MeshBuilder& b, const VinylDesign& d, bool shorts = false);

    // --- accents -----------------------------------------------------------------
    static void band(MeshBuilder& b, float y, float width, float depth, engine::Color color = GOLD);
    static void bangle(MeshBuilder& b, const VinylDesign& d, engine::Color color = GOLD);
    static void gown(MeshBuilder& b, const VinylDesign& d, engine::Color color);
    static void skirt(MeshBuilder& b, const VinylDesign& d, engine::Color color);
    static void batik(MeshBuilder& b, float y, float z, engine::Color color = GOLD);
    static void moustache(MeshBuilder& b, const VinylDesign& d);
    static void crown(MeshBuilder& b, const VinylDesign& d, bool winged = false);
    static void wing_pin(MeshBuilder& b, engine::Vec3 p);
    static void tusks(MeshBuilder& b, const VinylDesign& d, float length = 0.15f);
};

}  // namespace varendali
