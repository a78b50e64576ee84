/*
 * Alternates between attacking the player and flying away, on top of the target handling in
 * EnemySeeker. Attack turns towards the target and sets m_DodgeStarted when it fires; Steer then
 * turns the ship away until m_DodgeDuration has passed, and a zero in m_DodgeStarted lets the next
 * attack begin.
 */
#include "mission/enemies/movement/EnemySeekAndDodge.h"

#include "core/shared/Geometry.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/Targeting.h"
#include "mission/enemies/weapons/EnemyPrimaryWeaponController.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

ENGINE_COMPONENT(EnemySeekAndDodge);

namespace {

constexpr float kTiltSpeed = 35.f;

}  // namespace

void EnemySeekAndDodge::Describe(Description<EnemySeekAndDodge>& type) {
    type.Base<EnemySeeker>();
    type.Needs<EnemyPrimaryWeaponController>();
    type.Field("m_TurnAwaySpeed", &EnemySeekAndDodge::m_TurnAwaySpeed);
    type.Field("m_FireRange", &EnemySeekAndDodge::m_FireRange);
    type.Field("m_DodgeDuration", &EnemySeekAndDodge::m_DodgeDuration);
}

void EnemySeekAndDodge::OnSpawn() {
    EnemySeeker::OnSpawn();
    m_DodgeStarted = 0.f;
}

SpriteBase* EnemySeekAndDodge::FindNextTarget() const {
    return Targeting::FindPlayer(m_SpriteBase->Position());
}

bool EnemySeekAndDodge::IsPlayerInRange() const {
    return Targeting::IsPlayerInRange(m_SpriteBase->Position(), m_FireRange);
}

void EnemySeekAndDodge::Steer() {
    const bool shotsPending = m_EnemyShip->m_PrimaryWeapon->InvokedShotsPending() > 0;
    // Pending shots keep the attack going even though the dodge time is already set, so the ship
    // goes on aiming through the whole burst.
    if (shotsPending || m_DodgeStarted <= 0.f) {
        Attack(shotsPending);
    } else if (!Time::Reached(LevelManager::SceneTime(), m_DodgeStarted + m_DodgeDuration)) {
        SharedCode::RotateZToDirection(m_SpriteBase->Root(), m_SpriteBase->Position() - m_Target->Position(),
                                       m_TurnAwaySpeed * TimeWarpRippleEffect::TimeWarpSpeedOffset());
    } else {
        m_DodgeStarted = 0.f;
        return;
    }
    FlyAlongNose();
}

void EnemySeekAndDodge::Attack(bool shotsPending) {
    const float remaining = TurnToTarget();
    m_BankedMesh.TiltWings(-remaining, BankedMesh::m_DegreesFullTilt, m_MaxDegrees, kTiltSpeed);
    if (!shotsPending) {
        if (std::abs(remaining) >= m_FireRadius || !IsPlayerInRange()) return;
        m_EnemyShip->FirePrimaryWeapons();
    }
    // Set anew in each frame with shots pending, so the dodge is timed from the end of the burst:
    // with 0.5 seconds of shots and a duration of 3, it ends about 3.5 seconds after the first
    // shot.
    m_DodgeStarted = LevelManager::SceneTime();
}
