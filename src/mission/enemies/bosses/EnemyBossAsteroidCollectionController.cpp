/*
 * Runs the whole attack off the gravity switch. While it is on, each frame keeps the hum in step
 * with the pause and the sound options, launches a rock if one is due, pulls in the sprites within
 * range and heals the boss at intervals. Switching it off ends all of that but leaves rocks
 * already launched alone. The rocks come from a projectile pool of its own, which is reset
 * whenever the component is enabled.
 */
#include "mission/enemies/bosses/EnemyBossAsteroidCollectionController.h"

#include "core/GameOptions.h"
#include "core/shared/Geometry.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/Projectile.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyManager.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;
using Collector = EnemyBossAsteroidCollectionController;

ENGINE_COMPONENT(EnemyBossAsteroidCollectionController);

namespace {

constexpr float kAsteroidSpeed = 0.05f;
constexpr MinMax kLeftTopOrBottom{0, 3};

}  // namespace

void Collector::Describe(Description<Collector>& type) {
    type.Base<EnemyBossGravityField>();
    type.Needs<SpriteBase>();
    type.Required("m_AsteroidProjectileManagerPrefab", &Collector::m_AsteroidProjectileManagerPrefab);
    type.Required("m_AsteroidSpawnFrequency", &Collector::m_AsteroidSpawnFrequency);
    type.Field("m_HealthRechargeAmountPerSecond", &Collector::m_HealthRechargeAmountPerSecond);
    type.Field("m_HealthRechargeDelayInSeconds", &Collector::m_HealthRechargeDelayInSeconds);
    type.Field("m_ParticleEmitterRoot", &Collector::m_ParticleEmitterRoot);
}

void Collector::OnCreate() {
    m_AsteroidProjectileManager = &Instantiate(*m_AsteroidProjectileManagerPrefab);
    // Overrides whatever the prefab says, because the launches are timed here through
    // m_NextAsteroid.
    m_AsteroidProjectileManager->m_ManageSpawnType = ProjectileManager::ManageSpawnType::Manual;
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_AudioSource = Owner().Get<AudioSource>();
    // UpdateHum overwrites the source's volume every frame, so it needs the authored value to
    // scale from. Scaling the current one at an option of 0.5 would take 0.8 to 0.4, then 0.2, and
    // on toward silence.
    if (m_AudioSource) m_InitialVolume = m_AudioSource->Volume();
}

void Collector::OnEnable() {
    m_AsteroidProjectileManager->ResetAll();
    m_LastRecharge = 0.f;
    if (m_AudioSource) m_AudioSource->Stop();
}

void Collector::OnStart() {
    // Scales the field in place, so it must run just once: at a multiplier of 0.5, 100 becomes
    // 150, and a second run would make it 225.
    m_HealthRechargeAmountPerSecond +=
        TruncateToInt(MissionSpawnManager::DifficultyMultiplier() * m_HealthRechargeAmountPerSecond);
    DisableGravity();
}

void Collector::EnableGravity() {
    EnemyBossGravityField::EnableGravity();
    // Both zeros lie in the past, so the next OnFrame launches a rock at once, and also heals if
    // scene time is already beyond the recharge delay.
    m_LastRecharge = 0.f;
    m_NextAsteroid = 0.f;
    if (m_ParticleEmitterRoot) m_ParticleEmitterRoot->SetActive(true);
    UpdateHum();
}

void Collector::UpdateHum() const {
    if (!m_AudioSource) return;
    if (PauseButton::mGamePaused || !SharedCode::GameOptions::SoundOn()) return m_AudioSource->Pause();
    m_AudioSource->SetVolume(m_InitialVolume * SharedCode::GameOptions::SoundVolume());
    if (!m_AudioSource->IsPlaying()) m_AudioSource->Play();
}

void Collector::DisableGravity() {
    EnemyBossGravityField::DisableGravity();
    if (m_ParticleEmitterRoot) m_ParticleEmitterRoot->SetActive(false);
    if (m_AudioSource) m_AudioSource->Stop();
}

// Replaces the base's OnFrame, so Pull has to be called from here.
void Collector::OnFrame() {
    if (!m_GravityEnabled) return;
    UpdateHum();
    const float now = LevelManager::SceneTime();
    if (Time::Passed(now, m_NextAsteroid)) LaunchAsteroid();
    Pull();
    if (Time::Passed(now, m_LastRecharge + m_HealthRechargeDelayInSeconds) && !m_SpriteBase->m_Detonating) Recharge();
}

void Collector::LaunchAsteroid() {
    const Renderer* rock = m_AsteroidProjectileManager->m_ProjectilePrefab->Owner().GetInChildren<Renderer>();
    const Vec3 from =
        EnemyManager::GetScreenBorderPosition(rock ? rock->WorldBounds().Size() : Vec3(), kLeftTopOrBottom);
    m_AsteroidProjectileManager->ManualSpawn(SharedCode::CalculateVelocity(Owner().Position(), from, kAsteroidSpeed),
                                             from);
    m_NextAsteroid = LevelManager::SceneTime() + m_AsteroidSpawnFrequency.RandomF();
}

void Collector::Recharge() {
    // A recharge of 150 at an offset of 0.5 gives 75, but a boss at 480 of 500 gains only 20 of
    // it.
    const int gain = TruncateToInt(m_HealthRechargeAmountPerSecond * TimeWarpRippleEffect::TimeWarpSpeedOffset());
    int& health = m_SpriteBase->m_Health;
    health = Clamp(health + gain, health, m_SpriteBase->m_MaxHealth);
    m_LastRecharge = LevelManager::SceneTime();
}
