#pragma once
// Writes an arena model as one binary glTF file: a node per part with its
// placement, one primitive per material of the part, materials with their
// colour, roughness and picture (stored in the file as PNG).

#include <string>

#include "shape.h"

namespace arenagen {

class GlbWriter {
public:
    GlbWriter() = delete;

    // False (with a message on stderr) when the file could not be written.
    static bool write(const Model& model, const std::string& path);
};

}  // namespace arenagen
