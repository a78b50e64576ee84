/*
 * Schedules asteroid bursts against scene time. The start draws the time of the first burst; the
 * frame update waits for it, queues one delayed spawn call per asteroid and draws the next time.
 * Those calls launch projectiles from the pool on the same object, which is set to manual so that
 * this component decides when they appear.
 */
#include "mission/asteroids/AsteroidSpawnManager.h"

#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/ProjectileManager.h"

using namespace engine;

ENGINE_COMPONENT(AsteroidSpawnManager);

namespace {

bool MaySpawn() {
    return LevelManager::mSelf && !LevelManager::mSelf->BypassSpawning();
}

}  // namespace

void AsteroidSpawnManager::Describe(Description<AsteroidSpawnManager>& type) {
    type.Needs<ProjectileManager>();
    type.Required("m_AsteroidsPerBurst", &AsteroidSpawnManager::m_AsteroidsPerBurst);
    type.Required("m_BurstGap", &AsteroidSpawnManager::m_BurstGap);
    type.Required("m_Velocity", &AsteroidSpawnManager::m_Velocity);
    type.Field("m_UnitGap", &AsteroidSpawnManager::m_UnitGap);
    type.Field("m_MinimumMission", &AsteroidSpawnManager::m_MinimumMission);
    type.Method("SpawnAsteroid", &AsteroidSpawnManager::SpawnAsteroid);
}

void AsteroidSpawnManager::OnCreate() {
    m_Asteroids = Owner().Get<ProjectileManager>();
    m_Asteroids->m_ManageSpawnType = ProjectileManager::ManageSpawnType::Manual;
}

void AsteroidSpawnManager::OnStart() {
    AdjustOutsideScreen();
    m_NextBurst = LevelManager::SceneTime() + m_BurstGap.RandomF();
    if (MissionSpawnManager::mCurrentMission < m_MinimumMission) Owner().SetActive(false);
    m_Asteroids->ResetAll();
}

void AsteroidSpawnManager::AdjustOutsideScreen() {
    m_Asteroids->AdjustOutsideScreen();
}

void AsteroidSpawnManager::ResetAll() {
    // Zero makes the next allowed frame draw a new time without launching a burst.
    m_NextBurst = 0.f;
    m_Asteroids->ResetAll();
    CancelInvoke();
}

void AsteroidSpawnManager::OnFrame() {
    if (!MaySpawn() || !Time::Reached(LevelManager::SceneTime(), m_NextBurst)) return;
    if (m_NextBurst > 0.f) StartBurst();
    m_NextBurst = LevelManager::SceneTime() + m_BurstGap.RandomF();
}

void AsteroidSpawnManager::StartBurst() {
    float delay = 0.f;
    for (int left = m_AsteroidsPerBurst.RandomInt(); left > 0; --left) {
        // The delays add up: with unit gaps of 0.2 and 0.3, three asteroids come at 0, 0.2 and 0.5
        // seconds.
        Invoke("SpawnAsteroid", delay);
        delay += m_UnitGap.RandomF();
    }
}

void AsteroidSpawnManager::SpawnAsteroid() {
    // Spawning can become bypassed between the burst and this delayed call, so it is checked
    // again.
    if (!MaySpawn()) return;
    const Vec3 velocity = m_Velocity.RandomVector3();
    m_Asteroids->ForceSpawn(velocity, m_Asteroids->GetLaunchPosition(1.f));
}
