#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// Smooth gradient noise from about -1 to 1, with features about a unit across.
float PerlinNoise(Vec3 point);

}  // namespace engine
