/*
 * Waits until the screen bounds are filled in, then changes only the object's y; the health meter
 * is laid out after the move, not before it.
 */
#include "player/hud/HUDUnderlayTopBorder.h"

#include "core/camera/CameraHelper.h"
#include "engine/scene/Description.h"
#include "player/hud/PlayerHealthMeter3D.h"

using namespace engine;

ENGINE_COMPONENT(HUDUnderlayTopBorder);

void HUDUnderlayTopBorder::OnFrame() {
    if (m_PositionSet || CameraHelper::mScreenBounds3D.Empty()) return;
    m_PositionSet = true;
    const Vec3 position = Owner().Position();
    Owner().SetPosition({position.x, CameraHelper::mScreenBounds3D.m_Top, position.z});
    if (PlayerHealthMeter3D::mSelf) PlayerHealthMeter3D::mSelf->SetPositions();
}
