#pragma once

#include "bake/Job.h"

namespace bake {

/// Packs a family of pictures into one. The source Atlases/A gives the picture Atlases/A/A, the data file
/// Atlases/A/A_Data, and for each sprite a quad Atlases/A/Meshes/Sprite that is one unit high.
void BakeAtlas(Job& job);

}  // namespace bake
