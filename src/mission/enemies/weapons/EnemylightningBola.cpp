/*
 * Slides both ends of a bolt apart each frame until the destination passes the set range, and puts
 * them back together whenever the component is switched on or off.
 */
#include "mission/enemies/weapons/EnemylightningBola.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(EnemylightningBola);

void EnemylightningBola::Describe(Description<EnemylightningBola>& type) {
    type.Required("m_BoltDestination", &EnemylightningBola::m_BoltDestination);
    type.Required("m_BoltSource", &EnemylightningBola::m_BoltSource);
    type.Field("m_ExtendSpeed", &EnemylightningBola::m_ExtendSpeed);
    type.Field("m_ExtendRange", &EnemylightningBola::m_ExtendRange);
}

void EnemylightningBola::OnCreate() {
    m_InitPosition = m_BoltDestination->LocalPosition();
}

void EnemylightningBola::Collapse() {
    if (m_BoltDestination) m_BoltDestination->SetLocalPosition(m_InitPosition);
    if (m_BoltSource) m_BoltSource->SetLocalPosition(m_InitPosition);
}

// The range is tested before the step, so the last step may end a little beyond m_ExtendRange.
void EnemylightningBola::OnFrame() {
    Vec3 end = m_BoltDestination->LocalPosition();
    if (end.y >= m_ExtendRange) return;
    end.y += m_ExtendSpeed * Time::Delta();
    m_BoltDestination->SetLocalPosition(end);
    // Mirrored through the parent's origin, so the gap grows at twice m_ExtendSpeed.
    m_BoltSource->SetLocalPosition(-end);
}
