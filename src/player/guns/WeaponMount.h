#pragma once

#include <optional>

#include "core/shared/EnumArray.h"
#include "player/PlayerShip.h"
#include "player/guns/UniversalProjectile.h"

/// One gun position of the player's ship, or the gun of one of its turrets. It fires a volley at a fixed interval from
/// one of the ship's pools: a turret's mount whenever it is enabled, the others only while the player steers.
class WeaponMount : public engine::Component {
public:
    enum class WeaponMountType {
        Front,
        TopSide,
        BottomSide,
        Rear,
        GunnerTop,
        GunnerBottom,
        MissileTop,
        MissileBottom,
        MissileMiddle,
        TopMiddle,
        BottomMiddle,
        MissileRear,
        GunnerTopRear,
        GunnerBottomRear,
        Length
    };
    /// The directions of a volley, from clockwise to counter-clockwise. The last two fly straight.
    enum class ShotVelcoityIndex {
        OuterLeft,
        Left,
        MiddleLeft,
        Middle,
        MiddleRight,
        Right,
        OuterRight,
        Up,
        Down,
        Length
    };

    static constexpr float mDefaultSpeed = 0.275f;
    static inline EnumArray<WeaponMountType, engine::Handle<WeaponMount>> mWeaponMounts;

    static void Describe(engine::Description<WeaponMount>& type);

    bool IsGunnerMount() const { return ProjectileType() == UniversalProjectile::ProjectileType::Gunner; }
    bool IsMissile() const { return ProjectileType() == UniversalProjectile::ProjectileType::Missile; }
    /// Seconds between volleys.
    float InitialSpawnTime() const;

    /// Starts the wait for the next volley.
    void Initialize();
    /// Arms the mount and its whole pool from the skill tree.
    void ApplyModsToProjectiles();
    /// Also kills every shot of its pool.
    void ResetAll();

    void Fire();
    void FireGunnerWeapon();
    /// Dropped when the pool has nothing free.
    void FireShot(engine::Vec3 velocity, engine::Vec3 spawnOffset, float launchDelay = 0.f);

    bool m_HasWarheads = false;                        ///< Armed.
    engine::Handle<engine::Object> m_GunnerTransform;  ///< Its z angle aims a turret's shots.

private:
    void OnCreate() override;
    void OnStart() override { Initialize(); }
    void OnFrame() override;

    UniversalProjectile::ProjectileType ProjectileType() const;
    const PlayerShip::ProjectilePool& Pool() const;
    void SetShotVelocities();

    WeaponMountType m_WeaponMountType = WeaponMountType::Front;
    engine::Vec3 m_SpawnOffset;

    engine::Vec3 m_currentVelocity;
    EnumArray<ShotVelcoityIndex, engine::Vec3> m_ShotVelocities{};
    int m_TotalNumberOfShots = 0;
    float m_LastSpawn = 0.f;
};
