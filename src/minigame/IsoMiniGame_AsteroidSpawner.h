#pragma once

#include "core/Ranges.h"
#include "minigame/IsoMiniGame_ProjectileManager.h"

/// Throws waves of asteroids at the ship from the pool on its object. The waves grow as time goes on.
class IsoMiniGame_AsteroidSpawner : public engine::Component {
public:
    static void Describe(engine::Description<IsoMiniGame_AsteroidSpawner>& type);

    void SpawnAsteroid();

private:
    void OnCreate() override;
    void OnFrame() override;

    MinMaxF m_Speed;
    MinMaxF m_SpawnFrequency;  ///< Seconds between waves.
    MinMax m_UnitsToSpawn;
    float m_IncrementUnitsInterval = 0.f;
    int m_MaxIncrements = 0;

    engine::Handle<IsoMiniGame_ProjectileManager> m_IsoMiniGame_ProjectileManager;
    // Engine times that start at 0: in all but the first seconds of a run, a wave and a growth come at once.
    float m_NextSpawn = 0.f;
    float m_LastIncrement = 0.f;
};
