#pragma once

#include "engine/scene/Component.h"

/// The hub's tab with the state of the mission, and the ways to restart or leave it.
class MissionMenu : public engine::Component {
public:
    /// Seconds in the dark before a checkpoint is restored.
    static constexpr float mCheckpointLoadDelay = 3.f;
};
