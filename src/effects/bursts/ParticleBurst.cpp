/*
 * Fires off a whole particle system at the object's position in a steady rhythm. Creation settles
 * which system that is, the start sets up the repeating call, and each call moves the system here
 * before it emits. The velocity helpers only compute values and touch no state.
 */
#include "effects/bursts/ParticleBurst.h"

#include "effects/bursts/Effect.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ParticleBurst);

constexpr float kPeriod = 3.f;

void ParticleBurst::Describe(Description<ParticleBurst>& type) {
    type.Field("m_ParticleEmitter", &ParticleBurst::m_ParticleEmitter);
    type.Field("_velocityRange", &ParticleBurst::_velocityRange);
    type.Field("_exclusionPercent", &ParticleBurst::_exclusionPercent);
    type.Field("m_Is3D", &ParticleBurst::m_Is3D);
    type.Method("DoExplosion", &ParticleBurst::DoExplosion);
}

void ParticleBurst::OnCreate() {
    if (!m_ParticleEmitter) m_ParticleEmitter = Owner().Get<ParticleSystem>();
}

void ParticleBurst::OnStart() {
    // The call is made by name, so this string has to match the method registered in Describe.
    if (m_ParticleEmitter) InvokeRepeating("DoExplosion", Time::Now(), kPeriod);
}

void ParticleBurst::DoExplosion() {
    if (!m_ParticleEmitter) return;
    m_ParticleEmitter->SetSpace(ParticleSystem::Space::Local);
    m_ParticleEmitter->Owner().SetPosition(Owner().Position());
    m_ParticleEmitter->Emit(m_ParticleEmitter->MaxParticles());
}

Vec3 ParticleBurst::GetBitDirection() const {
    return Effect::GetRandomDirection(m_Is3D);
}

Vec3 ParticleBurst::GetShapedVelocity() const {
    const Vec3 direction = GetBitDirection();
    return direction * Effect::GetShapedValue(_velocityRange, _exclusionPercent);
}
