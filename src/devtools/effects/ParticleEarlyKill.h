#pragma once

#include "engine/particles/ParticleSystem.h"

/// Fades out and kills the particles of its object before their time. Both curves are read at a particle's random key.
class ParticleEarlyKill : public engine::Component {
public:
    static void Describe(engine::Description<ParticleEarlyKill>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Curve _amcParticleLifeTime;  ///< The share of its life after which a particle starts to fade.
    float _fParticleFadeOutRate = 0.f;   ///< Seconds.
    bool _bUseVariableFadeOut = false;
    engine::Curve _amcParticleFadeOutTime;  ///< A factor on those seconds.

    engine::Handle<engine::ParticleSystem> _parTargetParticleSystem;
};
