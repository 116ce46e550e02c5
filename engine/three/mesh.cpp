/*
 * Keeps triangle surfaces on the CPU and makes their GPU copies lazily. add_surface stores the
 * data and grows the box; the first gpu_surface call for an index, with GL alive, runs upload,
 * which packs the vertices, welds them if they have neither indices nor skin, and fills a vertex
 * array that later calls hand back. The mesh owns those GL objects and deletes them when it is
 * destroyed.
 */
#include "engine/three/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl_context.h"

namespace engine {

namespace {
// The interleaved vertex the renderer reads (see the attribute locations in renderer_3d.cpp).
struct GpuVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};
// The byte-wise hash and comparison below need a struct without padding: 12 + 12 + 8 + 4 bytes.
static_assert(sizeof(GpuVertex) == 36);

struct SkinVertex {
    std::uint16_t joints[4];
    float weights[4];
};

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Each optional list is checked per vertex, so a short or empty one is not read past its end; a
// missing normal points up.
GpuVertex gpu_vertex(const MeshSurface& s, std::size_t i) {
    Vec3 p = s.positions[i];
    Vec3 n = i < s.normals.size() ? s.normals[i] : Vec3{0, 1, 0};
    Vec2 uv = i < s.uvs.size() ? s.uvs[i] : Vec2{};
    Color c = i < s.colors.size() ? s.colors[i] : Color{1, 1, 1, 1};
    return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}};
}

struct VertexHash {
    std::size_t operator()(const GpuVertex& v) const {
        return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(&v), sizeof v));
    }
};
// Corners merge only if normal, uv and colour match bit for bit too, so a hard edge with two
// normals keeps two vertices.
struct VertexEqual {
    bool operator()(const GpuVertex& a, const GpuVertex& b) const { return std::memcmp(&a, &b, sizeof a) == 0; }
};

// Triangle lists repeat every shared corner; each distinct vertex goes to the
// GPU once, with an index list, which software GL shades far faster.
void weld(const MeshSurface& s, std::vector<GpuVertex>& vertices, std::vector<std::uint32_t>& indices) {
    std::unordered_map<GpuVertex, std::uint32_t, VertexHash, VertexEqual> seen;
    for (std::size_t i = 0; i < s.positions.size(); ++i) {
        GpuVertex v = gpu_vertex(s, i);
        // The size is taken before the push, so a new vertex maps to the slot it is about to fill.
        // Two triangles sharing an edge with equal attributes turn 6 positions into 4 vertices and
        // 6 indices.
        auto [it, added] = seen.emplace(v, static_cast<std::uint32_t>(vertices.size()));
        if (added) vertices.push_back(v);
        indices.push_back(it->second);
    }
}

void upload(const MeshSurface& s, Mesh::GpuSurface& g) {
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> welded;
    const std::vector<std::uint32_t>* indices = &s.indices;
    // Skinned surfaces are not welded: joints and weights go up one per position, and merging
    // vertices would break that pairing.
    if (s.indices.empty() && !s.skinned()) {
        weld(s, vertices, welded);
        indices = &welded;
    } else {
        vertices.resize(s.positions.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = gpu_vertex(s, i);
    }
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), offset(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), offset(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised, so byte 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), offset(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), offset(offsetof(GpuVertex, uv)));
    g.skinned = s.skinned();
    if (g.skinned) {
        std::vector<SkinVertex> skin(s.positions.size());
        for (std::size_t i = 0; i < skin.size(); ++i) {
            std::memcpy(skin[i].joints, s.joints[i].data(), sizeof skin[i].joints);
            std::memcpy(skin[i].weights, s.weights[i].data(), sizeof skin[i].weights);
        }
        glGenBuffers(1, &g.skin_vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.skin_vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(SkinVertex)), skin.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_UNSIGNED_SHORT, GL_FALSE, sizeof(SkinVertex),
                              offset(offsetof(SkinVertex, joints)));
        glEnableVertexAttribArray(5);
        glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(SkinVertex), offset(offsetof(SkinVertex, weights)));
    }
    g.indexed = !indices->empty();
    if (g.indexed) {
        glGenBuffers(1, &g.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices->size() * sizeof(std::uint32_t)),
                     indices->data(), GL_STATIC_DRAW);
        g.count = static_cast<int>(indices->size());
    } else {
        // Only a skinned surface without indices gets here; its positions are drawn in their
        // stored order.
        g.count = static_cast<int>(s.positions.size());
    }
    // The vertex array is unbound first and the index buffer is left alone, because the vertex
    // array records the index buffer binding.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}
}  // namespace

Mesh::~Mesh() {
    // Without a context there is nothing valid to delete the names with.
    if (!GlContext::alive()) return;
    for (GpuSurface& g : _gpu) {
        if (g.vao) glDeleteVertexArrays(1, &g.vao);
        GLuint buffers[3] = {g.vbo, g.skin_vbo, g.ibo};
        for (GLuint b : buffers)
            if (b) glDeleteBuffers(1, &b);
    }
}

int Mesh::add_surface(MeshSurface surface) {
    for (Vec3 p : surface.positions) _aabb.expand(p);
    _surfaces.push_back(std::move(surface));
    return static_cast<int>(_surfaces.size()) - 1;
}

void Mesh::set_surface_material(int index, std::shared_ptr<Material> material) {
    _surfaces.at(static_cast<std::size_t>(index)).material = std::move(material);
}

std::size_t Mesh::triangle_count() const {
    std::size_t n = 0;
    for (const MeshSurface& s : _surfaces) n += s.triangle_count();
    return n;
}

const Mesh::GpuSurface* Mesh::gpu_surface(int index) const {
    if (index < 0 || index >= surface_count() || !GlContext::alive()) return nullptr;
    // Growing this list moves its elements, so a pointer returned earlier does not survive a call
    // made after more surfaces were added.
    if (_gpu.size() < _surfaces.size()) _gpu.resize(_surfaces.size());
    GpuSurface& g = _gpu[static_cast<std::size_t>(index)];
    // A zero vao means not uploaded yet; a surface without positions stays that way and yields
    // nullptr.
    if (!g.vao && !_surfaces[static_cast<std::size_t>(index)].positions.empty())
        upload(_surfaces[static_cast<std::size_t>(index)], g);
    return g.vao ? &g : nullptr;
}

}  // namespace engine
