/*
 * Builds a live tree from the flat node table in one pass, which relies on parents standing before
 * their children: a parent is looked up in `made`, or is the skeleton or the root. Bone entries
 * make no node of their own. The path functions have to name nodes the way instantiate() places
 * them, because clip tracks find their targets by those paths.
 */
#include "engine/three/imported_scene.h"

#include "engine/three/animation_library.h"
#include "engine/three/animation_player.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/skeleton_3d.h"
#include "engine/three/skin.h"

namespace engine {

std::string ImportedScene::skeleton_path() const {
    std::string base = skeleton_parent >= 0 ? node_path(skeleton_parent) : std::string{};
    return base.empty() ? SKELETON_NAME : base + "/" + SKELETON_NAME;
}

std::string ImportedScene::node_path(int node) const {
    const NodeEntry& n = nodes.at(static_cast<std::size_t>(node));
    if (n.bone >= 0) return skeleton_path();
    if (n.parent < 0) return n.name;
    const NodeEntry& p = nodes.at(static_cast<std::size_t>(n.parent));
    // Bone names never enter a path: with the skeleton under "Armature", an entry "Sword" whose
    // parent is a bone becomes "Armature/Skeleton3D/Sword".
    std::string base = p.bone >= 0 ? skeleton_path() : node_path(n.parent);
    return base + "/" + n.name;
}

std::unique_ptr<Node3D> ImportedScene::instantiate() const {
    auto root = std::make_unique<Node3D>(name);
    // Indexed like `nodes`; bone entries stay null, which the skin pass below relies on to pass
    // over them.
    std::vector<Node3D*> made(nodes.size(), nullptr);
    Skeleton3D* skeleton = nullptr;
    auto make_skeleton = [&](Node3D& parent) {
        skeleton = &parent.add<Skeleton3D>(SKELETON_NAME);
        for (const BoneEntry& b : bones) skeleton->add_bone(b.name, b.parent, b.rest);
    };
    if (!bones.empty() && skeleton_parent < 0) make_skeleton(*root);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const NodeEntry& n = nodes[i];
        if (n.bone >= 0) continue;
        Node3D* parent = root.get();
        if (n.parent >= 0) {
            const NodeEntry& p = nodes[static_cast<std::size_t>(n.parent)];
            parent = p.bone >= 0 ? skeleton : made[static_cast<std::size_t>(n.parent)];
        }
        if (!parent) parent = root.get();
        Node3D* node;
        if (n.mesh >= 0 && static_cast<std::size_t>(n.mesh) < meshes.size()) {
            auto& mi = parent->add<MeshInstance3D>(meshes[static_cast<std::size_t>(n.mesh)], n.name);
            node = &mi;
        } else {
            node = &parent->add<Node3D>(n.name);
        }
        node->set_transform(n.transform);
        made[i] = node;
        if (!bones.empty() && static_cast<int>(i) == skeleton_parent) make_skeleton(*node);
    }
    // Skins wait for a second pass because a skinned mesh may stand earlier in the table than the
    // entry the skeleton hangs from.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const NodeEntry& n = nodes[i];
        auto* mi = dynamic_cast<MeshInstance3D*>(made[i]);
        if (mi && skeleton && n.skin >= 0 && static_cast<std::size_t>(n.skin) < skins.size())
            mi->set_skin(skeleton, skins[static_cast<std::size_t>(n.skin)]);
    }
    auto& player = root->add<AnimationPlayer>(PLAYER_NAME);
    // A model without clips gets a new empty library, so the player has its default library either
    // way.
    player.add_animation_library("", animations ? animations : std::make_shared<AnimationLibrary>());
    return root;
}

}  // namespace engine
