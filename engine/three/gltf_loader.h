#pragma once
// GltfLoader: reads a glTF 2.0 model (.glb or .gltf with its buffers and
// pictures) into an ImportedScene: the node tree of the default scene,
// triangle meshes with their materials (base colour, texture, roughness,
// metallic, emission, blending, double sides), skins and their skeleton,
// and clips of node and bone tracks.
//
// Conversions: glTF's counter-clockwise front faces are reversed into the
// engine's clockwise ones; colour factors (linear in glTF) become sRGB
// material colours; vertex colours stay linear. Cubic-spline keys keep
// their values and play linearly; points, lines and sparse accessors are
// skipped.
//
// Failures are values: a missing file gives nullptr quietly (callers have
// their fallbacks); a malformed one gives nullptr and one logged warning
// naming the file.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ImportedScene;

class GltfLoader {
public:
    GltfLoader() = delete;

    // A content path ("assets/models/x.glb") or a plain file path.
    static std::shared_ptr<ImportedScene> load(std::string_view path);
};

}  // namespace engine
