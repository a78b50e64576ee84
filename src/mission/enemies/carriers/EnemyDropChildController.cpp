/*
 * Makes a carrier release groups of children again and again, timed by the level's scene clock.
 * OnFrame waits for the carrier to have entered the screen and for the delay to pass, then asks
 * each enabled pool for one drop. All pools share the single timestamp m_LastSpawn.
 */
#include "mission/enemies/carriers/EnemyDropChildController.h"

#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/carriers/EnemyBurstChildManager.h"

using namespace engine;

ENGINE_COMPONENT(EnemyDropChildController);

void EnemyDropChildController::Describe(Description<EnemyDropChildController>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_EnemyBurstChildManagers", &EnemyDropChildController::m_EnemyBurstChildManagers);
    type.Field("m_UnitsPerSpawn", &EnemyDropChildController::m_UnitsPerSpawn);
    type.Field("m_UnitGap", &EnemyDropChildController::m_UnitGap);
    type.Field("m_SpawnDelay", &EnemyDropChildController::m_SpawnDelay);
    type.Field("m_VelocityDeviation", &EnemyDropChildController::m_VelocityDeviation);
}

void EnemyDropChildController::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
    if (m_EnemyBurstChildManagers.empty())
        m_EnemyBurstChildManagers = Owner().GetAllInChildren<EnemyBurstChildManager>();
}

void EnemyDropChildController::OnFrame() {
    // m_LastSpawn starts at 0, so a carrier that enters later than m_SpawnDelay on the scene clock
    // drops at once.
    if (!m_SpriteBase->m_HasEnteredScreen || !Time::Passed(LevelManager::SceneTime(), m_LastSpawn + m_SpawnDelay))
        return;
    for (EnemyBurstChildManager* manager : m_EnemyBurstChildManagers)
        if (manager->IsEnabled())
            manager->SpawnSpread(manager->Owner().Forward(), m_VelocityDeviation, m_UnitsPerSpawn,
                                 m_SpriteBase->Position(), m_UnitGap);
    // Counts from the start of a drop, not its last unit. With a delay of 3, a gap of 0.5 and
    // three units, the last unit leaves after 1 second and the next drop follows 2 seconds later.
    m_LastSpawn = LevelManager::SceneTime();
}

void EnemyDropChildController::ResetAll() {
    for (EnemyBurstChildManager* manager : m_EnemyBurstChildManagers) manager->ResetAll();
    // A checkpoint turns the clock back.
    m_LastSpawn = 0.f;
}
