#pragma once

#include "engine/particles/ParticleSystem.h"

/// Makes a particle system emit all that it can hold, here, every three seconds.
class ParticleBurst : public engine::Component {
public:
    static void Describe(engine::Description<ParticleBurst>& type);

    engine::Vec3 GetBitDirection() const;
    engine::Vec3 GetShapedVelocity() const;

private:
    void OnCreate() override;
    void OnStart() override;

    void DoExplosion();

    engine::Handle<engine::ParticleSystem> m_ParticleEmitter;  ///< The object's own, if none is given.
    float _velocityRange = 0.f;
    float _exclusionPercent = 0.f;
    bool m_Is3D = false;
};
