#pragma once

#include "minigame/IsoMiniGame_Projectile.h"

/// A pool of shots or of asteroids in the bonus game. As a gun, its object is the muzzle.
class IsoMiniGame_ProjectileManager : public engine::Component {
public:
    static void Describe(engine::Description<IsoMiniGame_ProjectileManager>& type);

    /// Both do nothing while every body is in flight.
    void Fire() { Fire(Owner().Position(), Owner().Forward(), m_WeaponSpeed, 1.f); }
    void Fire(engine::Vec3 position, engine::Vec3 direction, float speed, float scale);

private:
    void OnCreate() override;

    engine::Handle<IsoMiniGame_Projectile> m_ProjectilePrefab;
    int m_MaxProjectiles = 0;
    float m_WeaponSpeed = 1.f;

    std::vector<engine::Handle<IsoMiniGame_Projectile>> m_IsoMiniGame_Projectiles;
};
