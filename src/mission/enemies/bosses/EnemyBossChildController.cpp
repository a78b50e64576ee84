/*
 * Gives the boss its own pool of ships and ties it to the boss's sprite: the pool is reset when
 * the sprite spawns, and the ships in play blow up when it detonates. A new wave has to wait until
 * every ship in the pool is free. With no child type, or if the manager cannot be created, no
 * events are attached and SpawnChildren does nothing.
 */
#include "mission/enemies/bosses/EnemyBossChildController.h"

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "mission/Templates.h"
#include "mission/enemies/EnemyManager.h"
#include "mission/enemies/EnemyShip.h"

using namespace engine;

ENGINE_COMPONENT(EnemyBossChildController);

void EnemyBossChildController::Describe(Description<EnemyBossChildController>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_ChildType", &EnemyBossChildController::m_ChildType);
    type.Field("m_UnitsPerSpawn", &EnemyBossChildController::m_UnitsPerSpawn);
    type.Field("m_UnitGap", &EnemyBossChildController::m_UnitGap);
    type.Field("m_UnitDifficulty", &EnemyBossChildController::m_UnitDifficulty);
    type.Field("m_UseSpawnerAsWaypointOffset", &EnemyBossChildController::m_UseSpawnerAsWaypointOffset);
    type.Field("m_LaunchPoint", &EnemyBossChildController::m_LaunchPoint);
    type.Method("SpawnChildren", &EnemyBossChildController::SpawnChildren);
}

Object* EnemyBossChildController::LoadManagerPrefab(ChildType type) {
    // The enumerator's name is part of the path, so renaming one means renaming its template as
    // well.
    return LoadTemplate(fmt::format("EnemyManagers/PF_{}", EnumName(type)));
}

void EnemyBossChildController::OnCreate() {
    if (m_ChildType == ChildType::None) return;
    m_EnemyManager = InstantiateTemplate<EnemyManager>(LoadManagerPrefab(m_ChildType), EnumName(m_ChildType));
    if (!m_EnemyManager) return;
    if (m_UseSpawnerAsWaypointOffset) m_EnemyManager->AssignWaypointOffsetParent(Owner());
    for (EnemyShip* ship : m_EnemyManager->Ships()) ship->m_SpawnSource = m_LaunchPoint;
    // Attached only once the pool exists, which is why DetonateChildren can use m_EnemyManager
    // unchecked, while SpawnChildren and ResetAll, which others may call, have to test it.
    Owner().Get<SpriteBase>()->OnSpriteSpawn.Add(this, &EnemyBossChildController::ResetAll);
    Owner().Get<SpriteBase>()->OnSpriteDetonate.Add(this, &EnemyBossChildController::DetonateChildren);
}

// Or they could still take the player's last life after the victory.
void EnemyBossChildController::DetonateChildren() {
    for (const EnemyShip* ship : m_EnemyManager->Ships())
        if (ship->Owner().IsActive()) ship->m_SpriteBase->Detonate();
    ResetAll();
}

void EnemyBossChildController::SpawnChildren() {
    if (m_EnemyManager && m_EnemyManager->AreAllShipsAvailable())
        m_EnemyManager->ManualSpawn(m_UnitsPerSpawn, m_UnitGap, m_UnitDifficulty);
}

void EnemyBossChildController::ResetAll() {
    if (m_EnemyManager) m_EnemyManager->ResetAll();
}
