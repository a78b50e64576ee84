/*
 * Hands the point to GLM's three-dimensional Perlin noise.
 */
#include "engine/math/Noise.h"

#include <glm/gtc/noise.hpp>

namespace engine {

float PerlinNoise(Vec3 point) {
    return glm::perlin(point);
}

}  // namespace engine
