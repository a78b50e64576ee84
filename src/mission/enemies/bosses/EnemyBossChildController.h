#pragma once

#include "engine/scene/Component.h"

class EnemyManager;

/// Gives a boss a pool of enemy ships, of which it releases a wave when data says "SpawnChildren".
class EnemyBossChildController : public engine::Component {
public:
    /// Each has a template "EnemyManagers/PF_<name>".
    enum class ChildType { None, BossOrbiter_Waypoint_SpreadSpinnerBolas };

    static void Describe(engine::Description<EnemyBossChildController>& type);
    static engine::Object* LoadManagerPrefab(ChildType type);

    /// Does nothing until the last wave is gone.
    void SpawnChildren();
    void ResetAll();

private:
    void OnCreate() override;
    void DetonateChildren();

    ChildType m_ChildType = ChildType::None;
    int m_UnitsPerSpawn = 1;
    float m_UnitGap = 0.5f;
    int m_UnitDifficulty = 0;
    bool m_UseSpawnerAsWaypointOffset = false;     ///< The children's paths move with the boss.
    engine::Handle<engine::Object> m_LaunchPoint;  ///< If unset, they come from beyond the right edge.
    engine::Handle<EnemyManager> m_EnemyManager;
};
