#pragma once
// ImportedScene: the content of an imported model file (see GltfLoader),
// kept once and instantiated as many times as needed. Every instance is a
// fresh node tree; meshes, skins and clips are shared between instances.
//
// Instance layout: a Node3D named after the scene holds the file's node
// hierarchy. Joints of skins become the bones of one Skeleton3D
// ("Skeleton3D"), hung where the topmost joint hung; meshes become
// MeshInstance3D nodes, skinned ones bound to that skeleton. An
// AnimationPlayer ("AnimationPlayer", rooted at the instance root) holds
// the file's clips in its default library, so clip tracks address nodes by
// their path from the root and bones as "<skeleton path>:<bone>".

#include <memory>
#include <string>
#include <vector>

#include "engine/three/transform3d.h"

namespace engine {

class AnimationLibrary;
class Mesh;
class Node3D;
struct Skin;

struct ImportedScene {
    struct NodeEntry {
        std::string name;  // unique among its siblings in the instance
        int parent = -1;   // an earlier entry, or -1 for the root
        Transform3D transform;
        int mesh = -1;
        int skin = -1;
        int bone = -1;  // >= 0: this node is that bone of the skeleton and makes no node of its own
    };
    struct BoneEntry {
        std::string name;
        int parent = -1;
        Transform3D rest;
    };

    std::string name = "Model";
    std::vector<NodeEntry> nodes;  // parents before children
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Skin>> skins;
    std::vector<BoneEntry> bones;
    int skeleton_parent = -1;  // the node entry the skeleton hangs from, -1 for the root
    std::shared_ptr<AnimationLibrary> animations;

    static constexpr const char* SKELETON_NAME = "Skeleton3D";
    static constexpr const char* PLAYER_NAME = "AnimationPlayer";

    // A new node tree of the model, owned by the caller.
    std::unique_ptr<Node3D> instantiate() const;
    // The path of a node entry from the instance root ("Armature/Body").
    std::string node_path(int node) const;
    std::string skeleton_path() const;
};

}  // namespace engine
