#pragma once

#include "engine/math/Vector.h"

namespace bake {

/// Smooth gradient noise, about -1 to 1, with one feature to a unit.
struct Noise {
    int seed = 0;
    int octaves = 1;
    bool ridged = false;  ///< Sharp crests, as of veins and filaments.
    /// The noise repeats after so many whole units along x and y.
    int periodX = 4096, periodY = 4096;

    float At(engine::Vec3 point) const;
};

}  // namespace bake
