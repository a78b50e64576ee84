#include "mission/enemies/bosses/EnemyBossChildController.h"

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "mission/Templates.h"
#include "mission/enemies/EnemyManager.h"

using namespace engine;

ENGINE_COMPONENT(EnemyBossChildController);

void EnemyBossChildController::Describe(Description<EnemyBossChildController>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_ChildType", &EnemyBossChildController::m_ChildType);
    type.Field("m_UnitsPerSpawn", &EnemyBossChildController::m_UnitsPerSpawn);
    type.Field("m_UnitGap", &EnemyBossChildController::m_UnitGap);
    type.Field("m_UnitDifficulty", &EnemyBossChildController::m_UnitDifficulty);
    type.Field("m_UseSpawnerAsWaypointOffset", &EnemyBossChildController::m_UseSpawnerAsWaypointOffset);
    type.Method("SpawnChildren", &EnemyBossChildController::SpawnChildren);
}

Object* EnemyBossChildController::LoadManagerPrefab(ChildType type) {
    return LoadTemplate(fmt::format("EnemyManagers/PF_{}", EnumName(type)));
}

void EnemyBossChildController::OnCreate() {
    if (m_ChildType == ChildType::None) return;
    m_EnemyManager = InstantiateTemplate<EnemyManager>(LoadManagerPrefab(m_ChildType), EnumName(m_ChildType));
    if (m_EnemyManager && m_UseSpawnerAsWaypointOffset) m_EnemyManager->AssignWaypointOffsetParent(Owner());
    Owner().Get<SpriteBase>()->OnSpriteSpawn.Add(this, &EnemyBossChildController::ResetAll);
}

void EnemyBossChildController::SpawnChildren() {
    if (m_EnemyManager && m_EnemyManager->AreAllShipsAvailable())
        m_EnemyManager->ManualSpawn(m_UnitsPerSpawn, m_UnitGap, m_UnitDifficulty);
}

void EnemyBossChildController::ResetAll() {
    if (m_EnemyManager) m_EnemyManager->ResetAll();
}
