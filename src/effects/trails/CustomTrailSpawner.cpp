/*
 * Shows a trail at its object's position in each late frame, and releases it when enabled or
 * disabled.
 */
#include "effects/trails/CustomTrailSpawner.h"

#include "effects/trails/CustomTrailManager.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(CustomTrailSpawner);

void CustomTrailSpawner::Describe(Description<CustomTrailSpawner>& type) {
    type.Field("m_Width", &CustomTrailSpawner::m_Width);
    type.Field("m_Color", &CustomTrailSpawner::m_Color);
    type.Field("m_ColorEnd", &CustomTrailSpawner::m_ColorEnd);
}

void CustomTrailSpawner::OnEnable() {
    CustomTrailManager::ReleaseTrail(m_TrailManagerIndex);
}

void CustomTrailSpawner::OnDisable() {
    CustomTrailManager::ReleaseTrail(m_TrailManagerIndex);
}

// The index goes by reference: while it is below 0, the manager first takes a free trail for it.
void CustomTrailSpawner::OnLateFrame() {
    CustomTrailManager::ShowTrail(m_TrailManagerIndex, Owner().Position(), m_Width, m_Color, m_ColorEnd);
}
