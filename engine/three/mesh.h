#pragma once
// Mesh: triangle surfaces with per-vertex positions, normals, colours and
// texture coordinates (plus joints and weights for skinned surfaces), each
// surface with its material. Meshes are resources: built once and shared
// (std::shared_ptr) by every MeshInstance3D that shows them; the renderer
// uploads a surface to the GPU on its first draw and reuses it after. A
// surface without indices goes up with its identical vertices merged, so
// a triangle list's shared corners are shaded once.
//
// Winding: the front face of a triangle is the side from which its three
// vertices run clockwise; that is its outside, and back faces are culled.
// With `indices` empty, every three consecutive vertices form a triangle.
//
// Colours are stored as given; whether they are sRGB or linear is the
// material's `vertex_color_is_srgb`.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/three/aabb.h"
#include "engine/three/material.h"

namespace engine {

struct MeshSurface {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;                         // one per position
    std::vector<Color> colors;                         // empty: white
    std::vector<Vec2> uvs;                             // empty: all (0, 0)
    std::vector<std::array<std::uint16_t, 4>> joints;  // skin indices into the mesh instance's Skin
    std::vector<std::array<float, 4>> weights;
    std::vector<std::uint32_t> indices;
    std::shared_ptr<Material> material;

    bool skinned() const {
        return !joints.empty() && joints.size() == positions.size() && weights.size() == positions.size();
    }
    std::size_t triangle_count() const { return (indices.empty() ? positions.size() : indices.size()) / 3; }
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Adds a surface; its index.
    int add_surface(MeshSurface surface);
    int surface_count() const { return static_cast<int>(_surfaces.size()); }
    const MeshSurface& surface(int index) const { return _surfaces.at(static_cast<std::size_t>(index)); }
    void set_surface_material(int index, std::shared_ptr<Material> material);
    // The box around every vertex of every surface, in the mesh's own space.
    const Aabb& aabb() const { return _aabb; }
    std::size_t triangle_count() const;

    // The GPU copy of a surface, uploaded on first use (needs the GL context).
    struct GpuSurface {
        unsigned vao = 0, vbo = 0, skin_vbo = 0, ibo = 0;
        int count = 0;
        bool indexed = false;
        bool skinned = false;
    };
    const GpuSurface* gpu_surface(int index) const;

private:
    std::vector<MeshSurface> _surfaces;
    Aabb _aabb;
    mutable std::vector<GpuSurface> _gpu;
};

}  // namespace engine
