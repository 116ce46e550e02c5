/*
 * Turns an arena model into a glTF document in memory and saves it as one binary file. Vertex
 * arrays, index arrays and PNGs are appended to buffer 0 and described by buffer views, and
 * geometry also gets accessors; records refer to each other by their position in the document's
 * arrays. The write method therefore creates the buffer, scene and sampler first, as the helpers
 * use each of them by index 0. Pictures and materials are added in the model's own order, so the
 * model's indices for them stay valid in the file.
 */
#include "glb_writer.h"

#include <stb/stb_image_write.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace arenagen {

namespace {

// Appends bytes to the one buffer (4-byte aligned) and makes a view of them.
int add_view(tinygltf::Model& g, const void* data, std::size_t bytes, int target) {
    std::vector<unsigned char>& buffer = g.buffers[0].data;
    while (buffer.size() % 4) buffer.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    // Read after the padding and before the insert, so it is where the new bytes start: with 10
    // bytes in the buffer, two zeros are added and the offset is 12.
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    view.target = target;
    const auto* p = static_cast<const unsigned char*>(data);
    buffer.insert(buffer.end(), p, p + bytes);
    g.bufferViews.push_back(view);
    return static_cast<int>(g.bufferViews.size() - 1);
}

int add_accessor(tinygltf::Model& g, int view, int component, int type, std::size_t count) {
    tinygltf::Accessor a;
    a.bufferView = view;
    a.componentType = component;
    a.type = type;
    a.count = count;
    g.accessors.push_back(a);
    return static_cast<int>(g.accessors.size() - 1);
}

// glTF requires the smallest and largest values on a POSITION accessor, so positions get them here
// while normals do not. The bytes are copied as they lie in memory, so Vec3 must stay three packed
// floats.
int add_positions(tinygltf::Model& g, const std::vector<Vec3>& positions) {
    const int view = add_view(g, positions.data(), positions.size() * sizeof(Vec3), TINYGLTF_TARGET_ARRAY_BUFFER);
    const int index = add_accessor(g, view, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, positions.size());
    tinygltf::Accessor& a = g.accessors[static_cast<std::size_t>(index)];
    // The bounds start inside out so that the first point sets both: after one point with x = 2,
    // minimum and maximum x are both 2.
    a.minValues = {1e30, 1e30, 1e30};
    a.maxValues = {-1e30, -1e30, -1e30};
    for (const Vec3& p : positions) {
        const double c[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i) {
            a.minValues[static_cast<std::size_t>(i)] = std::min(a.minValues[static_cast<std::size_t>(i)], c[i]);
            a.maxValues[static_cast<std::size_t>(i)] = std::max(a.maxValues[static_cast<std::size_t>(i)], c[i]);
        }
    }
    return index;
}

tinygltf::Primitive primitive(tinygltf::Model& g, const Shape& s) {
    tinygltf::Primitive p;
    p.mode = TINYGLTF_MODE_TRIANGLES;
    p.material = s.material;
    p.attributes["POSITION"] = add_positions(g, s.positions);
    const int normals = add_view(g, s.normals.data(), s.normals.size() * sizeof(Vec3), TINYGLTF_TARGET_ARRAY_BUFFER);
    p.attributes["NORMAL"] =
        add_accessor(g, normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, s.normals.size());
    const int uvs = add_view(g, s.uvs.data(), s.uvs.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
    // uvs is a flat list with two floats per vertex, while an accessor counts whole items: 8
    // floats are 4 pairs.
    p.attributes["TEXCOORD_0"] =
        add_accessor(g, uvs, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, s.uvs.size() / 2);
    const int indices =
        add_view(g, s.indices.data(), s.indices.size() * sizeof(std::uint32_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    p.indices = add_accessor(g, indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, s.indices.size());
    return p;
}

// Shapes of one material become one primitive, so a ring of posts is one draw.
void add_part(tinygltf::Model& g, const Part& part) {
    std::map<int, Shape> by_material;
    for (const Shape& s : part.shapes) {
        Shape& merged = by_material[s.material];
        // append does not copy the material, so without this line the merged shape would keep the
        // default 0.
        merged.material = s.material;
        merged.append(s);
    }
    tinygltf::Mesh mesh;
    mesh.name = part.name;
    for (const auto& [material, shape] : by_material) mesh.primitives.push_back(primitive(g, shape));
    g.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = part.name;
    node.mesh = static_cast<int>(g.meshes.size() - 1);
    node.translation = {part.translation.x, part.translation.y, part.translation.z};
    // A quaternion takes half the turning angle, hence 360 and not 180 here. A yaw of 90 degrees
    // gives half = 0.785 and the rotation (0, 0.707, 0, 0.707) in x, y, z, w order.
    const double half = part.yaw_degrees * 3.14159265358979 / 360.0;
    node.rotation = {0, std::sin(half), 0, std::cos(half)};
    node.scale = {part.scale, part.scale, part.scale};
    g.nodes.push_back(node);
    g.scenes[0].nodes.push_back(static_cast<int>(g.nodes.size() - 1));
}

// The encoder's output callback: context is the vector that add_picture passed in, and each call
// appends to what is already there.
void collect_png(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* p = static_cast<const unsigned char*>(data);
    out->insert(out->end(), p, p + size);
}

// Adds exactly one image and one texture per picture, so a texture's index equals the picture's
// index in the model.
void add_picture(tinygltf::Model& g, const Picture& picture) {
    std::vector<unsigned char> png;
    stbi_write_png_to_func(collect_png, &png, picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4);
    tinygltf::Image image;
    image.mimeType = "image/png";
    image.bufferView = add_view(g, png.data(), png.size(), 0);
    g.images.push_back(image);
    tinygltf::Texture texture;
    texture.source = static_cast<int>(g.images.size() - 1);
    texture.sampler = 0;
    g.textures.push_back(texture);
}

// Model files keep colour factors in linear light.
double to_linear(float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

void add_material(tinygltf::Model& g, const MaterialSpec& spec) {
    tinygltf::Material m;
    m.name = spec.name;
    // Alpha is coverage and not light, so it passes unchanged, while a colour value of 0.5 becomes
    // about 0.214.
    m.pbrMetallicRoughness.baseColorFactor = {to_linear(spec.color[0]), to_linear(spec.color[1]),
                                              to_linear(spec.color[2]), spec.color[3]};
    m.pbrMetallicRoughness.metallicFactor = 0;
    m.pbrMetallicRoughness.roughnessFactor = spec.roughness;
    if (spec.picture >= 0) m.pbrMetallicRoughness.baseColorTexture.index = spec.picture;
    g.materials.push_back(m);
}

}  // namespace

bool GlbWriter::write(const Model& model, const std::string& path) {
    tinygltf::Model g;
    g.asset.version = "2.0";
    g.asset.generator = "varendali arenagen";
    g.buffers.resize(1);
    g.scenes.resize(1);
    g.defaultScene = 0;
    tinygltf::Sampler sampler;
    sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
    sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
    sampler.wrapS = sampler.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    g.samplers.push_back(sampler);
    for (const Picture& picture : model.pictures) add_picture(g, picture);
    for (const MaterialSpec& spec : model.materials) add_material(g, spec);
    for (const Part& part : model.parts) add_part(g, part);
    tinygltf::TinyGLTF writer;
    // The flags in turn: embed images, embed buffers, no pretty printing, binary container.
    if (!writer.WriteGltfSceneToFile(&g, path, true, true, false, true)) {
        std::fprintf(stderr, "arenagen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace arenagen
