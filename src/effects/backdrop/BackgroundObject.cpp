#include "effects/backdrop/BackgroundObject.h"

#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"

ENGINE_COMPONENT(BackgroundObject);

void BackgroundObject::Describe(engine::Description<BackgroundObject>& type) {
    type.Field("m_MissionRange", &BackgroundObject::m_MissionRange);
}

void BackgroundObject::OnStart() {
    if (!m_MissionRange.Empty() && !m_MissionRange.Contains(MissionSpawnManager::mCurrentMission))
        Owner().SetActive(false);
}
