#pragma once
// The arena models' pictures, painted pixel by pixel: carved sandstone for
// the ordinary floor, basalt with glowing lava joints and runes for the
// boss's floor, its ring and the sides of both.

#include "shape.h"

namespace arenagen {

class Paint {
public:
    Paint() = delete;

    // Seen from above, the picture spans the floor's whole disc.
    static Picture sandstone_floor(int size);
    static Picture basalt_floor(int size);
    // The boss ring's carved border seen from above.
    static Picture basalt_border(int size);
    // A wall strip: dark stone with one thin lava seam.
    static Picture basalt_wall(int width, int height);
};

}  // namespace arenagen
