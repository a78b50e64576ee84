/*
 * Steers a missile's sprite toward the target that PlayerShip picks. A spawn clears the old
 * target, notes the speed and starts the seek delay. This base has no frame method, so a derived
 * class has to call Seek each frame to search, drop a lost target or turn.
 */
#include "player/special/missiles/SeekingMissile.h"

#include "core/shared/Geometry.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"

using namespace engine;

void SeekingMissile::Describe(Description<SeekingMissile>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_TurnToFaceSpeed", &SeekingMissile::m_TurnToFaceSpeed);
    type.Field("m_ReTargetGap", &SeekingMissile::m_ReTargetGap);
    type.Field("m_SeekDelay", &SeekingMissile::m_SeekDelay);
}

void SeekingMissile::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_SpriteBase->OnSpriteSpawn.Add(this, &SeekingMissile::m_SpriteBase_OnSpriteSpawn);
    m_SpriteBase->OnSpriteKill.Add(this, [this] { m_Target = nullptr; });
}

void SeekingMissile::m_SpriteBase_OnSpriteSpawn() {
    m_Target = nullptr;
    // The length of the launch direction is kept as the speed, which TurnToTarget applies to each
    // new heading.
    m_speed = Length(m_SpriteBase->Direction());
    m_SpawnTime = LevelManager::SceneTime();
}

bool SeekingMissile::IsSeekDelayOver() const {
    // Seek sets the time to 0 after its first search, so the delay holds once for each spawn.
    return m_SpawnTime == 0.f || Time::Passed(LevelManager::SceneTime(), m_SpawnTime + m_SeekDelay);
}

void SeekingMissile::Seek() {
    if (LevelManager::mSelf && !LevelManager::IsPlaying()) return;
    if (!m_Target) {
        if (!IsSeekDelayOver()) return;
        FindTarget();
        m_SpawnTime = 0.f;
    } else if (!m_Target->Owner().IsActive() || !m_Target->m_CurrentlyInScreen) {
        // The search for a replacement waits for the next call.
        m_Target = nullptr;
    } else {
        TurnToTarget(m_TurnToFaceSpeed);
        // The chase looks again about four times a second with a gap of 0.25; the search may
        // change the target or leave none.
        if (!Time::Passed(Time::Now(), m_LastTargetCheck + m_ReTargetGap)) return;
        m_LastTargetCheck = Time::Now();
        FindTarget();
    }
}

void SeekingMissile::FindTarget() {
    m_Target = PlayerShip::FindClosestTarget(m_SpriteBase->Position());
    if (m_Target) OnTargetFound();
}

void SeekingMissile::TurnToTarget(float degreesPerSecond) {
    // The rotation comes first, because the direction below is read from the new heading.
    SharedCode::RotateZTowardsObject(m_SpriteBase->Root(), m_Target->Root(), degreesPerSecond);
    m_SpriteBase->SetDirection(m_SpriteBase->GetDirection2D() * m_speed);
}
