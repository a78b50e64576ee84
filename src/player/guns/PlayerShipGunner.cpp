/*
 * Turns each gunner toward a target and switches its weapon mount on while it has one. Gunners
 * enter a shared list when created and leave it when destroyed, so the static calls reach inactive
 * ones too; ToggleGunners needs that to bring them back. OnFrame handles one case a frame:
 * searching, tracking or letting go.
 */
#include "player/guns/PlayerShipGunner.h"

#include <algorithm>

#include "core/shared/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "player/guns/WeaponMount.h"

using namespace engine;

ENGINE_COMPONENT(PlayerShipGunner);

void PlayerShipGunner::Describe(Description<PlayerShipGunner>& type) {
    type.Required("m_WeaponMount", &PlayerShipGunner::m_WeaponMount);
    type.Field("m_TargetRotationSpeed", &PlayerShipGunner::m_TargetRotationSpeed);
    type.Field("m_ForardAngle", &PlayerShipGunner::m_ForardAngle);
}

int PlayerShipGunner::ActiveGunners() {
    return static_cast<int>(
        std::ranges::count_if(mPlayerShipGunners, [](const auto& gunner) { return gunner->Owner().IsActive(); }));
}

void PlayerShipGunner::ToggleGunners(bool enabled) {
    for (PlayerShipGunner* gunner : mPlayerShipGunners) gunner->Owner().SetActive(enabled);
}

void PlayerShipGunner::ResetWeapons() {
    for (PlayerShipGunner* gunner : mPlayerShipGunners) gunner->m_WeaponMount->ResetAll();
}

void PlayerShipGunner::ShowGunnerRenderers() {
    for (PlayerShipGunner* gunner : mPlayerShipGunners)
        for (MeshRenderer* renderer : gunner->m_GunnerRenderers) renderer->SetEnabled(true);
}

// Flips each renderer, so repeated calls make the gunners blink. ShowGunnerRenderers ends that
// with all of them visible, whichever flip came last.
void PlayerShipGunner::SwitchGunnerRenderers() {
    for (PlayerShipGunner* gunner : mPlayerShipGunners)
        for (MeshRenderer* renderer : gunner->m_GunnerRenderers) renderer->SetEnabled(!renderer->IsEnabled());
}

void PlayerShipGunner::OnCreate() {
    m_GunnerRenderers = Owner().GetAllInChildren<MeshRenderer>();
    mPlayerShipGunners.push_back(this);
    m_WeaponMount->m_GunnerTransform = &Owner();
}

void PlayerShipGunner::OnFrame() {
    // An offset of 0.2 turns 250 degrees a second into 300.
    const float turnRate = m_TargetRotationSpeed * (1.f + mTrackingSpeedOffsetPercentage);
    if (!m_Target || !m_Target->Owner().IsActive() || m_Target->m_Detonating || !m_Target->m_CurrentlyInScreen) {
        m_WeaponMount->SetEnabled(false);
        // StepAngle gets the step for this frame, whereas RotateZTowardsObject below takes the
        // rate for a second.
        Owner().SetEulerAngle(2,
                              SharedCode::StepAngle(Owner().EulerAngles().z, m_ForardAngle, turnRate * Time::Delta()));
        // Used from the next frame on; the mount stays off for this one.
        m_Target = PlayerShip::FindClosestTarget(Owner().Position());
    } else if (m_Target->m_IsEnemyLayer || LevelManager::CountEnemiesInScreen() <= 0) {
        SharedCode::RotateZTowardsObject(Owner(), m_Target->Root(), turnRate);
        m_WeaponMount->SetEnabled(true);
    } else {
        m_Target = nullptr;
    }
}
