/*
 * Carries its object around m_TargetObject, a step in each frame that is allowed to run.
 * AppleRotation does all the moving, both for the frames and for the random start in OnEnable, and
 * takes its step as a time in seconds. It reads the target's position afresh at each step, so the
 * centre of the orbit moves with the target.
 */
#include "mission/scenery/OrbitAroundObject.h"

#include "core/shared/Geometry.h"
#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"

using namespace engine;

ENGINE_COMPONENT(OrbitAroundObject);

void OrbitAroundObject::Describe(Description<OrbitAroundObject>& type) {
    type.Field("m_TargetObject", &OrbitAroundObject::m_TargetObject);
    type.Field("m_rotationSpeed", &OrbitAroundObject::m_rotationSpeed);
    type.Field("m_Axis", &OrbitAroundObject::m_Axis);
    type.Field("m_RotationAxis", &OrbitAroundObject::m_RotationAxis);
    type.Field("m_OffsetRotationCenter", &OrbitAroundObject::m_OffsetRotationCenter);
    type.Field("m_DetachFromParent", &OrbitAroundObject::m_DetachFromParent);
    type.Field("m_RandomizeOnSpawn", &OrbitAroundObject::m_RandomizeOnSpawn);
    type.Field("m_RunWhenPaused", &OrbitAroundObject::m_RunWhenPaused);
}

// Without a parent, the object is no longer carried along by the parent's own movement.
void OrbitAroundObject::OnCreate() {
    if (m_DetachFromParent) Owner().SetParent(nullptr);
}

// Simulates 0.1 to 0.5 seconds of orbit at once: at 90 degrees a second, a jump of 9 to 45
// degrees. It is not held back by the pause.
void OrbitAroundObject::OnEnable() {
    if (m_RandomizeOnSpawn) AppleRotation(Random().Range(0.1f, 0.5f));
}

void OrbitAroundObject::OnFrame() {
    // A scene without a level manager counts as playing. m_RunWhenPaused overrides both the pause
    // and a level that is not playing.
    const bool running = !PauseButton::mGamePaused && (!LevelManager::mSelf || LevelManager::IsPlaying());
    if (running || m_RunWhenPaused) AppleRotation(Time::Delta());
}

void OrbitAroundObject::AppleRotation(float deltaTime) {
    if (!m_TargetObject) return;
    const Vec3 target = m_TargetObject->Position();
    const float step = m_rotationSpeed * deltaTime;
    // m_OffsetRotationCenter applies to these modes only; Orbit2D circles the target's position
    // itself.
    if (m_RotationAxis != RotationAxis::Orbit2D)
        return Owner().RotateAround(target + m_OffsetRotationCenter, Axis(), step);

    // The factor turns the step into radians: a speed of 50 over 0.1 seconds is a step of 5, thus
    // 0.1 radians or about 5.7 degrees.
    const float degrees = SharedCode::RadiansToDegrees(step * 0.02f);
    Owner().SetPosition(
        SharedCode::CalculateOffsetDestinationFromOriginByRotation3(target, Owner().Position(), degrees));
}

// Reads the target without a check, so AppleRotation must have made sure that there is one. The
// target's own axes are taken at each step, so the orbit tilts with it.
Vec3 OrbitAroundObject::Axis() const {
    switch (m_RotationAxis) {
        case RotationAxis::TargetRight: return m_TargetObject->Right();
        case RotationAxis::TargetForward: return m_TargetObject->Forward();
        case RotationAxis::TargetUp: return m_TargetObject->Up();
        default: return m_Axis;
    }
}
