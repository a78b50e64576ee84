#pragma once

#include "player/special/MissileStream.h"

/// A swarm of missiles, two at a time in random directions, that push away what is near their impact.
class ForceMissilesEffect : public MissileStream {
public:
    // Each "max" is what the skill adds at its base maximum.
    static constexpr float mBaseForcePower = 2.f;
    static constexpr float mMaxForcePower = 50.f;
    static constexpr float mBaseForceRange = 1.f;
    static constexpr float mMaxForceRange = 1.5f;

    static inline engine::Handle<ForceMissilesEffect> mSelf;

    static void Describe(engine::Description<ForceMissilesEffect>& type);

    static int TotalMissilePairs();
    static int TotalDamage();
    static float TotalForce();
    static float TotalRange();
    static constexpr float MaxRange() { return mBaseForceRange + mMaxForceRange; }

    /// Also sizes the explosions for the range skill.
    void FireMissiles(float rateOfFire, int missilePairs);

private:
    void OnCreate() override;
    void Launch(Projectile& missile, engine::Vec3 origin) override;

    float m_spreadAngleInDegrees = 90.f;
    std::vector<engine::Vec3> m_SpreadVelocities;
    float m_DetonationScale = 1.f;
};
