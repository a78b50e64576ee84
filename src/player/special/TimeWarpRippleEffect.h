#pragma once

#include "engine/scene/Component.h"

/// The time warp, which slows the enemies' world for a few seconds.
class TimeWarpRippleEffect : public engine::Component {
public:
    /// The factor on that world's steps: 1, or a half and less during a warp.
    static float TimeWarpSpeedOffset();

    static inline bool mTimeWarpSpeedOn = false;
};
