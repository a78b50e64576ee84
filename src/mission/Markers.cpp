/*
 * Registers the marker components with the engine and describes the fields of those that hold
 * values; the three without a Describe have none.
 */
#include "mission/Markers.h"

#include "engine/scene/Description.h"
#include "mission/enemies/bosses/BossManager.h"

using namespace engine;

ENGINE_COMPONENT(ConcussionMine);
ENGINE_COMPONENT(EnemyHealthMeter);
ENGINE_COMPONENT(EnemyList);
ENGINE_COMPONENT(EnemyRotationController);
ENGINE_COMPONENT(GamePlayEventListener);
ENGINE_COMPONENT(SeekTarget);

// mSelf is left out because OnCreate sets it while the scene is being made; it is not a value of
// the scene.
void EnemyList::Describe(Description<EnemyList>& type) {
    type.Field("m_BossManagers", &EnemyList::m_BossManagers);
}

void EnemyRotationController::Describe(Description<EnemyRotationController>& type) {
    type.Field("m_SpeedRange", &EnemyRotationController::m_SpeedRange);
    type.Field("m_IncrementSpeed", &EnemyRotationController::m_IncrementSpeed);
}

void SeekTarget::Describe(Description<SeekTarget>& type) {
    type.Field("m_Target", &SeekTarget::m_Target);
    type.Field("m_SeekSpeed", &SeekTarget::m_SeekSpeed);
}
