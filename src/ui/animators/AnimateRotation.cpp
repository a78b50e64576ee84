/*
 * OnCreate records the rotation and speed that the object was set up with, and OnEnable restores
 * both before it rolls a new direction or speed. Turn then applies the speed from either the
 * normal or the late frame, as m_UseLateUpdate chooses. It reads m_rotationSpeed anew each time,
 * so another component may change it while the object spins, until the next OnEnable resets it.
 */
#include "ui/animators/AnimateRotation.h"

#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

ENGINE_COMPONENT(AnimateRotation);

void AnimateRotation::Describe(Description<AnimateRotation>& type) {
    type.Field("m_rotationSpeed", &AnimateRotation::m_rotationSpeed);
    type.Field("m_BypassRotation", &AnimateRotation::m_BypassRotation);
    type.Field("m_Alternate", &AnimateRotation::m_Alternate);
    type.Field("m_Randomize", &AnimateRotation::m_Randomize);
    type.Field("m_RunWhenPaused", &AnimateRotation::m_RunWhenPaused);
    type.Field("m_RunOutsideScreen", &AnimateRotation::m_RunOutsideScreen);
    type.Field("m_UseLateUpdate", &AnimateRotation::m_UseLateUpdate);
    type.Field("m_DetachFromParent", &AnimateRotation::m_DetachFromParent);
}

void AnimateRotation::OnCreate() {
    m_DefaultRotation = Owner().LocalRotation();
    // Kept apart because OnEnable overwrites m_rotationSpeed; rolling from the last result would
    // narrow the range at each spawn.
    m_InitialRotationSpeed = m_rotationSpeed;
    m_SpriteBase = Owner().Get<SpriteBase>();
}

void AnimateRotation::OnEnable() {
    Owner().SetLocalRotation(m_DefaultRotation);
    m_rotationSpeed = m_Alternate && Random().Range(0, 2) == 0 ? -m_InitialRotationSpeed : m_InitialRotationSpeed;
    if (!m_Randomize) return;
    // An axis with speed 4 lands between -4 and 4, and an axis at 0 stays still.
    for (int axis = 0; axis < 3; ++axis)
        m_rotationSpeed[axis] = Random().Range(-m_rotationSpeed[axis], m_rotationSpeed[axis]);
}

void AnimateRotation::OnStart() {
    if (m_DetachFromParent) Owner().SetParent(nullptr);
}

void AnimateRotation::OnFrame() {
    if (!m_UseLateUpdate) Turn();
}

void AnimateRotation::OnLateFrame() {
    if (m_UseLateUpdate) Turn();
}

void AnimateRotation::Turn() {
    if (m_BypassRotation || (PauseButton::mGamePaused && !m_RunWhenPaused)) return;
    // Without a SpriteBase there is no screen entry to wait for, so the object spins at once.
    if (m_SpriteBase && !m_SpriteBase->m_HasEnteredScreen && !m_RunOutsideScreen) return;
    Owner().RotateLocal(Euler(m_rotationSpeed * TimeWarpRippleEffect::TimeWarpSpeedOffset() *
                              SpriteBase::mMovementSpeedOffset * Time::Delta()));
}
