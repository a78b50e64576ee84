/*
 * Lends out a fixed pool of trails by index. A caller keeps an index that is negative while it
 * holds no trail; ShowTrail fills it in and ReleaseTrail clears it. An inactive trail is a free
 * one, so a released trail returns to the pool when its decay deactivates it.
 */
#include "effects/trails/CustomTrailManager.h"

#include "effects/trails/CustomTrail.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(CustomTrailManager);

void CustomTrailManager::Describe(Description<CustomTrailManager>& type) {
    type.Required("m_CustomTrailPrefab", &CustomTrailManager::m_CustomTrailPrefab);
    type.Field("m_MaxInstances", &CustomTrailManager::m_MaxInstances);
    type.Field("m_CameraTag", &CustomTrailManager::m_CameraTag);
}

void CustomTrailManager::OnCreate() {
    mSelf = this;
    for (int i = 0; i < m_MaxInstances; ++i) {
        CustomTrail& trail = Instantiate(*m_CustomTrailPrefab);
        trail.Owner().SetActive(false);
        trail.m_ExternallyManaged = true;
        trail.SetCameraForTag(m_CameraTag);
        m_CustomTrails.push_back(&trail);
    }
}

CustomTrail* CustomTrailManager::TrailAt(int index) {
    // Null also ends the loops below, which have no bound of their own.
    return mSelf && index >= 0 && index < std::ssize(mSelf->m_CustomTrails) ? mSelf->m_CustomTrails[index].Get()
                                                                            : nullptr;
}

void CustomTrailManager::ShowTrail(int& index, Vec3 position, float width, Color color, Color colorTo) {
    // With no free trail the index stays -1, so the next call tries again.
    if (index < 0) index = GetNextAvailableIndex();
    if (CustomTrail* trail = TrailAt(index)) trail->ShowTrail(position, width, color, colorTo);
}

int CustomTrailManager::GetNextAvailableIndex() {
    for (int index = 0; CustomTrail* trail = TrailAt(index); ++index) {
        if (trail->Owner().IsActive()) continue;
        // Activation reserves the trail, and its OnEnable clears what the last user left.
        trail->Owner().SetActive(true);
        return index;
    }
    return -1;
}

void CustomTrailManager::ReleaseTrail(int& index) {
    if (CustomTrail* trail = TrailAt(index)) trail->DecayTrail();
    index = -1;
}

void CustomTrailManager::ResetAll() {
    for (int index = 0; CustomTrail* trail = TrailAt(index); ++index) {
        // Ask before ResetTrail, which ends the decay. A decaying trail has been released and can
        // be freed, while the others stay active for their holders.
        if (trail->IsDecaying()) trail->Owner().SetActive(false);
        trail->ResetTrail();
    }
}
