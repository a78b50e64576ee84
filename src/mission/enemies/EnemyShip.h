#pragma once

#include "engine/scene/Component.h"
#include "mission/MissionSpawnManager.h"

class EnemyBurstChildController;
class EnemyDropChildController;
class EnemyLaserWeaponController;
class EnemyPrimaryWeaponController;
class EnemySeek;
class EnemyTurretController;
class SpriteBase;
class WayPointController;

/// The base of every regular enemy. Pools spawn and reset a ship through it; the components beside it give the ship its
/// movement and its weapons. It passes its sprite's events on to them as the messages "OnSpawn", "OnKill" and
/// "OnDetonate", and offers data a few orders by name.
class EnemyShip : public engine::Component {
public:
    static void Describe(engine::Description<EnemyShip>& type);
    /// A tenth shorter for each step of difficulty.
    static float OffsetWeaponDelaysforDifficulty(float delay);

    /// Reserves the ship and places it; it goes live after the delay, which the pause does not hold.
    void Spawn(engine::Vec3 position, float spawnDelay = 0.f);
    /// The direction stays for later spawns.
    void Spawn(engine::Vec3 position, float spawnDelay, engine::Vec3 direction);
    /// For a ship in a formation or on a boss.
    void SpawnLocal(engine::Vec3 localPosition, float spawnDelay = 0.f);
    void SpawnShip();
    /// Resets its weapons and children. Killing the sprite is up to the pool.
    void ResetAll();
    void KillAndReset();
    bool IsAvailable() const;

    void TogglePrimaryWeapons(bool enabled);
    void ToggleLaserWeapons(bool enabled);
    void FirePrimaryWeapons();
    void FireLasers();
    void FacePlayer();
    /// Turns up to 44 degrees toward the player.
    void RandomFacePlayer();
    /// Stops seeking for that many seconds.
    void QueueSeek(float fuse);
    void EnableSeek();

    engine::Vec3 m_ShipDirection{-0.03f, 0.f, 0.f};
    MissionSpawnManager::EnemyType m_EnemyType{};
    /// When it next goes live, its path is mirrored against that of the last such ship of its kind.
    bool m_AlternateWaypointDirectionY = false;
    engine::Handle<engine::Object> m_SpawnSource;  ///< If set, it goes live wherever this is by then.
    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Handle<EnemyPrimaryWeaponController> m_PrimaryWeapon;
    engine::Handle<WayPointController> m_WayPointController;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void AttachEvents();
    void GoLiveAfter(float spawnDelay);
    void TurnToPlayer(float degrees);

    engine::Handle<EnemyLaserWeaponController> m_LaserWeapon;
    engine::Handle<EnemyTurretController> m_EnemyTurretController;
    engine::Handle<EnemyBurstChildController> m_EnemyBurstChildController;
    engine::Handle<EnemyDropChildController> m_EnemyDropChildController;
    engine::Handle<EnemySeek> m_EnemySeek;
    bool m_EventsAttached = false;
    bool m_Debug = false;  ///< It spawns itself, for a ship placed in a scene.
};
