/*
 * Creates all its formations up front, inactive, and reuses them: a request takes the first one
 * whose ships are all free, so a single straggler keeps its whole formation out of use.
 */
#include "mission/enemies/EnemyShipGroupManager.h"

#include <algorithm>

#include "engine/scene/Description.h"
#include "mission/enemies/EnemyShipGroup.h"

using namespace engine;

ENGINE_COMPONENT(EnemyShipGroupManager);

void EnemyShipGroupManager::Describe(Description<EnemyShipGroupManager>& type) {
    type.Field("m_SpawnType", &EnemyShipGroupManager::m_SpawnType);
    type.Required("m_EnemyShipGroupPrefab", &EnemyShipGroupManager::m_EnemyShipGroupPrefab);
    type.Required("m_TotalEnemies", &EnemyShipGroupManager::m_TotalEnemies);
}

void EnemyShipGroupManager::OnCreate() {
    for (int i = 0; i < m_TotalEnemies; ++i) {
        m_EnemyShipGroups.push_back(&Instantiate(*m_EnemyShipGroupPrefab));
        m_EnemyShipGroups.back()->Owner().SetActive(false);
    }
}

void EnemyShipGroupManager::ManualSpawn() {
    const auto group = std::ranges::find_if(m_EnemyShipGroups, &EnemyShipGroup::Available);
    if (group != m_EnemyShipGroups.end()) (*group)->Spawn(Owner().Position());
}

bool EnemyShipGroupManager::AreAllShipsAvailable() const {
    // True for an empty pool too, since all_of holds when there is nothing to test.
    return std::ranges::all_of(m_EnemyShipGroups, &EnemyShipGroup::Available);
}

void EnemyShipGroupManager::ResetAll() {
    for (EnemyShipGroup* group : m_EnemyShipGroups) {
        // Both calls are needed: resetting a ship clears its weapons and children but leaves its
        // sprite to the pool.
        group->Kill();
        group->ResetAll();
    }
}
