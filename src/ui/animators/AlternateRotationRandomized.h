#pragma once

#include "core/Ranges.h"
#include "ui/animators/AnimateRotation.h"

/// Eases the AnimateRotation of its object toward a new random speed every so often.
class AlternateRotationRandomized : public engine::Component {
public:
    static void Describe(engine::Description<AlternateRotationRandomized>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    MinMaxF m_SwitchRange;  ///< Seconds between changes.
    MinMaxVector3 m_Velocity;
    float m_TransitionSpeed = 0.0001f;  ///< Times the engine time, so the easing quickens as the game runs.

    engine::Handle<AnimateRotation> m_AnimateRotation;
    engine::Vec3 m_NewVelocity;
    float m_NextSwitch = 0.f;
};
