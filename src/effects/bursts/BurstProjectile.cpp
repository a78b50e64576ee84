/*
 * Keeps a fixed set of emitters and flings them outwards again at each blast. Initialize must come
 * first, since Detonate and UpdateParticles only work on the emitters it made. Detonate marks them
 * as flying, and UpdateParticles moves each one until its own time is up.
 */
#include "effects/bursts/BurstProjectile.h"

#include <algorithm>

#include "effects/bursts/Effect.h"
#include "engine/scene/Description.h"

using namespace engine;

void BurstProjectile::Describe(Description<BurstProjectile>& type) {
    type.Required("m_ParticleSystemPrefab", &BurstProjectile::m_ParticleSystemPrefab);
    type.Field("m_MaxParticles", &BurstProjectile::m_MaxParticles);
    type.Field("m_BurstSpeed", &BurstProjectile::m_BurstSpeed);
    type.Field("m_Duration", &BurstProjectile::m_Duration);
    type.Field("m_OriginOffset", &BurstProjectile::m_OriginOffset);
}

// Appends to the list, so a second call would add another full set. With m_MaxParticles at zero or
// below there are none.
void BurstProjectile::Initialize() {
    for (int i = 0; i < m_MaxParticles; ++i) {
        ParticleSystem& system = Instantiate(*m_ParticleSystemPrefab);
        system.Stop();
        m_Emitters.push_back({&system, m_Duration.RandomF()});
    }
}

// Restarts the whole group, including emitters still in flight, each in a newly drawn direction.
void BurstProjectile::Detonate(Vec3 origin) {
    for (Emitter& emitter : m_Emitters) {
        emitter.direction = Effect::GetRandomDirection(true);
        emitter.system->Owner().SetPosition(origin + emitter.direction * m_OriginOffset);
        emitter.system->Play();
        emitter.flying = true;
    }
    m_StartTime = Time::Now();
}

void BurstProjectile::UpdateParticles(float time, float deltaTime) {
    for (Emitter& emitter : m_Emitters) {
        if (!emitter.flying) continue;
        // The group shares one start time, but durations differ: after a blast at 4 seconds, an
        // emitter with 1.5 stops at 5.5.
        emitter.flying = !Time::Reached(time, m_StartTime + emitter.duration);
        if (emitter.flying) {
            emitter.system->Owner().Translate(emitter.direction * (deltaTime * m_BurstSpeed));
        } else {
            // Reached once per flight, since the cleared flag skips the emitter from then on.
            emitter.system->Stop();
        }
    }
}

int BurstProjectile::ActiveEmitters() const {
    return static_cast<int>(std::ranges::count(m_Emitters, true, &Emitter::flying));
}
