/*
 * Moves a sprite in two phases once it is on screen: FlyIn carries it along its own direction, and
 * Circle then places it on a fixed circle. m_CenterPosition serves both, first as the ship's own
 * position and later as the centre of the circle. Reset, run on the sprite's spawn event, goes
 * back to the first phase.
 */
#include "mission/enemies/movement/EnemyCycle.h"

#include "core/camera/CameraHelper.h"
#include "core/shared/Geometry.h"
#include "engine/scene/Description.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

ENGINE_COMPONENT(EnemyCycle);

namespace {

constexpr float kRadius = 1.f;
/// How far inside the right edge the circling begins.
constexpr float kInset = 4.f * kRadius;

float WarpedDelta() {
    return TimeWarpRippleEffect::TimeWarpSpeedOffset() * Time::Delta();
}

}  // namespace

void EnemyCycle::Describe(Description<EnemyCycle>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_OrbitSpeed", &EnemyCycle::m_OrbitSpeed);
    type.Field("m_RotationSpeed", &EnemyCycle::m_RotationSpeed);
}

void EnemyCycle::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_SpriteBase->OnSpriteSpawn.Add(this, &EnemyCycle::Reset);
}

void EnemyCycle::Reset() {
    m_OnScreen = false;
    m_EnteringScreen = true;
    m_SpriteBase->m_ExternalTranslation = false;
    m_CurrentAngle = 270.f;  // The leftmost point of the circle.
    m_CycleClockwise = m_SpriteBase->Position().y > 0.f;
}

void EnemyCycle::OnFrame() {
    if (PauseButton::mGamePaused) return;
    const Vec3 position = m_SpriteBase->Position();
    if (!m_OnScreen && m_SpriteBase->m_HasEnteredScreen) {
        m_OnScreen = true;
        m_SpriteBase->m_ExternalTranslation = true;
        m_CenterPosition = position;
    }
    // With the right edge at 10, the switch comes once x is below 6.
    if (m_EnteringScreen && CameraHelper::mScreenBounds3D.m_Right > position.x + kInset) {
        m_EnteringScreen = false;
        // The centre lies one radius to the right, so the ship is already at the 270 degrees set
        // in Reset and does not jump.
        m_CenterPosition = position + kRight * kRadius;
    }
    if (m_OnScreen) m_EnteringScreen ? FlyIn() : Circle();
    if (m_RotationSpeed != 0.f) Spin();
}

void EnemyCycle::FlyIn() {
    m_CenterPosition += m_SpriteBase->Direction() * SpriteBase::mMovementSpeedOffset * Time::Delta();
    m_SpriteBase->Root().SetPosition(m_CenterPosition);
}

void EnemyCycle::Circle() {
    m_SpriteBase->Root().SetPosition(SharedCode::GetCircumferencePoints3(kRadius, m_CenterPosition, m_CurrentAngle));
    // The angle moves on after the position is set, so the circle begins at exactly 270 degrees.
    // At 50 degrees a second and a warp factor of 1, a turn takes 7.2 seconds.
    m_CurrentAngle = SharedCode::WrapDegrees(m_CurrentAngle + Sense() * m_OrbitSpeed * WarpedDelta());
}

void EnemyCycle::Spin() {
    const float radians = -Sense() * m_RotationSpeed * SpriteBase::mMovementSpeedOffset * WarpedDelta();
    m_SpriteBase->Root().RotateLocal(AngleAxis(SharedCode::RadiansToDegrees(radians), kRight));
}
