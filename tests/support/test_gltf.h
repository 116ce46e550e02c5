#pragma once
// A small glTF 2.0 model written on demand for import tests (no model file
// ships with the game). Its layout:
//   "Armature" (root)  -> "Hips" (joint, at y 1) -> "Spine" (joint, 0.5 above)
//                      -> "Body": a quad from y 1 to y 2 facing +Z (counter-
//                         clockwise in the file), the lower edge on "Hips",
//                         the upper on "Spine"; material colour linear 0.5 grey
// and clips (1 s each, "Armature|Bend" by default): "Spine" turns 90 degrees
// about Z and "Armature" rises from y 0 to y 0.5.

#include <string>
#include <vector>

namespace testing_support {

struct TestGltf {
    static constexpr float SPINE_TURN = 1.5707963f;
    // Writes the model as .glb (binary) or .gltf with embedded buffers; false on failure.
    static bool write(const std::string& path, bool binary, const std::vector<std::string>& clips = {"Armature|Bend"});
};

}  // namespace testing_support
