#pragma once

#include "mission/MissionSpawnManager.h"

namespace drive {

/// Call it before the mission loads, which makes bolts only for the enemies that it knows of.
void PrepareForAnyEnemy();
/// The pool of that kind in the open mission, made if need be. A new one takes a frame to start.
EnemyManager& PoolOf(MissionSpawnManager::EnemyType kind);
/// Sends a wave as the mission would, and gives the number of its ships.
int SendWave(MissionSpawnManager::EnemyType kind, int units);

}  // namespace drive
