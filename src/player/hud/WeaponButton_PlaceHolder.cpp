/*
 * Moves the placeholder to the bottom of the measured screen and then has the HUD lay out its
 * buttons.
 */
#include "player/hud/WeaponButton_PlaceHolder.h"

#include "core/camera/CameraHelper.h"
#include "engine/scene/Description.h"
#include "player/hud/PlayerHUD3D.h"

using namespace engine;

ENGINE_COMPONENT(WeaponButton_PlaceHolder);

void WeaponButton_PlaceHolder::AdjustToScreen() {
    if (!mSelf) return;
    const Vec3 position = mSelf->Owner().Position();
    mSelf->Owner().SetPosition({position.x, CameraHelper::mScreenBounds3D.m_Bottom, position.z});
    // Comes last, so the layout starts with the placeholder already moved.
    if (PlayerHUD3D::mSelf) PlayerHUD3D::mSelf->InitButtons();
}
