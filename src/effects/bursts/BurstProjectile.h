#pragma once

#include <vector>

#include "core/Ranges.h"
#include "engine/particles/ParticleSystem.h"

/// A group of small emitters that a BurstExplosion flings in all directions.
class BurstProjectile {
public:
    static void Describe(engine::Description<BurstProjectile>& type);

    /// Makes the emitters, and draws each one's flight time for good.
    void Initialize();
    void Detonate(engine::Vec3 origin);
    void UpdateParticles(float time, float deltaTime);
    int ActiveEmitters() const;

private:
    struct Emitter {
        engine::Handle<engine::ParticleSystem> system;
        float duration;
        engine::Vec3 direction{};
        bool flying = false;
    };

    engine::Handle<engine::ParticleSystem> m_ParticleSystemPrefab;
    int m_MaxParticles = 0;  ///< The number of emitters.
    float m_BurstSpeed = 0.f;
    MinMaxF m_Duration;
    float m_OriginOffset = 0.f;  ///< How far out they start.
    std::vector<Emitter> m_Emitters;
    float m_StartTime = 0.f;
};
