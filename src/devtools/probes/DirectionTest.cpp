/*
 * Sets its object's rotation anew in each frame from the described fields, so changes to them show
 * at once and turns do not add up.
 */
#include "devtools/probes/DirectionTest.h"

#include "core/shared/DebugAids.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(DirectionTest);

void DirectionTest::Describe(Description<DirectionTest>& type) {
    type.Field("m_Direction", &DirectionTest::m_Direction);
    type.Field("m_OffsetAxis", &DirectionTest::m_OffsetAxis);
    type.Field("m_OffsetDegrees", &DirectionTest::m_OffsetDegrees);
}

void DirectionTest::OnFrame() {
    // The offset is the right-hand factor, so its axis is relative to the direction already faced.
    Owner().SetRotation(LookRotation(m_Direction) * AngleAxis(m_OffsetDegrees, m_OffsetAxis));
    SharedCode::DrawDebugLine(Owner().Position(), Owner().Position() + Owner().Forward() * 10.f);
}
