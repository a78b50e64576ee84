#pragma once

#include "bake/picture/Layers.h"

/// The layers of the deep sky.
namespace bake {

/// Not colours but amounts, which a shader colours: red is glowing gas, green is bright edges and threads, and blue
/// chooses between two hues. It tiles both ways.
Image Nebula(const DataNode& layer, const Easel& easel);
/// A spiral seen from above, as light on a clear ground.
Image Galaxy(const DataNode& layer, const Easel& easel);

}  // namespace bake
