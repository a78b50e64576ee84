#pragma once

#include <vector>

#include "engine/scene/Component.h"

class EnemyBurstChildManager;
class SpriteBase;

/// Makes a carrier release children at fixed intervals, along each pool's z axis, once it has been on screen.
class EnemyDropChildController : public engine::Component {
public:
    static void Describe(engine::Description<EnemyDropChildController>& type);

    void ResetAll();

private:
    void OnCreate() override;
    void OnFrame() override;

    /// If none are listed, all on and under it.
    std::vector<engine::Handle<EnemyBurstChildManager>> m_EnemyBurstChildManagers;
    int m_UnitsPerSpawn = 1;
    float m_UnitGap = 0.5f;
    float m_SpawnDelay = 3.f;         ///< Between drops.
    float m_VelocityDeviation = 0.f;  ///< The fan of one drop, in degrees.

    engine::Handle<SpriteBase> m_SpriteBase;
    float m_LastSpawn = 0.f;
};
