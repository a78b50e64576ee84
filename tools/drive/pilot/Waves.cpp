/*
 * Brings enemies of a chosen kind into the open mission, whether or not its own triggers name
 * them. SendWave gets the kind's pool from PoolOf and spawns from it with the gap and difficulty
 * that a trigger of that size works out.
 */
#include "drive/pilot/Waves.h"

#include "effects/lightning/MeshLightningBoltSourceManager.h"
#include "mission/enemies/EnemyManager.h"

namespace drive {

using Spawner = MissionSpawnManager;

void PrepareForAnyEnemy() {
    using Bolts = MeshLightningBoltSourceManager;
    Bolts::QueueInstanceForBoltType(Bolts::BoltType::EnemyOrangeBolt);
    Bolts::QueueInstanceForBoltType(Bolts::BoltType::EnemyOrangeBolt_Thin);
}

EnemyManager& PoolOf(Spawner::EnemyType kind) {
    Spawner& spawner = *Spawner::mSelf;
    // The trigger is in the list just while CreateEnemies runs, then comes off the end again, so
    // the mission's own triggers stay as they were.
    spawner.m_SpawnTriggers.emplace_back(kind, 1, false);
    spawner.CreateEnemies();
    spawner.m_SpawnTriggers.pop_back();
    return *spawner.ManagerFor(kind);
}

int SendWave(Spawner::EnemyType kind, int units) {
    const Spawner::SpawnTrigger wave(kind, units, false);
    return wave.Side() == Spawner::SpawnSide::RandomSide
               ? PoolOf(kind).ManualSpawnAroundScreen(units, wave.UnitSpawnGap(), wave.UnitDifficulty())
               : PoolOf(kind).ManualSpawn(units, wave.UnitSpawnGap(), wave.UnitDifficulty());
}

}  // namespace drive
