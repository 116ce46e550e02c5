/*
 * Builds a small skinned, animated model in memory with tinygltf and saves it as one
 * self-contained file. Raw numbers go through Builder::accessor, which packs them into a single
 * shared buffer and returns the index that the mesh, skin and animation samplers refer to. glTF
 * links its parts by array position, so the order in which nodes, samplers and materials are added
 * fixes the plain integers used in write().
 */
#include "support/test_gltf.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace testing_support {

namespace {

// Appends raw floats or shorts to the buffer and adds a view and accessor for them.
struct Builder {
    tinygltf::Model m;

    // The count is in elements, not numbers: the four VEC3 corners are 12 floats with a count of
    // 4. Nothing compares it with the size of values, so the caller must keep the two in step.
    template <class T>
    int accessor(const std::vector<T>& values, int component_type, int type, std::size_t count, int target = 0) {
        // Refers to buffer 0, so write() has to add that buffer before the first call.
        auto& data = m.buffers[0].data;
        while (data.size() % 4) data.push_back(0);
        // Taken after the padding, so the offset is a multiple of 4 and suits floats and shorts
        // alike. The 12 bytes of indices start at 192, for example, and the inverse binds follow
        // at 204.
        std::size_t offset = data.size();
        data.resize(offset + values.size() * sizeof(T));
        std::memcpy(data.data() + offset, values.data(), values.size() * sizeof(T));
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = offset;
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        m.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(m.bufferViews.size()) - 1;
        a.componentType = component_type;
        a.type = type;
        a.count = count;
        if (type == TINYGLTF_TYPE_VEC3 && component_type == TINYGLTF_COMPONENT_TYPE_FLOAT) {
            a.minValues = {-0.5, 1, 0};
            a.maxValues = {0.5, 2, 0};
        }
        // Float scalars are the key times here, and glTF requires bounds on an animation's input.
        // Times outside 0 to 1 would need other bounds.
        if (type == TINYGLTF_TYPE_SCALAR && component_type == TINYGLTF_COMPONENT_TYPE_FLOAT) {
            a.minValues = {0};
            a.maxValues = {1};
        }
        m.accessors.push_back(a);
        return static_cast<int>(m.accessors.size()) - 1;
    }
};

// Children are positions in the model's node list and may point at nodes that are added later.
tinygltf::Node node(const char* name, std::vector<double> translation, std::vector<int> children = {}) {
    tinygltf::Node n;
    n.name = name;
    n.translation = std::move(translation);
    n.children = std::move(children);
    return n;
}

}  // namespace

bool TestGltf::write(const std::string& path, bool binary, const std::vector<std::string>& clips) {
    Builder b;
    b.m.buffers.emplace_back();
    b.m.asset.version = "2.0";
    const int F = TINYGLTF_COMPONENT_TYPE_FLOAT;
    // Corners run lower left, lower right, upper right, upper left; the normals, joints, weights
    // and indices below rely on this order.
    int positions = b.accessor(std::vector<float>{-0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 2, 0, -0.5f, 2, 0}, F,
                               TINYGLTF_TYPE_VEC3, 4, TINYGLTF_TARGET_ARRAY_BUFFER);
    int normals = b.accessor(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, F, TINYGLTF_TYPE_VEC3, 4,
                             TINYGLTF_TARGET_ARRAY_BUFFER);
    // These are positions in skin.joints, not node numbers: 0 leads to node 1 (Hips) and 1 to node
    // 2 (Spine). The other three slots of a corner have weight 0.
    int joints =
        b.accessor(std::vector<std::uint16_t>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, 4, TINYGLTF_TARGET_ARRAY_BUFFER);
    int weights = b.accessor(std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, F, TINYGLTF_TYPE_VEC4,
                             4, TINYGLTF_TARGET_ARRAY_BUFFER);
    int indices = b.accessor(std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                             TINYGLTF_TYPE_SCALAR, 6, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    // Inverse binds: Hips rests at y 1, Spine at y 1.5.
    int binds = b.accessor(std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1,    0, 1,
                                              1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1.5f, 0, 1},
                           F, TINYGLTF_TYPE_MAT4, 2);
    // A quaternion stores the half angle: for a quarter turn s and c are both about 0.707, and (0,
    // 0, s, c) turns about Z.
    float s = std::sin(SPINE_TURN / 2), c = std::cos(SPINE_TURN / 2);
    int times = b.accessor(std::vector<float>{0, 1}, F, TINYGLTF_TYPE_SCALAR, 2);
    int turns = b.accessor(std::vector<float>{0, 0, 0, 1, 0, 0, s, c}, F, TINYGLTF_TYPE_VEC4, 2);
    int rises = b.accessor(std::vector<float>{0, 0, 0, 0, 0.5f, 0}, F, TINYGLTF_TYPE_VEC3, 2);

    tinygltf::Primitive prim;
    prim.attributes = {{"POSITION", positions}, {"NORMAL", normals}, {"JOINTS_0", joints}, {"WEIGHTS_0", weights}};
    prim.indices = indices;
    prim.material = 0;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh mesh;
    mesh.name = "Quad";
    mesh.primitives.push_back(prim);
    b.m.meshes.push_back(mesh);
    tinygltf::Material mat;
    mat.name = "Grey";
    mat.pbrMetallicRoughness.baseColorFactor = {0.5, 0.5, 0.5, 1};
    b.m.materials.push_back(mat);

    // Node numbers follow from this order: Armature 0, Hips 1, Spine 2, Body 3. The child lists,
    // skin.joints and the channel targets depend on it.
    b.m.nodes.push_back(node("Armature", {0, 0, 0}, {1, 3}));
    b.m.nodes.push_back(node("Hips", {0, 1, 0}, {2}));
    // Relative to Hips: 1 + 0.5 gives the height of 1.5 that the second inverse bind undoes.
    b.m.nodes.push_back(node("Spine", {0, 0.5, 0}));
    tinygltf::Node body = node("Body", {});
    body.mesh = 0;
    body.skin = 0;
    b.m.nodes.push_back(body);
    tinygltf::Skin skin;
    skin.joints = {1, 2};
    skin.inverseBindMatrices = binds;
    b.m.skins.push_back(skin);
    tinygltf::Scene scene;
    scene.name = "TestModel";
    scene.nodes = {0};
    b.m.scenes.push_back(scene);
    b.m.defaultScene = 0;

    tinygltf::Animation anim;
    tinygltf::AnimationSampler turn{};
    turn.input = times;
    turn.output = turns;
    turn.interpolation = "LINEAR";
    // The copy keeps the key times and interpolation, so both movements run in step.
    tinygltf::AnimationSampler rise = turn;
    rise.output = rises;
    anim.samplers = {turn, rise};
    tinygltf::AnimationChannel spin_channel, rise_channel;
    spin_channel.sampler = 0;
    spin_channel.target_node = 2;
    spin_channel.target_path = "rotation";
    rise_channel.sampler = 1;
    rise_channel.target_node = 0;
    rise_channel.target_path = "translation";
    anim.channels = {spin_channel, rise_channel};
    // The clips share the same key data and differ in name alone; an empty list gives a model
    // without animations.
    for (const std::string& name : clips) {
        anim.name = name;
        b.m.animations.push_back(anim);
    }

    tinygltf::TinyGLTF writer;
    // Images and buffers are embedded in both forms, and the text form is also indented for
    // reading.
    return writer.WriteGltfSceneToFile(&b.m, path, true, true, !binary, binary);
}

}  // namespace testing_support
