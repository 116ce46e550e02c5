#pragma once
// The pieces of an arena model before they are written: triangle shapes
// with positions, normals and texture coordinates (counter-clockwise seen
// from outside, as model files store them), grouped into placed nodes.

#include <cstdint>
#include <string>
#include <vector>

namespace arenagen {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

struct Shape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<float> uvs;  // two per vertex
    std::vector<std::uint32_t> indices;
    int material = 0;

    std::uint32_t vertex(Vec3 p, Vec3 n, float u, float v);
    // A quad a-b-c-d, counter-clockwise seen from its front, with one normal.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
    // The same with a texture coordinate pair per corner.
    void quad_uv(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, const float (&uv)[8]);
    void append(const Shape& other);
};

// A node of the model: its shapes (one surface each), its placement.
struct Part {
    std::string name;
    std::vector<Shape> shapes;
    Vec3 translation;
    float yaw_degrees = 0;
    float scale = 1;
};

// A picture in straight RGBA, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

struct MaterialSpec {
    std::string name;
    int picture = -1;  // index into the model's pictures, or none
    float color[4] = {1, 1, 1, 1};
    float roughness = 0.9f;
};

struct Model {
    std::vector<Part> parts;
    std::vector<MaterialSpec> materials;
    std::vector<Picture> pictures;
};

}  // namespace arenagen
