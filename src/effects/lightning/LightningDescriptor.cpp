/*
 * Registers the settings that shape a generated bolt under their names.
 */
#include "effects/lightning/LightningDescriptor.h"

#include "engine/scene/Description.h"

namespace MeshLightningBolt {

void LightningDescriptor::Describe(engine::Description<LightningDescriptor>& type) {
    type.Field("subdivisionFraction", &LightningDescriptor::subdivisionFraction);
    type.Field("jitterForwardDeviation", &LightningDescriptor::jitterForwardDeviation);
    type.Field("jitterLeftDeviation", &LightningDescriptor::jitterLeftDeviation);
    // Scales both deviations above: at 3, a left deviation of 0.5 moves the point 1.5 units
    // sideways at the first level.
    type.Field("jitterDeviationRadius", &LightningDescriptor::jitterDeviationRadius);
    type.Field("jitterDecayRate", &LightningDescriptor::jitterDecayRate);
    type.Field("forkLengthPercentage", &LightningDescriptor::forkLengthPercentage);
    type.Field("forkDecayRate", &LightningDescriptor::forkDecayRate);
    type.Field("forkForwardDeviation", &LightningDescriptor::forkForwardDeviation);
    type.Field("forkLeftDeviation", &LightningDescriptor::forkLeftDeviation);
    type.Field("baseWidth", &LightningDescriptor::baseWidth);
    type.Field("isWidthDecreasing", &LightningDescriptor::isWidthDecreasing);
    // Each entry is a level, in order. Jitter doubles the segments and JitterAndFork triples them,
    // so the default list makes 3 * 3 * 2 * 2 * 3 = 108.
    type.Field("m_LightningSubdivisionOps", &LightningDescriptor::m_LightningSubdivisionOps);
}

}  // namespace MeshLightningBolt
