/*
 * Watches the distance between a carrier and its target and, once it is small enough, launches
 * children from the pools and detonates the carrier. OnFrame keeps a target and decides when to
 * burst; Burst hands the launch to the managers. The carrier's shard limit is passed to the pools
 * once, at the start.
 */
#include "mission/enemies/carriers/EnemyBurstChildController.h"

#include <algorithm>

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/Targeting.h"
#include "mission/enemies/carriers/EnemyBurstChildManager.h"

using namespace engine;

ENGINE_COMPONENT(EnemyBurstChildController);

void EnemyBurstChildController::Describe(Description<EnemyBurstChildController>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_EnemyBurstChildManagers", &EnemyBurstChildController::m_EnemyBurstChildManagers);
    type.Field("m_TargetType", &EnemyBurstChildController::m_TargetType);
    type.Field("m_TargetLayer", &EnemyBurstChildController::m_TargetLayer);
    type.Field("m_SpreadAngle", &EnemyBurstChildController::m_SpreadAngle);
    type.Field("m_DetonateProximity", &EnemyBurstChildController::m_DetonateProximity);
}

void EnemyBurstChildController::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
    if (m_EnemyBurstChildManagers.empty())
        m_EnemyBurstChildManagers = Owner().GetAllInChildren<EnemyBurstChildManager>();
}

void EnemyBurstChildController::OnStart() {
    // Waits for OnStart because the managers fill their pools in OnCreate, and an empty pool would
    // take no setting.
    for (EnemyBurstChildManager* manager : m_EnemyBurstChildManagers) manager->SetShardDrop(m_SpriteBase->m_MaxShards);
}

void EnemyBurstChildController::OnFrame() {
    // The detonation check keeps a carrier that has already burst from bursting again on later
    // frames.
    if (!m_SpriteBase->m_CurrentlyInScreen || m_SpriteBase->m_Detonating) return;
    if (Targeting::NeedsNewTarget(m_Target)) {
        const Vec3 position = m_SpriteBase->Position();
        m_Target = m_TargetType == TargetType::PlayerShip ? Targeting::FindPlayer(position)
                                                          : Targeting::FindOnLayer(position, m_TargetLayer);
    }
    // The limit is included: with m_DetonateProximity at 5, a distance of exactly 5 bursts and 5.1
    // does not.
    if (m_Target && m_SpriteBase->GetDistanceFromTarget(m_Target->Root()) <= m_DetonateProximity) Burst();
}

// Each enabled pool launches one full burst about the carrier's heading, all from the carrier's
// position. Detonate comes last, so position and heading are read while the carrier is still
// whole.
void EnemyBurstChildController::Burst() {
    for (EnemyBurstChildManager* manager : m_EnemyBurstChildManagers)
        if (manager->IsEnabled())
            manager->SpawnSpread(m_SpriteBase->Direction(), m_SpreadAngle, manager->m_TotalEnemyShips,
                                 m_SpriteBase->Position());
    m_SpriteBase->Detonate();
}

void EnemyBurstChildController::ResetAll() {
    for (EnemyBurstChildManager* manager : m_EnemyBurstChildManagers) manager->ResetAll();
}

bool EnemyBurstChildController::AreAllEnemyShipsAvailable() const {
    // True as well when there are no managers.
    return std::ranges::all_of(m_EnemyBurstChildManagers, &EnemyBurstChildManager::AreAllEnemyShipsAvailable);
}
