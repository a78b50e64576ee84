#pragma once

#include <string>

#include "bake/mesh/Mesh.h"

namespace bake {

/// A binary glTF file with one primitive for each level of glow. The format is right-handed with v down, so z, the
/// winding and v are turned over.
std::string EncodeGltf(const Mesh& mesh);

}  // namespace bake
