#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

class EnemyShip;

/// The pool of a carrier's child ships, on a child of the carrier. It holds enough for three launches, since children
/// outlive their carrier. Each goes live wherever this object is at that moment.
class EnemyBurstChildManager : public engine::Component {
public:
    static void Describe(engine::Description<EnemyBurstChildManager>& type);

    /// A fan of children about the direction, at the speed of their template.
    void SpawnSpread(engine::Vec3 direction, float spreadAngleInDegrees, int unitsToLaunch);
    void SpawnSpread(engine::Vec3 direction, float spreadAngleInDegrees, int unitsToLaunch, engine::Vec3 launchPosition,
                     float unitSpawnGap = 0.f);
    void SpawnManual(engine::Vec3 velocity, int shotsToFire, float unitGap, engine::Vec3 launchPosition);
    /// Shares the shards among the children of one launch.
    void SetShardDrop(int maxShards);
    bool AreAllEnemyShipsAvailable() const;
    void ResetAll();

    int m_TotalEnemyShips = 0;  ///< Children in one burst.
    std::vector<engine::Handle<EnemyShip>> m_EnemyShips;

private:
    void OnCreate() override;
    /// The first free child, made ready to leave from here; null when there is none.
    EnemyShip* TakeChild();

    engine::Handle<EnemyShip> m_EnemyShipPrefab;
    engine::Vec3 m_SpawnOffset;
    engine::Handle<engine::AudioSource> m_AudioSource;
    std::vector<engine::Vec3> m_SpreadVelocities;
    float m_ChildSpeed = 0.f;
};
