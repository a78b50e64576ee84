#include "effects/backdrop/BackgroundObject.h"

#include "effects/backdrop/ScrollingUVs_Multi.h"
#include "effects/backdrop/SkySphere.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"

using namespace engine;

ENGINE_COMPONENT(BackgroundObject);

void BackgroundObject::Describe(Description<BackgroundObject>& type) {
    type.Field("m_MissionRange", &BackgroundObject::m_MissionRange);
    type.Field("m_VeilsSky", &BackgroundObject::m_VeilsSky);
}

void BackgroundObject::OnStart() {
    if (!m_MissionRange.Empty() && !m_MissionRange.Contains(MissionSpawnManager::mCurrentMission))
        return Owner().SetActive(false);
    if (m_VeilsSky) HandVeilToSky();
}

// The veil keeps the clock of the sheet, which goes on for the materials left.
void BackgroundObject::HandVeilToSky() {
    Renderer* renderer = Owner().Get<Renderer>();
    const ScrollingUVs_Multi* clock = Owner().Get<ScrollingUVs_Multi>();
    if (!renderer || !clock || !SkySphere::mSelf) return;
    std::vector<Ref<Material>> materials = renderer->OwnMaterials();
    if (materials.size() < 2 || !SkySphere::mSelf->TakeVeil(*materials.front(), clock->Rate())) return;
    materials.erase(materials.begin());
    renderer->SetSharedMaterials(std::move(materials));
}
