#pragma once
// ShadowMap: the depth picture of a world seen from a directional light,
// which the renderer compares against to darken what the light cannot
// reach. One per renderer (so per view), made on the first render with a
// shadow-casting light and kept; freed with the renderer, or skipped when
// the GL context is gone.
//
// The light looks at a square of `2 * reach` on a side around a focus point
// (where the camera looks), deep enough to catch casters behind it. The
// focus is snapped to whole texels of the map, so shadows hold still while
// the camera glides.

#include "engine/core/math.h"
#include "engine/three/transform3d.h"

namespace engine {

class ShadowMap {
public:
    static constexpr int SIZE = 1024;
    // Depth of the light's box before and behind the focus, in world units.
    static constexpr float DEPTH = 60.0f;

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes the map's framebuffer on first use; false when the driver refuses.
    bool ensure();
    // Binds the map's framebuffer with its viewport, cleared to the far depth.
    void begin() const;
    unsigned depth_texture() const { return _depth; }

    // Aims the light along `direction` at `focus`, covering `reach` to each
    // side. Fills the light's view-projection, column major.
    void aim(Vec3 direction, Vec3 focus, float reach);
    const float (&view_projection() const)[16] { return _view_projection; }
    // The light's view-projection applied to a world point (x, y, depth in 0..1).
    Vec3 project(Vec3 world) const;

private:
    unsigned _fbo = 0, _depth = 0;
    float _view_projection[16] = {};
};

}  // namespace engine
