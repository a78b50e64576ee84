/*
 * Asks the derived class for the current mission's layers and hands them to the renderers.
 * SetAllLayers runs from OnCreate or, in the development editor, from OnStart. It also records in
 * m_Covers whether the ground hides what lies behind; OnEnable uses this to switch those objects
 * again, and OnDisable shows them while this component is not there to cover them.
 */
#include "effects/backdrop/ScrollingBackgroundOverlaysBase.h"

#include "core/shared/DebugAids.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"

using namespace engine;

namespace {

// Takes the list by value, so that nulls can be dropped without touching the caller's layers. With
// nothing left, the renderer's whole object is switched off, and nothing here switches it on
// again.
void ShowOrHide(Renderer& renderer, std::vector<Ref<Material>> materials) {
    std::erase(materials, nullptr);
    if (materials.empty()) return renderer.Owner().SetActive(false);
    renderer.SetSharedMaterials(std::move(materials));
}

}  // namespace

void ScrollingBackgroundOverlaysBase::Describe(Description<ScrollingBackgroundOverlaysBase>& type) {
    type.Required("m_BackgroundRenderer", &ScrollingBackgroundOverlaysBase::m_BackgroundRenderer);
    type.Required("m_TransparentBackgroundRenderer", &ScrollingBackgroundOverlaysBase::m_TransparentBackgroundRenderer);
    type.Field("m_RotatingBackgroundRenderers", &ScrollingBackgroundOverlaysBase::m_RotatingBackgroundRenderers);
    type.Field("m_Behind", &ScrollingBackgroundOverlaysBase::m_Behind);
}

// In the development editor the scene itself may choose the mission, while it is being created.
void ScrollingBackgroundOverlaysBase::OnCreate() {
    if (!Settings::IsDevelopmentEditor()) SetAllLayers();
}

void ScrollingBackgroundOverlaysBase::OnStart() {
    if (Settings::IsDevelopmentEditor()) SetAllLayers();
}

void ScrollingBackgroundOverlaysBase::ShowBehind(bool show) {
    for (Object* object : m_Behind)
        if (object) object->SetActive(show);
}

void ScrollingBackgroundOverlaysBase::SetAllLayers() {
    const Layers layers = ChooseLayers(MissionSpawnManager::mCurrentMission);
    ShowOrHide(*m_BackgroundRenderer, {layers.opaque});
    for (Renderer* renderer : m_RotatingBackgroundRenderers) ShowOrHide(*renderer, {layers.rotating});
    ShowOrHide(*m_TransparentBackgroundRenderer, layers.transparent);
    // A missing ground, or one that blends, does not cover, so the objects behind stay visible.
    // The value must be set before ShowBehind reads it.
    m_Covers = layers.opaque && layers.opaque->GetBlend() == Blend::Opaque;
    ShowBehind(!m_Covers);
    SharedCode::LogLoadedResources();
}
