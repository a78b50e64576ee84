/*
 * Registers the component and publishes its two numbers to the scene description; no method here
 * acts on them.
 */
#include "minigame/IsoMiniGame_EnemyObject.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(IsoMiniGame_EnemyObject);

void IsoMiniGame_EnemyObject::Describe(Description<IsoMiniGame_EnemyObject>& type) {
    type.Field("m_Damage", &IsoMiniGame_EnemyObject::m_Damage);
    type.Field("m_Health", &IsoMiniGame_EnemyObject::m_Health);
}
