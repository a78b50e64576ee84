#pragma once

#include "engine/scene/Component.h"

/// A swarm of missiles that push away what is near them.
class ForceMissilesEffect : public engine::Component {
public:
    // Each "max" is what the skill adds at its base maximum.
    static constexpr float mBaseForcePower = 2.f;
    static constexpr float mMaxForcePower = 50.f;
    static constexpr float mBaseForceRange = 1.f;
    static constexpr float mMaxForceRange = 1.5f;
};
