/*
 * Declares how mesh recipes become meshes and the file ending involved.
 */
#pragma once

#include "bake/mesh/Mesh.h"

namespace bake {

inline constexpr std::string_view kMeshEnding = ".mesh.yaml";

Mesh BuildMesh(Job& job, const Recipe& recipe);
void BakeMeshes(Job& job);

}  // namespace bake
