/*
 * Turns its object toward the parent's rotation by a share each frame, and takes that rotation
 * outright on the first frame after it is enabled.
 */
#include "frontend/map/MapView.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(MapView);

void MapView::Describe(Description<MapView>& type) {
    type.Required("m_Camera", &MapView::m_Camera);
    type.Field("m_TurnRate", &MapView::m_TurnRate);
}

void MapView::OnFrame() {
    if (!Owner().Parent()) return;
    const Quat heading = Owner().Parent()->Rotation();
    // At the default rate and 60 frames a second, the share is 6 / 60, a tenth of the lag.
    m_Rotation = m_IsFollowing ? Slerp(m_Rotation, heading, m_TurnRate * Time::Delta()) : heading;
    m_IsFollowing = true;
    Owner().SetRotation(m_Rotation);
}
