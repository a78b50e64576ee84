#pragma once

#include "engine/scene/Component.h"

class FlameNovaProjectile;

/// A ring of burning missiles that spins and widens around the point where it was fired.
class FlameNovaEffect : public engine::Component {
public:
    static constexpr int mMaxMissiles = 12;

    static inline engine::Handle<FlameNovaEffect> mSelf;

    static void Describe(engine::Description<FlameNovaEffect>& type);

    static int TotalMissiles();
    static int TotalDamage();
    /// Degrees a second.
    static float TotalRotationSpeed();
    static int TotalHomingCount();

    void FireNova(engine::Vec3 origin, float rotationSpeed, int damage, int totalMissiles, int homing);
    void ResetAll();

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Handle<FlameNovaProjectile> m_MissilePrefab;
    float m_RadiusSpeed = 5.f;

    std::vector<engine::Handle<FlameNovaProjectile>> m_Missiles;
    int m_ActiveMissiles = 0;
    engine::Vec3 m_SpawnOrigin;
    float m_Radius = 0.f;
    float m_RotationRoot = 0.f;
    float m_RotationSpeed = 0.f;
    float m_RotationPerUnit = 0.f;  ///< Degrees between neighbours.
};
