#pragma once

#include "core/Ranges.h"
#include "mission/enemies/bosses/EnemyBossGravityField.h"

namespace engine {
class AudioSource;
}

class ProjectileManager;
class SpriteBase;

/// A gravity field that, while it is on, also draws asteroids in from beyond the screen and heals the boss.
class EnemyBossAsteroidCollectionController : public EnemyBossGravityField {
public:
    static void Describe(engine::Description<EnemyBossAsteroidCollectionController>& type);

    void EnableGravity() override;
    void DisableGravity() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void UpdateHum() const;
    void LaunchAsteroid();
    void Recharge();

    int m_HealthRechargeAmountPerSecond = 100;  ///< For each recharge, on Easy.
    float m_HealthRechargeDelayInSeconds = 1.f;
    MinMaxF m_AsteroidSpawnFrequency;
    engine::Handle<ProjectileManager> m_AsteroidProjectileManagerPrefab;
    engine::Handle<engine::Object> m_ParticleEmitterRoot;  ///< Active while the gravity is on.

    engine::Handle<ProjectileManager> m_AsteroidProjectileManager;
    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Handle<engine::AudioSource> m_AudioSource;
    float m_InitialVolume = 1.f;
    float m_LastRecharge = 0.f;
    float m_NextAsteroid = 0.f;
};
