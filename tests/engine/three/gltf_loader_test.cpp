/*
 * Writes a small test model to a temporary directory, loads it through GltfLoader and checks the
 * result at two levels: the shared ImportedScene with its meshes, and the node trees that
 * instantiate() makes from it. The fixture's tests run for both the binary and the text form of
 * the model, so the two must give the same scene. A separate test covers files that are absent or
 * cannot be parsed.
 */
#include "engine/three/gltf_loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/three/animation.h"
#include "engine/three/animation_player.h"
#include "engine/three/imported_scene.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/skeleton_3d.h"
#include "engine/three/skin.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_gltf.h"

namespace engine {
namespace {

using testing_support::TestGltf;

// The bool parameter picks the form: true writes model.glb, false writes model.gltf.
class GltfLoaderTest : public ::testing::TestWithParam<bool> {
protected:
    // A null result is passed on to the caller, so each test asserts on the scene before using it.
    std::shared_ptr<ImportedScene> load() {
        std::string path = dir.file(GetParam() ? "model.glb" : "model.gltf");
        EXPECT_TRUE(TestGltf::write(path, GetParam()));
        return GltfLoader::load(path);
    }
    testing_support::TempDir dir;
};

TEST_P(GltfLoaderTest, ReadsTheNodeTreeWithJointsAsBonesOfOneSkeleton) {
    auto scene = load();
    ASSERT_TRUE(scene);
    auto model = scene->instantiate();
    EXPECT_EQ(model->name(), "TestModel");
    auto* skeleton = model->get_node_as<Skeleton3D>("Armature/Skeleton3D");
    ASSERT_NE(skeleton, nullptr);
    ASSERT_EQ(skeleton->bone_count(), 2);
    EXPECT_EQ(skeleton->bone_name(0), "Hips");
    // Both bones are looked up by name, so this checks the parent link without depending on their
    // order.
    EXPECT_EQ(skeleton->bone_parent(skeleton->find_bone("Spine")), skeleton->find_bone("Hips"));
    EXPECT_NEAR(skeleton->bone_global_rest(1).origin.y, 1.5f, 1e-6f);
    auto* body = model->get_node_as<MeshInstance3D>("Armature/Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->skeleton(), skeleton);
    ASSERT_TRUE(body->skin());
    // A skin's joints have their own numbering, and each one names the skeleton bone it follows.
    // Here joint 1 maps to bone 1.
    EXPECT_EQ(body->skin()->joints[1].bone, 1);
    EXPECT_NE(model->get_node_as<AnimationPlayer>("AnimationPlayer"), nullptr);
}

TEST_P(GltfLoaderTest, TurnsFacesToClockwiseAndColoursToSrgb) {
    auto scene = load();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->meshes.size(), 1u);
    const MeshSurface& s = scene->meshes[0]->surface(0);
    ASSERT_EQ(s.indices.size(), 6u);
    ASSERT_TRUE(s.skinned());
    for (std::size_t t = 0; t < 6; t += 3) {
        Vec3 a = s.positions[s.indices[t]], b = s.positions[s.indices[t + 1]], c = s.positions[s.indices[t + 2]];
        // With a = (0, 0), b = (0, 1) and c = (1, 0), the corners run clockwise seen from +Z, and
        // (c - a) x (b - a) has z = 1. The opposite winding would give -1.
        EXPECT_GT((c - a).cross(b - a).z, 0.0f) << "the quad faces +Z";
    }
    ASSERT_TRUE(s.material);
    EXPECT_NEAR(s.material->albedo.r, 0.7354f, 1e-3f);  // linear 0.5 in sRGB
    EXPECT_FALSE(s.material->vertex_color_use_as_albedo);
}

TEST_P(GltfLoaderTest, ClipsDriveNodesAndBonesAndTheSkinFollows) {
    auto scene = load();
    ASSERT_TRUE(scene);
    auto model = scene->instantiate();
    auto* player = model->get_node_as<AnimationPlayer>("AnimationPlayer");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->animation_list(), std::vector<std::string>{"Armature|Bend"});
    ASSERT_TRUE(player->play("Armature|Bend"));
    // The poses are read straight after this call with no time step in between, so the seek itself
    // has to apply the clip.
    player->seek(1.0, true);
    auto* armature = model->get_node_as<Node3D>("Armature");
    EXPECT_NEAR(armature->position().y, 0.5f, 1e-5f);
    auto* skeleton = model->get_node_as<Skeleton3D>("Armature/Skeleton3D");
    EXPECT_TRUE(
        skeleton->bone_pose_rotation(1).is_equal_approx(Quat::from_axis_angle({0, 0, 1}, TestGltf::SPINE_TURN)));
    // The quad's upper right corner swings left round the spine joint.
    auto* body = model->get_node_as<MeshInstance3D>("Armature/Body");
    const Skin::Joint& spine = body->skin()->joints[1];
    // The inverse bind is applied first and takes the corner from mesh space to the spine joint's
    // space; the posed bone then carries it back out. The joint rests at height 1.5, so the
    // corner's offset of (0.5, 0.5) turns into (-0.5, 0.5), which puts it at (-0.5, 2). The
    // armature's own rise of 0.5 does not appear, because these poses are relative to the
    // skeleton.
    Vec3 corner = (skeleton->final_global_poses()[1] * spine.inverse_bind).xform({0.5f, 2, 0});
    EXPECT_NEAR(corner.x, -0.5f, 1e-5f);
    EXPECT_NEAR(corner.y, 2.0f, 1e-5f);
}

TEST_P(GltfLoaderTest, InstancesShareMeshesAndClipsButNotNodes) {
    auto scene = load();
    ASSERT_TRUE(scene);
    auto a = scene->instantiate(), b = scene->instantiate();
    auto* ma = a->get_node_as<MeshInstance3D>("Armature/Body");
    auto* mb = b->get_node_as<MeshInstance3D>("Armature/Body");
    EXPECT_NE(ma, mb);
    // These compare pointers: both instances must refer to the same mesh object and the same clip
    // object.
    EXPECT_EQ(ma->mesh(), mb->mesh());
    EXPECT_EQ(a->get_node_as<AnimationPlayer>("AnimationPlayer")->animation("Armature|Bend"),
              b->get_node_as<AnimationPlayer>("AnimationPlayer")->animation("Armature|Bend"));
    // Separate skeletons let each instance hold its own pose.
    EXPECT_NE(ma->skeleton(), mb->skeleton());
}

INSTANTIATE_TEST_SUITE_P(BinaryAndText, GltfLoaderTest, ::testing::Bool());

TEST(GltfLoader, AMissingFileIsQuietAndABrokenOneIsReported) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    EXPECT_EQ(GltfLoader::load(dir.file("absent.glb")), nullptr);
    EXPECT_EQ(log.warnings(), 0u);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(dir.file("broken.gltf")) << "{ not json";
    EXPECT_EQ(GltfLoader::load(dir.file("broken.gltf")), nullptr);
    // The count covers both loads, so the absent file still adds nothing to it.
    EXPECT_EQ(log.warnings(), 1u);
    EXPECT_TRUE(log.contains("broken.gltf"));
}

}  // namespace
}  // namespace engine
