/*
 * Draws a random target speed at random intervals and, in the frames between, writes a blend
 * toward it straight into the neighbouring AnimateRotation, which does the turning.
 */
#include "ui/animators/AlternateRotationRandomized.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AlternateRotationRandomized);

void AlternateRotationRandomized::Describe(Description<AlternateRotationRandomized>& type) {
    type.Needs<AnimateRotation>();
    type.Field("m_SwitchRange", &AlternateRotationRandomized::m_SwitchRange);
    type.Field("m_Velocity", &AlternateRotationRandomized::m_Velocity);
    type.Field("m_TransitionSpeed", &AlternateRotationRandomized::m_TransitionSpeed);
}

void AlternateRotationRandomized::OnCreate() {
    m_AnimateRotation = Owner().Get<AnimateRotation>();
}

void AlternateRotationRandomized::OnFrame() {
    if (Time::Passed(Time::Now(), m_NextSwitch)) {
        m_NextSwitch = Time::Now() + m_SwitchRange.RandomF();
        m_NewVelocity = m_Velocity.RandomVector3();
    } else {
        Vec3& speed = m_AnimateRotation->m_rotationSpeed;
        // Blends from the present speed, so each frame closes a share of the remaining gap: at 100
        // s and 0.0001 that is 1 %.
        speed = Lerp(speed, m_NewVelocity, Time::Now() * m_TransitionSpeed);
    }
}
