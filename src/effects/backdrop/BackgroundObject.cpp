#include "effects/backdrop/BackgroundObject.h"

#include "effects/backdrop/ScrollingUVs_Multi.h"
#include "effects/backdrop/SkySphere.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "mission/MissionSpawnManager.h"

using namespace engine;

ENGINE_COMPONENT(BackgroundObject);

void BackgroundObject::Describe(Description<BackgroundObject>& type) {
    type.Field("m_MissionRange", &BackgroundObject::m_MissionRange);
    type.Field("m_VeilsSky", &BackgroundObject::m_VeilsSky);
}

void BackgroundObject::OnStart() {
    // A scene plays one mission, so the sight of another has no place in it, nor its pictures in what is made ahead.
    if (!m_MissionRange.Empty() && !m_MissionRange.Contains(MissionSpawnManager::mCurrentMission))
        return DestroyNow(Owner());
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
