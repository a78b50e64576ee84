/*
 * Stops the particle system from playing by itself, then requests bursts from it frame by frame.
 */
#include "effects/trails/ReflectionTrail.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ReflectionTrail);

void ReflectionTrail::Describe(Description<ReflectionTrail>& type) {
    type.Needs<ParticleSystem>();
    type.Field("m_Emit", &ReflectionTrail::m_Emit);
    type.Field("m_ParticleCount", &ReflectionTrail::m_ParticleCount);
}

// The first call keeps later activations from starting playback; the second ends any that is
// already running.
void ReflectionTrail::OnCreate() {
    ParticleSystem& emitter = *Owner().Get<ParticleSystem>();
    emitter.SetPlayOnEnable(false);
    emitter.Stop();
}

void ReflectionTrail::OnFrame() {
    if (m_Emit && m_ParticleCount > 0) Owner().Get<ParticleSystem>()->Emit(m_ParticleCount);
}
