#pragma once

#include "effects/bursts/BurstProjectile.h"

/// A firework that goes off a second after it starts and then every three, pause or no pause.
class BurstExplosion : public engine::Component {
public:
    static void Describe(engine::Description<BurstExplosion>& type);

    std::vector<BurstProjectile> m_BurstProjectiles;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Detonate();

    engine::Handle<engine::ParticleSystem> m_PrimaryExplosionPrefab;
    engine::Handle<engine::ParticleSystem> m_PrimaryExplosion;
};
