#pragma once

#include "engine/particles/ParticleSystem.h"

/// The short-lived shot of a LaserGun.
class RaycastProjectile : public engine::Component {
public:
    static void Describe(engine::Description<RaycastProjectile>& type);

    /// Shows a copy of the hit's particles there.
    void Detonate(engine::Vec3 position, engine::Quat rotation);
    void Kill();

private:
    void OnStart() override { Invoke("Kill", timeOut); }
    void OnFrame() override;

    float timeOut = 0.5f;
    engine::Handle<engine::ParticleSystem> hitParticles;
    engine::Vec3 m_Velocity;  ///< World units a second.
};
