#pragma once

#include <vector>

#include "mission/enemies/WaveTimer.h"
#include "mission/paths/WaypointStageMessage.h"

class EnemyBossShip;

/// The pool of a boss battle's bosses. They enter from a random point of the mesh on its object, or else from its own
/// position, and it sums their health for the meter.
class BossManager : public engine::Component {
public:
    using SpawnType = WaveTimer::SpawnType;

    static void Describe(engine::Description<BossManager>& type);
    /// Creates it; null for a mission without bosses.
    static BossManager* GetBossManagerForMission(int mission);
    static engine::Object* LoadBossManagerPrefab(int section);

    void ManualSpawn();
    void ResetAll();
    void ResetAutoSpawn() { m_Timer.Restart(); }
    void PauseAnimations();
    void ResumeAnimations();

    bool AreAllShipsAvailable() const;
    /// From 0 to 1, over the bosses and their escorts.
    float TotalCurrentBossHealthPercentage() const;
    /// Without the escorts.
    int TotalCurrentBosssHealth() const;

    std::vector<engine::Handle<EnemyBossShip>> m_EnemyBossShips;

private:
    void OnCreate() override;
    void OnStart() override { ResetAutoSpawn(); }
    void OnFrame() override;

    engine::Vec3 GetLaunchPosition() const;

    engine::Handle<EnemyBossShip> m_EnemyBossShipPrefab;
    int m_TotalEnemies = 0;
    int m_UnitsPerSpawn = 1;
    float m_UnitSpawnGap = 0.f;
    engine::Vec2 m_UnitOffset;
    WaveTimer m_Timer;
    std::vector<WaypointStageMessage> m_SpawnMessages;  ///< One for each boss of a spawn, in order.
    bool m_OnlyFireMessagesFirstSpawn = false;
    bool m_IsFirstSpawn = true;
};
