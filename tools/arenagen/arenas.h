#pragma once
// The four arena models: the ordinary floor of carved sandstone and its
// ring of wooden posts and ropes behind a stone kerb, and the boss's
// basalt floor with lava joints and its ring of obelisks behind a border
// with glowing inlays. Every model hangs its meshes under a node that is
// moved, turned and scaled, so the game's fitting has to read placements.

#include "shape.h"

namespace arenagen {

class Arenas {
public:
    Arenas() = delete;

    static Model main_floor();
    static Model boss_floor();
    static Model main_ring();
    static Model boss_ring();
};

}  // namespace arenagen
