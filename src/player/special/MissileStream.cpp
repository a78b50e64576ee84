/*
 * Spreads a salvo over time from a pool of reusable missiles. FireMissiles merely adds to a count;
 * OnFrame works it off, handing free missiles to the derived class's Launch. The derived class
 * must call CreateMissiles first, as an empty pool launches nothing.
 */
#include "player/special/MissileStream.h"

#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/Projectile.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"
#include "player/special/missiles/Salvo.h"

using namespace engine;

void MissileStream::Describe(Description<MissileStream>& type) {
    type.Required("m_MissilePrefab", &MissileStream::m_MissilePrefab);
    type.Field("m_ProjectileSpeed", &MissileStream::m_ProjectileSpeed);
}

void MissileStream::CreateMissiles(int count, int missilesPerLaunch) {
    m_Missiles = Salvo::CreatePool(*m_MissilePrefab, count);
    m_MissilesPerLaunch = missilesPerLaunch;
}

void MissileStream::FireMissiles(float rateOfFire, int missilePairs) {
    // A second salvo adds to what is left of the first, but its rate then holds for both.
    m_ShotsToFire += 2 * missilePairs;
    m_RateOfFire = rateOfFire;
}

void MissileStream::ResetQueuedMissiles() {
    m_ShotsToFire = 0;
    m_LastShotFired = 0.f;
}

void MissileStream::ResetAll() {
    Salvo::KillAll(m_Missiles);
    ResetQueuedMissiles();
}

void MissileStream::OnFrame() {
    if (m_ShotsToFire <= 0) return;
    PlayerShip* ship = PlayerShip::mSelf;
    // A queue does not outlive the ship: what has not been launched is dropped.
    if (!ship || !ship->IsAliveOrSpawning()) return ResetQueuedMissiles();
    const float now = LevelManager::SceneTime();
    if (!Time::Reached(now, m_LastShotFired + m_RateOfFire)) return;

    int left = std::min(m_MissilesPerLaunch, m_ShotsToFire);
    for (Projectile* missile : m_Missiles) {
        if (!missile->Sprite().m_Available) continue;
        Launch(*missile, ship->Owner().Position());
        --m_ShotsToFire;
        // The clock moves on with a launch alone. If no missile is free, the queue stays and the
        // next frame tries again.
        m_LastShotFired = now;
        ship->PlayAudio_PlasmaSeekersMissileLaunch();
        // With 2 per launch, 3 pairs make 6 shots, which leave in three launches.
        if (--left == 0) return;
    }
}
