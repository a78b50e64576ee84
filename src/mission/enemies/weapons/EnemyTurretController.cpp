/*
 * The turret turns about one axis toward a target and starts a burst when it is lined up, the wait
 * is over and the target is in range. It keeps turning while it cannot fire, so it is already on
 * aim when the wait ends. A detached turret has no parent in the scene but copies the parent's
 * position every frame, so it keeps its own rotation. Bursts and pools come from the base class,
 * and FireFrom chooses how each shot leaves.
 */
#include "mission/enemies/weapons/EnemyTurretController.h"

#include "core/shared/Geometry.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/Targeting.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

ENGINE_COMPONENT(EnemyTurretController);

void EnemyTurretController::Describe(Description<EnemyTurretController>& type) {
    type.Base<EnemyBurstWeapon>();
    type.Field("m_ProjectileAction", &EnemyTurretController::m_ProjectileAction);
    type.Field("m_TargetType", &EnemyTurretController::m_TargetType);
    type.Field("m_TargetLayer", &EnemyTurretController::m_TargetLayer);
    type.Field("m_DetachFromParent", &EnemyTurretController::m_DetachFromParent);
    type.Field("m_TurretRotationSpeed", &EnemyTurretController::m_TurretRotationSpeed);
    type.Field("m_TurretFireRangeAngle", &EnemyTurretController::m_TurretFireRangeAngle);
    type.Field("m_TurnAxis", &EnemyTurretController::m_TurnAxis);
}

void EnemyTurretController::OnCreate() {
    EnemyBurstWeapon::OnCreate();
    m_TurretRotationSpeed *= MissionSpawnManager::DifficultySpeedFactor();
    m_Parent = Owner().Parent();
    // This offset is taken in world space and is added as it stands later, so a turning parent
    // does not swing a detached turret around. The local pose below serves the respawn instead.
    if (m_Parent) m_ParentOffset = Owner().Position() - m_Parent->Position();
    m_InitialPosition = Owner().LocalPosition();
    m_InitialRotation = Owner().LocalRotation();
}

void EnemyTurretController::OnSpriteSpawn() {
    EnemyBurstWeapon::OnSpriteSpawn();
    if (!m_DetachFromParent || !m_Parent) return;
    // The stored pose is relative to the parent, so the turret must be back under it while the
    // pose is restored, and is let go again afterwards.
    Owner().SetParent(m_Parent);
    Owner().SetLocalPosition(m_InitialPosition);
    Owner().SetLocalRotation(m_InitialRotation);
    Owner().SetParent(nullptr);
}

void EnemyTurretController::OnLateFrame() {
    if (m_DetachFromParent && m_Parent) Owner().SetPosition(m_Parent->Position() + m_ParentOffset);
}

void EnemyTurretController::OnFrame() {
    if (!m_SpriteBase || !m_SpriteBase->m_HasEnteredScreen || m_SpriteBase->m_Detonating) return;
    if (Targeting::NeedsNewTarget(m_Target)) {
        const Vec3 position = Owner().Position();
        m_Target = m_TargetType == TargetType::PlayerShip ? Targeting::FindPlayer(position)
                                                          : Targeting::FindOnLayer(position, m_TargetLayer);
    }
    if (!m_Target) return;

    // The turn is made before any test that can refuse to fire. With a fire angle of 5, a turret
    // that ends its step 4 degrees off may shoot, and one 6 degrees off may not.
    const bool linedUp = TurnToTarget() <= m_TurretFireRangeAngle;
    if (!linedUp || !m_FireAutomatically || !IsBurstDue() || !IsTargetInRange() || m_SpriteBase->NotInScreenBounds())
        return;
    RecordBurst();
    FireBurst();
}

// Needs a target. The helper fills in the bearing and returns the angle after this frame's step,
// and the result is the gap left between the two.
float EnemyTurretController::TurnToTarget() {
    const int axis = static_cast<int>(m_TurnAxis);
    const float turnSpeed = m_TurretRotationSpeed * TimeWarpRippleEffect::TimeWarpSpeedOffset();
    float bearing = 0.f;
    const float angle = SharedCode::CalculateAngleToTarget(Owner().Position(), Owner().EulerAngles()[axis],
                                                           m_Target->Position(), turnSpeed, Time::Delta(), bearing);
    Owner().SetEulerAngle(axis, angle);
    return SharedCode::CalculateDistanceToAngle(bearing, angle);
}

bool EnemyTurretController::IsTargetInRange() const {
    // Zero skips the distance test, and otherwise m_Target must be set, which OnFrame has checked.
    return m_TargetRange == 0.f || m_Target->GetDistanceFromTarget(Owner()) <= m_TargetRange;
}

void EnemyTurretController::FireFrom(ProjectileManager& pool) {
    const Vec3 barrel = pool.Owner().Forward();
    switch (m_ProjectileAction) {
        case ProjectileAction::Aim:
            // Shots with a gap run after the frame that started the burst, so the target may be
            // gone by now; then this shot is skipped.
            if (m_Target) FireAimed(pool, barrel, m_Target->Position());
            return;
        case ProjectileAction::Forward:
        case ProjectileAction::ForwardAlternate: return FireAlong(pool, barrel);
        case ProjectileAction::Drop: return Drop(pool);
        case ProjectileAction::SpreadForward: return FireFan(pool, barrel);
        case ProjectileAction::SpreadAimed:
            // The fan points from the pool to the target with z set to 0, whatever way the barrel
            // faces.
            if (m_Target) FireFan(pool, {Vec2(m_Target->Position() - pool.Owner().Position()), 0.f});
            return;
    }
}
