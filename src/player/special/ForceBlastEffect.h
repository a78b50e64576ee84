#pragma once

#include "engine/scene/Component.h"

/// The Force Nova: a ring that pushes everything hostile away from the ship.
class ForceBlastEffect : public engine::Component {
public:
    // Each "max" is what the skill adds at its base maximum.
    static constexpr float mBaseForcePower = 2.f;
    static constexpr float mMaxForcePower = 50.f;
    static constexpr float mBaseForceRange = 4.f;
    static constexpr float mMaxForceRange = 5.f;
};
