#pragma once

#include <glm/matrix.hpp>

#include "bake/Parallel.h"
#include "bake/picture/Layers.h"

namespace bake {

/// Asks `shade` for the colour at each pixel's place in the layer's own units.
template <class Shade>
Image Shaded(const Easel& easel, const Shade& shade) {
    constexpr int kRowsPerTask = 16;
    Image image(easel.width, easel.height);
    const glm::mat3 toUnits = glm::inverse(easel.toPixels);
    ParallelFor((easel.height + kRowsPerTask - 1) / kRowsPerTask, [&](int task) {
        for (int y = task * kRowsPerTask; y < std::min(easel.height, (task + 1) * kRowsPerTask); ++y)
            for (int x = 0; x < easel.width; ++x) image.At(x, y) = shade(Vec2(toUnits * Vec3(x + 0.5f, y + 0.5f, 1.f)));
    });
    return image;
}

}  // namespace bake
