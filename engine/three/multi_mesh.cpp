/*
 * Holds the placements on the CPU and mirrors them into one GL buffer. Each change only marks the
 * list dirty; gpu_buffer then rewrites the whole buffer on its next call, so many edits between
 * draws cost one upload.
 */
#include "engine/three/multi_mesh.h"

#include <GLES3/gl3.h>

#include <cassert>

#include "engine/render/gl_context.h"
#include "engine/three/mesh.h"

namespace engine {

MultiMesh::~MultiMesh() {
    if (_buffer && GlContext::alive()) glDeleteBuffers(1, &_buffer);
}

void MultiMesh::set_placements(std::vector<Transform3D> placements) {
    _placements = std::move(placements);
    _dirty = true;
}

void MultiMesh::add_placement(const Transform3D& placement) {
    _placements.push_back(placement);
    _dirty = true;
}

void MultiMesh::set_placement(int index, const Transform3D& placement) {
    // Checked only in builds with asserts on; otherwise the caller alone keeps the index in range.
    assert(index >= 0 && index < instance_count() && "a placement that exists");
    _placements[static_cast<std::size_t>(index)] = placement;
    _dirty = true;
}

Aabb MultiMesh::aabb() const {
    Aabb box;
    if (!_mesh) return box;
    for (const Transform3D& t : _placements) box.merge(_mesh->aabb().transformed(t));
    return box;
}

unsigned MultiMesh::gpu_buffer() const {
    // Returns before clearing the dirty flag, so changes made without GL are still uploaded later.
    if (_placements.empty() || !GlContext::alive()) return 0;
    if (!_buffer) glGenBuffers(1, &_buffer);
    if (_dirty) {
        // Kept between uploads: copies that move every frame allocate nothing once warm.
        std::vector<float>& rows = _rows;
        rows.resize(_placements.size() * 12);
        for (std::size_t i = 0; i < _placements.size(); ++i) {
            const Transform3D& t = _placements[i];
            float* r = &rows[i * 12];
            const Vec3 columns[3] = {t.basis.x, t.basis.y, t.basis.z};
            for (int c = 0; c < 3; ++c) {
                // The basis is stored as columns but sent as rows, so x, y and z of one column
                // land 4 floats apart: basis.y fills slots 1, 5 and 9, and the origin takes the
                // last slot of each row, 3, 7 and 11.
                r[c] = columns[c].x;
                r[4 + c] = columns[c].y;
                r[8 + c] = columns[c].z;
            }
            r[3] = t.origin.x;
            r[7] = t.origin.y;
            r[11] = t.origin.z;
        }
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rows.size() * sizeof(float)), rows.data(),
                     GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        _dirty = false;
    }
    return _buffer;
}

}  // namespace engine
