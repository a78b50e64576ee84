/*
 * Flies one flare through its life. QueueSpawn places and reserves the sprite, then has
 * LevelManager call SpawnFlare by its registered name after the delay. SpawnFlare stamps the start
 * time, from which OnFrame works out the slowing, the flicker and the end.
 */
#include "player/special/missiles/FlaresProjectile.h"

#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"

using namespace engine;

ENGINE_COMPONENT(FlaresProjectile);

namespace {

constexpr Vec3 kDrift{-0.03f, 0.f, 0.f};
constexpr float kSlowestShare = 0.25f;
constexpr float kFlickerFrom = 0.5f;  ///< As a share of its life.

}  // namespace

void FlaresProjectile::Describe(Description<FlaresProjectile>& type) {
    type.Needs<SpriteBase>();
    type.Method("SpawnFlare", &FlaresProjectile::SpawnFlare);
}

void FlaresProjectile::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_SpriteBase->m_IsFlare = true;
}

void FlaresProjectile::QueueSpawn(float duration, Vec3 direction, float spawnDelay) {
    m_InitialDirection = direction;
    if (PlayerShip::mSelf) m_SpriteBase->Root().SetPosition(PlayerShip::mSelf->Owner().Position());
    m_SpriteBase->SetDirection(direction);
    m_SpriteBase->SetConstantForce(kDrift);
    // Marks the sprite as taken during the wait, before Spawn has run.
    m_SpriteBase->m_Available = false;
    m_Duration = duration;
    m_FlickerOn = false;
    m_LastFlicker = 0.f;  // A checkpoint can turn the scene clock back.
    if (LevelManager::mSelf) LevelManager::mSelf->AddInvoke("SpawnFlare", this, spawnDelay);
}

void FlaresProjectile::SpawnFlare() {
    m_SpriteBase->Spawn();
    m_StartTime = LevelManager::SceneTime();
}

void FlaresProjectile::OnFrame() {
    if (m_StartTime <= 0.f || m_SpriteBase->m_Detonating) return;
    const float now = LevelManager::SceneTime();
    const float age = (now - m_StartTime) / m_Duration;
    // Returns before the age is used, so a duration of 0 does no harm to the direction below.
    if (Time::Reached(now, m_StartTime + m_Duration)) return m_SpriteBase->Detonate();

    // At age 0.4 the flare keeps 0.6 of its first direction; from age 0.75 on it stays at a
    // quarter.
    m_SpriteBase->SetDirection(m_InitialDirection * Clamp(1.f - age, kSlowestShare, 1.f));
    // With a life of 4 seconds, flickering starts at second 2 and switches about every 0.2
    // seconds.
    if (!Time::Reached(now, m_StartTime + kFlickerFrom * m_Duration) ||
        !Time::Passed(now, m_LastFlicker + mFlickerRate))
        return;
    ParticleSpawnManager::TogglePSControllerEmitter(m_SpriteBase->m_UpdatePSController, Owner(), m_FlickerOn);
    m_FlickerOn = !m_FlickerOn;
    m_LastFlicker = now;
}
