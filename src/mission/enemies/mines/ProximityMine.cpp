/*
 * Arms a mine when its sprite spawns and reacts when the player's ship enters its trigger sphere.
 * TripProximity picks the reaction: warning beeps and a blast, a chase, a ring of shrapnel, or a
 * short lightning shock. The beeps run through the level manager's queue, the chase through
 * m_Target in OnFrame. Detonation and kill both lead to Disarm, which ends either one.
 */
#include "mission/enemies/mines/ProximityMine.h"

#include "core/Sounds.h"
#include "core/shared/Geometry.h"
#include "effects/lightning/MeshLightningBoltSourceAttachment.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/Projectile.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

ENGINE_COMPONENT(ProximityMine);

namespace {

constexpr float kTurnToFaceSpeed = 30.f;
constexpr float kShockDuration = 0.25f;

}  // namespace

void ProximityMine::Describe(Description<ProximityMine>& type) {
    type.Needs<SphereCollider>();
    type.Required("m_Projectile", &ProximityMine::m_Projectile);
    type.Field("m_ProximityAction", &ProximityMine::m_ProximityAction);
    type.Field("m_Audio_Beep", &ProximityMine::m_Audio_Beep);
    type.Field("m_WarningBeeps", &ProximityMine::m_WarningBeeps);
    type.Field("m_SecondsPerBeep", &ProximityMine::m_SecondsPerBeep);
    type.Field("m_BlastRadius", &ProximityMine::m_BlastRadius);
    type.Field("m_SeekSpeed", &ProximityMine::m_SeekSpeed);
    type.Field("m_ShrapnelManager", &ProximityMine::m_ShrapnelManager);
    type.Field("m_MeshLightningBoltSourceAttachment", &ProximityMine::m_MeshLightningBoltSourceAttachment);
    type.Method("Audio_PlayBeep", &ProximityMine::Audio_PlayBeep);
    type.Method("DetachFromPlayer", &ProximityMine::DetachFromPlayer);
}

void ProximityMine::OnCreate() {
    m_SphereCollider = Owner().Get<SphereCollider>();
    // The mine's sprite is the projectile's, which is why m_Projectile is required.
    m_SpriteBase = &m_Projectile->Sprite();
    m_SpriteBase->OnSpriteSpawn.Add(this, &ProximityMine::Arm);
    m_SpriteBase->OnSpriteDetonate.Add(this, &ProximityMine::Disarm);
    m_SpriteBase->OnSpriteKill.Add(this, &ProximityMine::Disarm);
}

// Disarm goes first to clear what an earlier life left behind. The trigger has to be switched on
// again, because TripProximity turns it off for all actions but Shock.
void ProximityMine::Arm() {
    Disarm();
    if (m_ShrapnelManager) m_ShrapnelManager->ResetAll();
    m_SphereCollider->SetEnabled(true);
    m_WarningBeepsRemaining = m_WarningBeeps;
}

void ProximityMine::Disarm() {
    m_Target = nullptr;
    CancelInvoke();
    // Beeps wait in the level manager's queue, so they are cleared there as well. One left over
    // would sound, or set off the blast, in the mine's next life.
    if (LevelManager::mSelf) LevelManager::mSelf->ClearInvokesByNameAndScript("Audio_PlayBeep", this);
}

void ProximityMine::OnTriggerEnter(Collider& other) {
    // A mine that has not yet been on screen ignores the player.
    if (!m_SpriteBase->m_ColliderEnabled || !m_SpriteBase->m_HasEnteredScreen) return;
    SpriteBase* sprite = other.Owner().Get<SpriteBase>();
    if (sprite && sprite->m_Class == CollisionClass::Player) TripProximity(*sprite);
}

void ProximityMine::TripProximity(SpriteBase& colliderSpriteBase) {
    // Returns before the trigger is switched off, so a shock mine can strike each time the player
    // enters. The other actions trip once per arming.
    if (m_ProximityAction == ProximityAction::Shock) return Shock(colliderSpriteBase);
    m_SphereCollider->SetEnabled(false);

    const Vec3 toPlayer = Normalized(colliderSpriteBase.Position() - m_SpriteBase->Position());
    if (m_ProximityAction == ProximityAction::Explode) {
        QueueBeep();
    } else if (m_ProximityAction == ProximityAction::Seek) {
        m_Target = &colliderSpriteBase;
        m_SpriteBase->SetDirection(toPlayer * m_SeekSpeed);
    } else {
        DetonateBurst(toPlayer);
    }
}

void ProximityMine::QueueBeep() {
    // On the scene clock, so that the blast cannot catch a player who has paused.
    if (LevelManager::mSelf) LevelManager::mSelf->AddInvoke("Audio_PlayBeep", this, m_SecondsPerBeep);
}

// The blast takes the turn after the last beep. With 3 beeps and 0.5 seconds per beep, they sound
// at 0.5, 1 and 1.5 seconds and the mine goes off at 2. With no beeps it still waits one interval.
void ProximityMine::Audio_PlayBeep() {
    if (m_WarningBeepsRemaining <= 0) return DetonateProximity();
    SharedCode::PlayClip(m_Audio_Beep);
    --m_WarningBeepsRemaining;
    QueueBeep();
}

// Harms other enemies in reach as well as the player; pickups, free sprites and those that have
// not entered the screen are spared. A sprite at exactly m_BlastRadius is hit. The mine leaves
// itself out of the loop and ends through its projectile.
void ProximityMine::DetonateProximity() {
    // By index: the end of the player's ship can take it out of the registry.
    for (std::size_t i = 0; i < SpriteBase::mAllSprites.size(); ++i) {
        SpriteBase& victim = *SpriteBase::mAllSprites[i];
        const bool exposed =
            victim.m_HasEnteredScreen && !victim.m_Available && victim.m_Class != CollisionClass::Pickup;
        if (!exposed || &victim == m_SpriteBase || m_SpriteBase->GetDistanceFromTarget(victim.Root()) > m_BlastRadius)
            continue;
        if (victim.ApplyDamage(m_SpriteBase->m_Damage, nullptr, false)) victim.Detonate();
    }
    m_Projectile->Detonate();
}

// Takes just the heading from its argument; the speed is that of the pool's own velocity. Without
// a pool the mine simply detonates.
void ProximityMine::DetonateBurst(Vec3 initialVelocity) {
    if (ProjectileManager* pool = m_ShrapnelManager)
        pool->SpawnSpread(Normalized(initialVelocity) * Length(pool->m_Velocity), 360.f, pool->m_TotalWeapons);
    m_Projectile->Detonate();
}

// Does no damage here and leaves the mine in play. Without a bolt attachment nothing happens.
void ProximityMine::Shock(SpriteBase& player) {
    if (!m_MeshLightningBoltSourceAttachment) return;
    m_MeshLightningBoltSourceAttachment->m_BoltTarget = &player.Root();
    m_MeshLightningBoltSourceAttachment->AttachToTarget();
    Invoke("DetachFromPlayer", kShockDuration);
}

void ProximityMine::DetachFromPlayer() {
    if (m_MeshLightningBoltSourceAttachment) m_MeshLightningBoltSourceAttachment->DetachTarget();
}

// Acts only after a Seek mine has been tripped, as nothing else sets m_Target. The time warp
// scales how fast the mine turns, while m_SeekSpeed is applied unscaled.
void ProximityMine::OnFrame() {
    if (!m_Target) return;
    const float turnSpeed = kTurnToFaceSpeed * TimeWarpRippleEffect::TimeWarpSpeedOffset();
    const Vec3 heading = SharedCode::SeekDirectionForVelocityAndTurnSpeed(
        m_SpriteBase->Direction(), m_Target->Position(), m_SpriteBase->Position(), turnSpeed);
    m_SpriteBase->SetDirection(heading * m_SeekSpeed);
}
