#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ProjectileManager;
class SpriteBase;

/// What a ship's gun and its turret share: pools of shots, fired in bursts. The difficulty makes the shots faster and
/// the waits shorter, and the player's time warp stretches the waits.
class EnemyBurstWeapon : public engine::Component {
public:
    static void Describe(engine::Description<EnemyBurstWeapon>& type);

    void ResetAll();
    /// Drops the shots of a burst that are still to come.
    void CancelBurst();
    /// Shots of the burst that are still to come. Each pool counts every shot down, so it can be negative.
    int InvokedShotsPending() const { return m_InvokedShotsPending; }

    bool m_FireAutomatically = true;

protected:
    static float Warped(float delay);

    void OnCreate() override;
    virtual void OnSpriteSpawn();
    /// Whether the pools take turns instead of firing together.
    virtual bool Alternates() const = 0;
    virtual void FireFrom(ProjectileManager& pool) = 0;

    bool IsBurstDue() const;
    void RecordBurst();
    void FireBurst();
    void FireOneShot();

    // The ways in which a shot can leave a pool. Directions need not be of unit length.
    void FireAlong(ProjectileManager& pool, engine::Vec3 direction) const;
    void FireAimed(ProjectileManager& pool, engine::Vec3 forward, engine::Vec3 target) const;
    void FireFan(ProjectileManager& pool, engine::Vec3 direction) const;
    void Drop(ProjectileManager& pool) const;

    std::vector<engine::Handle<ProjectileManager>> m_PrimaryWeapons;  ///< If none are listed, all on and under it.
    engine::Handle<SpriteBase> m_SpriteBase;                          ///< If unset, the nearest on or above it.
    float m_TargetRange = 10.f;                                       ///< 0 is unlimited.
    float m_WeaponSpeed = 0.25f;
    float m_ShotGap = 0.f;
    float m_SpreadAngle = 0.f;
    int m_ShotsPerSpread = 0;
    int m_InvokedShotsPending = 0;

private:
    void OnDisable() override { CancelBurst(); }
    void CancelTriggers();

    int m_ShotsPerBurst = 1;
    float m_BurstDelay = 1.f;
    float m_MaxAimDeviation = 0.f;  ///< Degrees by which an aimed shot may leave the line of fire.
    float m_PrimaryWeaponLastBurst = 0.f;
    std::size_t m_CurrentAlternateIndex = 0;
};
