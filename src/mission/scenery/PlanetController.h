#pragma once

#include "engine/scene/Component.h"

/// Slides the far backdrop along its own forward axis, on from where the last mission left it.
class PlanetController : public engine::Component {
public:
    static constexpr float TRANSLATION_SPEED = 4.f;  ///< World units in a second of scene time.
    static constexpr float TRANSLATION_PER_MISSION_ESTIMATED = 480.f;

    static float CurrentDistance();

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Vec3 m_InitialPosition;
};
