/*
 * Keeps a pool of missiles and a fan of directions, both made once at creation, so that firing
 * creates no objects. The ship reaches the effect through mSelf and checks that for null first.
 */
#pragma once

#include "engine/scene/Component.h"

class Projectile;

/// The plasma seekers: a fan of homing missiles, fired all at once.
class PlasmaMissilesEffect : public engine::Component {
public:
    static inline engine::Handle<PlasmaMissilesEffect> mSelf;

    static void Describe(engine::Description<PlasmaMissilesEffect>& type);

    static int TotalMissilePairs();
    static int TotalDamage();

    void FireMissiles(engine::Vec3 origin, int damage, int missilePairs);
    void ResetAll();

private:
    void OnCreate() override;

    engine::Handle<Projectile> m_MissilePrefab;
    float m_ProjectileSpeed = 0.1f;
    float m_spreadAngleInDegrees = 270.f;
    std::vector<engine::Handle<Projectile>> m_Missiles;
    // Its size also caps the missiles of one call.
    std::vector<engine::Vec3> m_SpreadVelocities;
};
