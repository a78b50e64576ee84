#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Fills `mesh` with all the triangles of a binary glTF file, mirrored into the game's left-handed space. A material's
/// base colour goes into the vertex colours and its emission into their glow. Throws a DataError for a bad file.
void ReadGltf(const std::string& file, Mesh& mesh);

}  // namespace engine
