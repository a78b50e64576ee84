#pragma once

#include <vector>

#include "core/Ranges.h"

namespace engine {
template <class T>
class Description;
}

namespace MeshLightningBolt {

/// What one level of a bolt does to each of its segments. Smooth leaves them as they are.
enum class LightningSubdivisionOp { Jitter, JitterAndFork, Smooth };

using RangeF = MinMaxF;

/// The shape of a bolt. The defaults suit one that is 30 units long.
struct LightningDescriptor {
    static void Describe(engine::Description<LightningDescriptor>& type);

    RangeF subdivisionFraction{0.45f, 0.55f};  ///< Where along a segment it is split.
    RangeF jitterForwardDeviation{-1.f, 1.f};
    RangeF jitterLeftDeviation{-1.f, 1.f};
    float jitterDeviationRadius = 3.f;  ///< How far a split point moves at the first level.
    float jitterDecayRate = 0.6f;       ///< The factor on that from level to level.
    float forkLengthPercentage = 0.5f;  ///< An arm of the first level, as a share of the bolt's length.
    float forkDecayRate = 0.5f;
    RangeF forkForwardDeviation{0.f, 1.f};
    RangeF forkLeftDeviation{-1.f, 1.f};
    float baseWidth = 0.5f;         ///< Half the width of the main path.
    bool isWidthDecreasing = true;  ///< An arm is half as wide, an arm of an arm a third.
    std::vector<LightningSubdivisionOp> m_LightningSubdivisionOps{
        LightningSubdivisionOp::JitterAndFork, LightningSubdivisionOp::JitterAndFork, LightningSubdivisionOp::Jitter,
        LightningSubdivisionOp::Jitter, LightningSubdivisionOp::JitterAndFork};
};

}  // namespace MeshLightningBolt
