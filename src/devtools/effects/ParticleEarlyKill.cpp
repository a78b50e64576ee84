/*
 * Checks each particle every frame against its own shortened life, lowers its alpha while it is
 * overdue and ends it when the fade is over.
 */
#include "devtools/effects/ParticleEarlyKill.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ParticleEarlyKill);

void ParticleEarlyKill::Describe(Description<ParticleEarlyKill>& type) {
    type.Needs<ParticleSystem>();
    type.Field("_amcParticleLifeTime", &ParticleEarlyKill::_amcParticleLifeTime);
    type.Field("_fParticleFadeOutRate", &ParticleEarlyKill::_fParticleFadeOutRate);
    type.Field("_bUseVariableFadeOut", &ParticleEarlyKill::_bUseVariableFadeOut);
    type.Field("_amcParticleFadeOutTime", &ParticleEarlyKill::_amcParticleFadeOutTime);
}

void ParticleEarlyKill::OnCreate() {
    _parTargetParticleSystem = Owner().Get<ParticleSystem>();
}

void ParticleEarlyKill::OnFrame() {
    if (!_parTargetParticleSystem) return;
    for (Particle& particle : _parTargetParticleSystem->Particles()) {
        const float overdue = particle.age - _amcParticleLifeTime.Evaluate(particle.key) * particle.lifetime;
        if (overdue <= 0.f) continue;
        const float fadeTime =
            _fParticleFadeOutRate * (_bUseVariableFadeOut ? _amcParticleFadeOutTime.Evaluate(particle.key) : 1.f);
        // With a lifetime of 10, a curve value of 0.6 and a fade of 2, age 7 is 1 overdue and caps
        // alpha at 0.5; past age 8 the particle is ended. A fade of 0 ends it at once and never
        // divides.
        if (overdue > fadeTime) particle.age = particle.lifetime;
        // An alpha that is already lower is kept.
        particle.color.a = std::min(particle.color.a, overdue < fadeTime ? 1.f - overdue / fadeTime : 0.f);
    }
}
