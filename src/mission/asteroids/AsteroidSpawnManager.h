#pragma once

#include "core/Ranges.h"
#include "engine/scene/Component.h"

class ProjectileManager;

/// Throws bursts of asteroids in from the right, out of the pool beside it, from a given mission on.
class AsteroidSpawnManager : public engine::Component {
public:
    static void Describe(engine::Description<AsteroidSpawnManager>& type);

    /// The next burst comes a whole gap later.
    void ResetAll();
    void SpawnAsteroid();
    void AdjustOutsideScreen();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void StartBurst();

    MinMax m_AsteroidsPerBurst;
    MinMaxF m_BurstGap;
    MinMaxF m_UnitGap;
    MinMaxVector3 m_Velocity;
    int m_MinimumMission = 0;

    engine::Handle<ProjectileManager> m_Asteroids;
    float m_NextBurst = 0.f;  ///< 0 while none is scheduled.
};
