/*
 * Parses a glTF file with tiny_gltf and rebuilds it as an ImportedScene of node entries, meshes,
 * one skeleton, skins and clips. The loader hands the parsed model to a short-lived Reader, which
 * walks the nodes first, then converts meshes, skeleton, skins and clips. That order matters: the
 * later stages translate glTF node numbers through maps filled by the earlier ones. Accessor data
 * passes through one bounds-checked routine that widens it to floats. Parts that cannot be read
 * are left out or replaced by defaults instead of failing the whole load.
 */
#include "engine/three/gltf_loader.h"

#include <tiny_gltf.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/three/animation.h"
#include "engine/three/animation_library.h"
#include "engine/three/imported_scene.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/skin.h"

namespace engine {

namespace {

// glTF colour factors are linear, while the material's colours are given as sRGB: 0.5 becomes
// about 0.735. Values above 1 are cut to 1.
float linear_to_srgb(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return static_cast<float>(c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

// Slash and colon separate nodes and bones in the track paths that `animations` builds, so a name
// must not contain them. "arm.L" becomes "arm_L", and an unnamed node 7 becomes "Node7".
std::string clean_name(const std::string& raw, const char* fallback, std::size_t index) {
    std::string name = raw;
    for (char& c : name)
        if (c == '/' || c == ':' || c == '.' || c == '@' || c == '"' || c == '%') c = '_';
    if (name.empty()) name = std::string(fallback) + std::to_string(index);
    return name;
}

// Makes a name unique within a set by numbering repeats.
std::string unique_in(std::set<std::string>& taken, std::string name) {
    // Each candidate is tested too: with "Bone" and "Bone2" taken, another "Bone" becomes "Bone3".
    std::string candidate = name;
    for (int n = 2; taken.count(candidate); ++n) candidate = name + std::to_string(n);
    taken.insert(candidate);
    return candidate;
}

// A full matrix wins over separate translation, rotation and scale.
Transform3D node_transform(const tinygltf::Node& n) {
    if (n.matrix.size() == 16) {
        // glTF stores matrices column by column, so elements 0-2 are the x column and 12-14 the
        // origin. The bottom row (3, 7, 11, 15) is dropped.
        const auto& m = n.matrix;
        auto f = [&](int i) { return static_cast<float>(m[static_cast<std::size_t>(i)]); };
        return {Basis{{f(0), f(1), f(2)}, {f(4), f(5), f(6)}, {f(8), f(9), f(10)}}, {f(12), f(13), f(14)}};
    }
    // Scale has to start at 1, since a part the file leaves out keeps its starting value.
    Vec3 t, s{1, 1, 1};
    Quat r;
    if (n.translation.size() == 3) t = {float(n.translation[0]), float(n.translation[1]), float(n.translation[2])};
    if (n.scale.size() == 3) s = {float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
    if (n.rotation.size() == 4)
        r = Quat{float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2]), float(n.rotation[3])}.normalized();
    return Transform3D::from_parts(t, r, s);
}

// Converts one model, once: `read` fills the maps as it goes and they are not reset. The model is
// held by reference and must outlive the reader.
class Reader {
public:
    Reader(const tinygltf::Model& model, std::string origin) : _m(model), _origin(std::move(origin)) {}

    std::shared_ptr<ImportedScene> read();

private:
    // The accessor's elements as floats (normalised integers scaled to 0..1
    // or -1..1); false when it does not fit its buffer.
    bool floats(int accessor, int components, std::vector<float>& out) const;
    bool indices(int accessor, std::vector<std::uint32_t>& out) const;
    std::shared_ptr<Material> material(int index);
    std::shared_ptr<Texture> texture(int index);
    std::shared_ptr<Mesh> mesh(const tinygltf::Mesh& mesh);
    bool primitive(const tinygltf::Primitive& p, MeshSurface& s);
    void walk(int node, int parent, int depth);
    void skeleton();
    std::shared_ptr<Skin> skin(const tinygltf::Skin& skin);
    void animations();
    void warn(const std::string& what) const { log::warning("three", _origin + ": " + what); }

    const tinygltf::Model& _m;
    std::string _origin;
    std::shared_ptr<ImportedScene> _scene;
    std::map<int, int> _entry_of;  // glTF node -> node entry
    std::map<int, int> _bone_of;   // glTF node -> bone
    std::map<int, std::shared_ptr<Material>> _materials;
    std::map<int, std::shared_ptr<Texture>> _textures;
    std::map<int, std::set<std::string>> _names;  // taken names per parent entry
};

// `components` is the width the caller wants, not the file's: extra components are dropped and
// missing ones stay 0, so a VEC3 read as 4 ends in 0. An index of -1 simply fails, which lets
// callers pass on absent attributes unchecked.
bool Reader::floats(int index, int components, std::vector<float>& out) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _m.accessors.size()) return false;
    const tinygltf::Accessor& a = _m.accessors[static_cast<std::size_t>(index)];
    // Sparse accessors and those without a buffer view are refused, as the loop below reads
    // straight from a buffer.
    if (a.sparse.isSparse || a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= _m.bufferViews.size())
        return false;
    const tinygltf::BufferView& view = _m.bufferViews[static_cast<std::size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= _m.buffers.size()) return false;
    const std::vector<unsigned char>& data = _m.buffers[static_cast<std::size_t>(view.buffer)].data;
    int have = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
    int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    if (have <= 0 || size <= 0) return false;
    // The stride is the distance between elements, which exceeds their size when attributes are
    // interleaved.
    int stride = a.ByteStride(view);
    if (stride <= 0) return false;
    std::size_t start = view.byteOffset + a.byteOffset;
    std::size_t element = static_cast<std::size_t>(have * size);
    // The last element needs only its own bytes, not a whole stride: three VEC3 floats at stride
    // 16 need 2 * 16 + 12 = 44 bytes, not 48. Checked here once, so the loop can read without
    // further tests.
    if (a.count > 0 && start + static_cast<std::size_t>(stride) * (a.count - 1) + element > data.size()) return false;
    out.assign(a.count * static_cast<std::size_t>(components), 0.0f);
    for (std::size_t i = 0; i < a.count; ++i) {
        const unsigned char* at = data.data() + start + i * static_cast<std::size_t>(stride);
        for (int c = 0; c < std::min(have, components); ++c) {
            const unsigned char* v = at + c * size;
            float f = 0;
            switch (a.componentType) {
                // Copied rather than cast, because the bytes may not be aligned for a float; the
                // wider integers below do the same.
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&f, v, 4); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: f = a.normalized ? *v / 255.0f : *v; break;
                case TINYGLTF_COMPONENT_TYPE_BYTE: {
                    auto b = static_cast<std::int8_t>(*v);
                    // Signed types have one more negative step: -128 / 127 falls just below -1 and
                    // is held there.
                    f = a.normalized ? std::max(b / 127.0f, -1.0f) : b;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t u;
                    std::memcpy(&u, v, 2);
                    f = a.normalized ? u / 65535.0f : u;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    std::int16_t u;
                    std::memcpy(&u, v, 2);
                    f = a.normalized ? std::max(u / 32767.0f, -1.0f) : u;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    std::uint32_t u;
                    std::memcpy(&u, v, 4);
                    f = static_cast<float>(u);
                    break;
                }
                default: return false;
            }
            out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = f;
        }
    }
    return true;
}

// Goes through `floats` so that 8, 16 and 32 bit indices share its bounds checks. Whole numbers up
// to 2^24 survive the round trip exactly.
bool Reader::indices(int index, std::vector<std::uint32_t>& out) const {
    std::vector<float> f;
    // Indices past 2^24 would lose precision as floats; meshes that big are not figures.
    if (!floats(index, 1, f)) return false;
    out.resize(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) out[i] = static_cast<std::uint32_t>(f[i]);
    return true;
}

std::shared_ptr<Texture> Reader::texture(int index) {
    // Failures are cached as null too, so a bad image is not tried again for each material that
    // uses it.
    if (auto it = _textures.find(index); it != _textures.end()) return it->second;
    std::shared_ptr<Texture> tex;
    if (index >= 0 && static_cast<std::size_t>(index) < _m.textures.size()) {
        int source = _m.textures[static_cast<std::size_t>(index)].source;
        if (source >= 0 && static_cast<std::size_t>(source) < _m.images.size()) {
            const tinygltf::Image& img = _m.images[static_cast<std::size_t>(source)];
            int comps = img.component, w = img.width, h = img.height;
            // Only 8-bit images with enough bytes for their stated size are taken; otherwise the
            // texture stays null and the material goes without.
            if (img.bits == 8 && comps >= 1 && comps <= 4 && w > 0 && h > 0 &&
                img.image.size() >= static_cast<std::size_t>(w) * h * comps) {
                Image picture(w, h);
                auto& px = picture.data();
                for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i) {
                    const unsigned char* s = img.image.data() + i * static_cast<std::size_t>(comps);
                    // Widens to RGBA. One component is grey, two are grey and alpha: (200, 128)
                    // becomes (200, 200, 200, 128). Without an alpha component the pixel is
                    // opaque.
                    px[i * 4 + 0] = s[0];
                    px[i * 4 + 1] = comps >= 3 ? s[1] : s[0];
                    px[i * 4 + 2] = comps >= 3 ? s[2] : s[0];
                    px[i * 4 + 3] = comps == 4 ? s[3] : (comps == 2 ? s[1] : 255);
                }
                tex = Texture::from_image(std::move(picture));
            }
        }
    }
    _textures[index] = tex;
    return tex;
}

// An index outside the list, such as -1 for a primitive without a material, gives a default
// material, which is cached under that index as well. Surfaces with the same index share one
// object.
std::shared_ptr<Material> Reader::material(int index) {
    if (auto it = _materials.find(index); it != _materials.end()) return it->second;
    auto mat = std::make_shared<Material>();
    if (index >= 0 && static_cast<std::size_t>(index) < _m.materials.size()) {
        const tinygltf::Material& g = _m.materials[static_cast<std::size_t>(index)];
        const auto& pbr = g.pbrMetallicRoughness;
        // Only the three colour components are converted; alpha is a plain share and stays linear.
        if (pbr.baseColorFactor.size() == 4)
            mat->albedo = {linear_to_srgb(pbr.baseColorFactor[0]), linear_to_srgb(pbr.baseColorFactor[1]),
                           linear_to_srgb(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
        if (pbr.baseColorTexture.index >= 0) mat->albedo_texture = texture(pbr.baseColorTexture.index);
        mat->metallic = static_cast<float>(pbr.metallicFactor);
        mat->roughness = static_cast<float>(pbr.roughnessFactor);
        if (g.emissiveFactor.size() == 3 &&
            (g.emissiveFactor[0] > 0 || g.emissiveFactor[1] > 0 || g.emissiveFactor[2] > 0)) {
            mat->emission_enabled = true;
            mat->emission = {linear_to_srgb(g.emissiveFactor[0]), linear_to_srgb(g.emissiveFactor[1]),
                             linear_to_srgb(g.emissiveFactor[2]), 1};
        }
        if (g.alphaMode == "BLEND") mat->transparency = Material::Transparency::ALPHA;
        if (g.doubleSided) mat->cull = Material::Cull::DISABLED;
    }
    _materials[index] = mat;
    return mat;
}

// Fills `s` step by step and may leave it half filled when it returns false, so the caller must
// then discard it. Only positions and, where given, valid indices are required; an optional
// attribute that is absent, unreadable or of the wrong length is ignored.
bool Reader::primitive(const tinygltf::Primitive& p, MeshSurface& s) {
    // tiny_gltf leaves the mode at -1 when it is not set, and glTF's default is triangles. Strips,
    // fans, lines and points are refused.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return false;
    auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
    };
    std::vector<float> f;
    if (!floats(attribute("POSITION"), 3, f)) return false;
    std::size_t n = f.size() / 3;
    for (std::size_t i = 0; i < n; ++i) s.positions.push_back({f[i * 3], f[i * 3 + 1], f[i * 3 + 2]});
    if (p.indices >= 0) {
        if (!indices(p.indices, s.indices)) return false;
        // Checked before anything uses the indices, because the normals below are computed by
        // indexing positions with them.
        for (std::uint32_t i : s.indices)
            if (i >= n) return false;
    } else {
        // Without indices, each three vertices in a row form a triangle.
        for (std::uint32_t i = 0; i < n; ++i) s.indices.push_back(i);
    }
    // Drops an incomplete last triangle (8 indices become 6), as the loops below read three at a
    // time.
    s.indices.resize(s.indices.size() / 3 * 3);
    // glTF's front faces run counter-clockwise; ours clockwise.
    for (std::size_t t = 0; t < s.indices.size(); t += 3) std::swap(s.indices[t + 1], s.indices[t + 2]);
    if (floats(attribute("NORMAL"), 3, f) && f.size() == n * 3) {
        for (std::size_t i = 0; i < n; ++i)
            s.normals.push_back(Vec3{f[i * 3], f[i * 3 + 1], f[i * 3 + 2]}.normalized());
    } else {
        // No normals in the file: smooth ones from the faces around each vertex.
        s.normals.assign(n, Vec3{});
        for (std::size_t t = 0; t < s.indices.size(); t += 3) {
            std::uint32_t a = s.indices[t], b = s.indices[t + 1], c = s.indices[t + 2];
            // The winding has already been swapped, so the cross product is taken as c by b to
            // point out of the front: a (0, 0, 0), b (0, 1, 0), c (1, 0, 0) gives +Z. Its length
            // grows with the triangle's area, so larger faces weigh more in the sum.
            Vec3 face = (s.positions[c] - s.positions[a]).cross(s.positions[b] - s.positions[a]);
            s.normals[a] += face;
            s.normals[b] += face;
            s.normals[c] += face;
        }
        for (Vec3& v : s.normals) v = v.normalized();
    }
    if (floats(attribute("COLOR_0"), 4, f) && f.size() == n * 4) {
        // Colours may come as RGB or RGBA. For RGB the fourth float was filled with 0, which would
        // make the surface transparent, so alpha is set to 1.
        bool rgb = _m.accessors[static_cast<std::size_t>(attribute("COLOR_0"))].type == TINYGLTF_TYPE_VEC3;
        for (std::size_t i = 0; i < n; ++i)
            s.colors.push_back({f[i * 4], f[i * 4 + 1], f[i * 4 + 2], rgb ? 1.0f : f[i * 4 + 3]});
    }
    if (floats(attribute("TEXCOORD_0"), 2, f) && f.size() == n * 2)
        for (std::size_t i = 0; i < n; ++i) s.uvs.push_back({f[i * 2], f[i * 2 + 1]});
    std::vector<float> w;
    // Joints and weights are useful only together and for every vertex; otherwise the surface is
    // left unskinned.
    if (floats(attribute("JOINTS_0"), 4, f) && floats(attribute("WEIGHTS_0"), 4, w) && f.size() == n * 4 &&
        w.size() == n * 4) {
        for (std::size_t i = 0; i < n; ++i) {
            s.joints.push_back({static_cast<std::uint16_t>(f[i * 4]), static_cast<std::uint16_t>(f[i * 4 + 1]),
                                static_cast<std::uint16_t>(f[i * 4 + 2]), static_cast<std::uint16_t>(f[i * 4 + 3])});
            float sum = w[i * 4] + w[i * 4 + 1] + w[i * 4 + 2] + w[i * 4 + 3];
            // Scales the four weights to add up to 1: 0.5, 0.25, 0, 0 become 2/3, 1/3, 0, 0. A
            // vertex with no weight keeps zeros instead of dividing by zero.
            float k = sum > 0 ? 1.0f / sum : 0.0f;
            s.weights.push_back({w[i * 4] * k, w[i * 4 + 1] * k, w[i * 4 + 2] * k, w[i * 4 + 3] * k});
        }
    }
    s.material = material(p.material);
    // The cached material may be shared with surfaces that have no vertex colours, so the flag
    // must not be set on it directly.
    if (!s.colors.empty()) {
        // The material's copy for this surface takes its colours from the vertices.
        s.material = s.material->duplicate();
        s.material->vertex_color_use_as_albedo = true;
    }
    return true;
}

// A mesh whose primitives were all skipped is still returned, empty, so that later meshes keep
// their numbers.
std::shared_ptr<Mesh> Reader::mesh(const tinygltf::Mesh& m) {
    auto mesh = std::make_shared<Mesh>();
    for (const tinygltf::Primitive& p : m.primitives) {
        MeshSurface s;
        if (primitive(p, s))
            mesh->add_surface(std::move(s));
        else
            warn("a primitive of mesh '" + m.name + "' was skipped");
    }
    return mesh;
}

// Adds a node and then its children, depth first. A node already entered is ignored, which ends
// cycles and keeps a node listed under two parents in the first place only. The depth limit bounds
// the recursion.
void Reader::walk(int node, int parent, int depth) {
    if (node < 0 || static_cast<std::size_t>(node) >= _m.nodes.size() || _entry_of.count(node) || depth > 256) return;
    const tinygltf::Node& g = _m.nodes[static_cast<std::size_t>(node)];
    ImportedScene::NodeEntry e;
    // Names need to be unique only among siblings, since a path tells the rest apart; root nodes
    // share the key -1.
    e.name = unique_in(_names[parent], clean_name(g.name, "Node", static_cast<std::size_t>(node)));
    e.parent = parent;
    e.transform = node_transform(g);
    // These stay glTF numbers. They fit the scene's own lists because `read` adds one mesh and one
    // skin for each in the file, in order.
    e.mesh = g.mesh;
    e.skin = g.skin;
    // Taken before the push, so a parent's index is lower than its children's. `skeleton` relies
    // on this.
    int index = static_cast<int>(_scene->nodes.size());
    _scene->nodes.push_back(std::move(e));
    _entry_of[node] = index;
    for (int child : g.children) walk(child, index, depth + 1);
}

std::shared_ptr<ImportedScene> Reader::read() {
    _scene = std::make_shared<ImportedScene>();
    int scene = _m.defaultScene >= 0 ? _m.defaultScene : 0;
    if (static_cast<std::size_t>(scene) < _m.scenes.size()) {
        if (!_m.scenes[static_cast<std::size_t>(scene)].name.empty())
            _scene->name = clean_name(_m.scenes[static_cast<std::size_t>(scene)].name, "Model", 0);
        for (int root : _m.scenes[static_cast<std::size_t>(scene)].nodes) walk(root, -1, 0);
    } else {
        // A file without scenes: the nodes that are no other node's child serve as roots.
        std::set<int> children;
        for (const auto& n : _m.nodes) children.insert(n.children.begin(), n.children.end());
        for (std::size_t i = 0; i < _m.nodes.size(); ++i)
            if (!children.count(static_cast<int>(i))) walk(static_cast<int>(i), -1, 0);
    }
    for (const auto& m : _m.meshes) _scene->meshes.push_back(mesh(m));
    // Has to come before skins and clips, which look up the bone numbers and bone names set here.
    skeleton();
    for (const auto& s : _m.skins) _scene->skins.push_back(skin(s));
    animations();
    return _scene;
}

// Merges the joints of all skins into one skeleton, so a joint shared by several skins becomes a
// single bone. The set is sorted by entry index, which puts parents before children. Joints the
// walk did not reach are left out.
void Reader::skeleton() {
    std::set<int> joints;
    for (const auto& s : _m.skins)
        for (int j : s.joints)
            if (_entry_of.count(j)) joints.insert(_entry_of[j]);
    if (joints.empty()) return;
    auto& nodes = _scene->nodes;
    // The skeleton hangs where the first root joint hung.
    for (int entry : joints)
        if (!joints.count(nodes[static_cast<std::size_t>(entry)].parent)) {
            _scene->skeleton_parent = nodes[static_cast<std::size_t>(entry)].parent;
            break;
        }
    // Climbs to the root, putting each parent's transform in front, to get the entry's placement
    // in the whole scene.
    auto global = [&](int entry) {
        Transform3D t;
        for (int e = entry; e >= 0; e = nodes[static_cast<std::size_t>(e)].parent)
            t = nodes[static_cast<std::size_t>(e)].transform * t;
        return t;
    };
    // Takes scene placements into the space of the node the skeleton hangs from; without such a
    // node the two are the same.
    Transform3D skeleton_space =
        _scene->skeleton_parent >= 0 ? global(_scene->skeleton_parent).inverse() : Transform3D{};
    std::set<std::string> taken;
    // Entries are in parent-first order, so bones are too.
    for (int entry : joints) {
        auto& n = nodes[static_cast<std::size_t>(entry)];
        ImportedScene::BoneEntry b;
        // Bones share one set of names across the skeleton, while nodes are only unique among
        // siblings: a "Hand" under each arm gives "Hand" and "Hand2".
        b.name = unique_in(taken, n.name);
        bool parent_is_bone = joints.count(n.parent) > 0;
        // The parent came earlier in the loop, so its bone number is already set.
        b.parent = parent_is_bone ? nodes[static_cast<std::size_t>(n.parent)].bone : -1;
        // A local transform can be used as it is when the parent is a bone or the skeleton's own
        // parent. Any other joint becomes a root bone, with the nodes above it folded into its
        // rest: at x = 3 in the scene, with the skeleton's parent at x = 1 and neither turned nor
        // scaled, it rests at x = 2.
        b.rest = parent_is_bone || n.parent == _scene->skeleton_parent ? n.transform : skeleton_space * global(entry);
        n.bone = static_cast<int>(_scene->bones.size());
        // Copied back because `animations` builds bone targets from the entry's name, which must
        // match the bone's.
        n.name = b.name;
        _scene->bones.push_back(std::move(b));
    }
    for (const auto& [gltf, entry] : _entry_of)
        if (nodes[static_cast<std::size_t>(entry)].bone >= 0)
            _bone_of[gltf] = nodes[static_cast<std::size_t>(entry)].bone;
}

// Keeps the file's joint order, because the joint numbers stored in vertices index this list and
// not the skeleton's bones. A joint that is not in the scene gets bone -1 but keeps its slot.
std::shared_ptr<Skin> Reader::skin(const tinygltf::Skin& s) {
    auto skin = std::make_shared<Skin>();
    std::vector<float> m;
    // The matrices count only when there is exactly one per joint; otherwise each joint keeps its
    // default inverse bind.
    bool has_matrices = floats(s.inverseBindMatrices, 16, m) && m.size() == s.joints.size() * 16;
    for (std::size_t j = 0; j < s.joints.size(); ++j) {
        Skin::Joint joint;
        auto it = _bone_of.find(s.joints[j]);
        joint.bone = it == _bone_of.end() ? -1 : it->second;
        if (has_matrices) {
            const float* f = &m[j * 16];
            joint.inverse_bind = {Basis{{f[0], f[1], f[2]}, {f[4], f[5], f[6]}, {f[8], f[9], f[10]}},
                                  {f[12], f[13], f[14]}};
        }
        skin->joints.push_back(joint);
    }
    return skin;
}

// Makes one clip per glTF animation and one track per usable channel. A channel that cannot be
// used is skipped by itself, so a clip may end up with fewer tracks, or none.
void Reader::animations() {
    _scene->animations = std::make_shared<AnimationLibrary>();
    std::set<std::string> taken;
    for (std::size_t a = 0; a < _m.animations.size(); ++a) {
        const tinygltf::Animation& g = _m.animations[a];
        auto clip = std::make_shared<Animation>(0.0);
        double length = 0;
        for (const tinygltf::AnimationChannel& ch : g.channels) {
            auto entry = _entry_of.find(ch.target_node);
            if (entry == _entry_of.end() || ch.sampler < 0 || static_cast<std::size_t>(ch.sampler) >= g.samplers.size())
                continue;
            const tinygltf::AnimationSampler& sampler = g.samplers[static_cast<std::size_t>(ch.sampler)];
            Animation::TrackType type;
            // Three components suit translation and scale; rotation raises it to 4. Other target
            // paths, such as morph weights, are skipped.
            int comps = 3;
            if (ch.target_path == "translation")
                type = Animation::TrackType::POSITION;
            else if (ch.target_path == "scale")
                type = Animation::TrackType::SCALE;
            else if (ch.target_path == "rotation")
                type = Animation::TrackType::ROTATION, comps = 4;
            else
                continue;
            std::vector<float> times, values;
            if (!floats(sampler.input, 1, times) || !floats(sampler.output, comps, values)) continue;
            bool cubic = sampler.interpolation == "CUBICSPLINE";
            // Cubic keys hold three values each, so the value of key 2 in a cubic rotation track
            // starts at float (2 * 3 + 1) * 4 = 28.
            std::size_t per_key = cubic ? 3 : 1;
            // Ensures that each key read below has its value; surplus values are ignored.
            if (values.size() < times.size() * per_key * static_cast<std::size_t>(comps)) continue;
            const auto& e = _scene->nodes[static_cast<std::size_t>(entry->second)];
            // A joint is driven as a bone, by the skeleton's path, a colon and the bone's name;
            // any other node by its own path.
            std::string target =
                e.bone >= 0 ? _scene->skeleton_path() + ":" + e.name : _scene->node_path(entry->second);
            // Cubic tracks are played as linear ones, since their tangents are dropped.
            auto interpolation =
                sampler.interpolation == "STEP" ? Animation::Interpolation::NEAREST : Animation::Interpolation::LINEAR;
            int track = clip->add_track(type, target, interpolation);
            for (std::size_t k = 0; k < times.size(); ++k) {
                // A cubic key is (in-tangent, value, out-tangent): keep the value.
                const float* v = &values[(k * per_key + (cubic ? 1 : 0)) * static_cast<std::size_t>(comps)];
                if (comps == 4)
                    clip->insert_key(track, times[k], Quat{v[0], v[1], v[2], v[3]}.normalized());
                else
                    clip->insert_key(track, times[k], Vec3{v[0], v[1], v[2]});
                // The clip lasts until the latest key of any of its tracks.
                length = std::max(length, static_cast<double>(times[k]));
            }
        }
        clip->set_length(length);
        // The number is the animation's place in the file, so the first unnamed one is
        // "Animation0".
        std::string name = g.name.empty() ? "Animation" + std::to_string(a) : g.name;
        _scene->animations->add_animation(unique_in(taken, name), clip);
    }
}

}  // namespace

// Returns null both for a missing file and for one that cannot be parsed, but logs a warning only
// for the second.
std::shared_ptr<ImportedScene> GltfLoader::load(std::string_view path) {
    std::filesystem::path file = Resources::locate(path);
    std::string origin(path);
    // With an error code passed in, a failing file check counts as a missing file instead of
    // throwing.
    std::error_code ec;
    // A missing model is the caller's fallback case, not a content error.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string err, warn;
    // The .glb extension selects the binary container; anything else is parsed as glTF's JSON
    // text.
    bool binary = file.extension() == ".glb";
    bool ok = binary ? loader.LoadBinaryFromFile(&model, &err, &warn, file.string())
                     : loader.LoadASCIIFromFile(&model, &err, &warn, file.string());
    if (!ok) {
        log::warning("three", origin + ": not a readable glTF file: " + err);
        return nullptr;
    }
    // The reader refers to the local `model`, so the conversion has to finish before this function
    // returns.
    return Reader(model, origin).read();
}

}  // namespace engine
