#pragma once

#include "engine/scene/Component.h"

class Projectile;

/// The base of the weapons that queue a salvo and launch it bit by bit, from wherever the ship then is.
class MissileStream : public engine::Component {
public:
    static void Describe(engine::Description<MissileStream>& type);

    /// Adds to the queue. `rateOfFire` is the seconds between launches.
    void FireMissiles(float rateOfFire, int missilePairs);
    void ResetQueuedMissiles();
    /// Takes back the missiles in flight too.
    void ResetAll();

protected:
    void CreateMissiles(int count, int missilesPerLaunch);
    /// Fires one missile of the pool and gives it its damage.
    virtual void Launch(Projectile& missile, engine::Vec3 origin) = 0;

    float m_ProjectileSpeed = 0.25f;

private:
    void OnFrame() override;

    engine::Handle<Projectile> m_MissilePrefab;
    std::vector<engine::Handle<Projectile>> m_Missiles;
    int m_MissilesPerLaunch = 1;
    int m_ShotsToFire = 0;
    float m_LastShotFired = 0.f;
    float m_RateOfFire = 0.f;
};
