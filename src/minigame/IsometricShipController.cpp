/*
 * Steers, poses and arms the ship of the bonus game. Fixed steps turn the keys and the HUD's
 * button flags into m_TiltValue; each frame poses the mesh from that roll and turns the ship's
 * object and the space camera in proportion to it. The mesh's active flag doubles as the alive
 * state, which gates both firing and dying.
 */
#include "minigame/IsometricShipController.h"

#include "core/camera/CameraHelper.h"
#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "minigame/IsoMiniGame_HUD.h"
#include "minigame/IsoMiniGame_ProjectileManager.h"
#include "ui/animators/AlternateRotationRandomized.h"

using namespace engine;

ENGINE_COMPONENT(IsometricShipController);

namespace {

// Only the sign of side counts. Levelling out is half as fast again as tilting: at 65 degrees a
// second and a step of 0.02 seconds, the tilt grows by 1.3 degrees or returns by 1.95.
float Tilted(float tilt, float side, float maxDegrees, float speed) {
    const float target = side == 0.f ? 0.f : Sign(side) * maxDegrees;
    return MoveTowardsAngle(tilt, target, (side == 0.f ? 1.5f : 1.f) * speed * Time::Delta());
}

}  // namespace

void IsometricShipController::Describe(Description<IsometricShipController>& type) {
    type.Required("m_IsoMiniGame_PlayerWeaponManagers", &IsometricShipController::m_IsoMiniGame_PlayerWeaponManagers);
    type.Required("m_ShipMesh", &IsometricShipController::m_ShipMesh);
    type.Required("m_SpaceScene", &IsometricShipController::m_SpaceScene);
    type.Field("m_CameraTag", &IsometricShipController::m_CameraTag);
    type.Field("m_MaxDegrees", &IsometricShipController::m_MaxDegrees);
    type.Field("m_TiltSpeed", &IsometricShipController::m_TiltSpeed);
    type.Field("m_NoseMaxDegrees", &IsometricShipController::m_NoseMaxDegrees);
    type.Field("m_NoseTiltSpeed", &IsometricShipController::m_NoseTiltSpeed);
}

void IsometricShipController::OnCreate() {
    mSelf = this;
    m_SpaceScene_Camera = m_SpaceScene->GetInChildren<Camera>();
    // Read while the mesh is still a child, so that it is relative to the ship; OnFrame multiplies
    // it back onto the ship's rotation.
    m_ShipRotationOffset = m_ShipMesh->LocalRotation();
    m_ShipMesh->SetParent(nullptr);
    m_ShipOffset = m_ShipMesh->Position() - Owner().Position();
    SetCameraForTag(m_CameraTag);
}

void IsometricShipController::OnStart() {
    // Both animations are switched off so that they add no motion of their own to the turning done
    // in OnFrame.
    if (auto* spin = m_SpaceScene->GetInChildren<AnimateRotation>()) spin->SetEnabled(false);
    if (auto* changes = m_SpaceScene->GetInChildren<AlternateRotationRandomized>()) changes->SetEnabled(false);
}

void IsometricShipController::SetCameraForTag(const std::string& camerTag) {
    m_CameraTag = camerTag;
    m_Camera = CameraHelper::FindCameraOrFirst(camerTag);
}

void IsometricShipController::OnFixedStep() {
    const float keys = Input::GetAxis(Axis::Horizontal);
    // Right is tested first and wins if both sides are asked for. The 100 carries only a sign, as
    // TiltWings stops at m_MaxDegrees; a right turn is a negative roll.
    TiltWings(keys > 0.f || m_TurnRightNextFrame ? -100.f : keys < 0.f || m_TurnLeftNextFrame ? 100.f : 0.f);
    // Without this, one press of a button would keep the ship turning.
    m_TurnLeftNextFrame = m_TurnRightNextFrame = false;
    if (Input::IsJumpHeld()) FireWeapons();
}

void IsometricShipController::OnFrame() {
    if (!m_ShipMesh->Parent()) {
        m_ShipMesh->SetPosition(Owner().Position() + m_ShipOffset);
        // The order matters: the ship's rotation, then the mesh's own offset, then the roll about
        // the mesh's forward axis.
        m_ShipMesh->SetRotation(Owner().Rotation() * m_ShipRotationOffset * AngleAxis(m_TiltValue, kForward));
    }
    // At a steady tilt of 45 degrees, one second rolls the view by 4.5 degrees, yaws it by 22.5,
    // and yaws the ship by 22.5 with the opposite sign. The view also pitches by one degree a
    // second at any tilt.
    const float turn = m_TiltValue * Time::Delta();
    if (m_SpaceScene_Camera)
        m_SpaceScene_Camera->Owner().RotateLocal(AngleAxis(turn * 0.1f, kForward) * AngleAxis(turn * 0.5f, -kUp) *
                                                 AngleAxis(-Time::Delta(), kRight));
    Owner().RotateLocal(AngleAxis(turn * -0.5f, -kUp));
}

void IsometricShipController::TiltWings(float degreesRemaining) {
    m_TiltValue = Tilted(m_TiltValue, degreesRemaining, m_MaxDegrees, m_TiltSpeed);
}

void IsometricShipController::TiltNose(float degreesRemaining) {
    m_NoseTiltValue = Tilted(m_NoseTiltValue, degreesRemaining, m_NoseMaxDegrees, m_NoseTiltSpeed);
}

void IsometricShipController::FireWeapons() {
    // A call that comes too early is dropped, not queued: after a volley at 10.0, one at 10.3 does
    // nothing and one at 10.6 fires.
    if (!IsAlive() || !Time::Passed(Time::Now(), m_LastShotfired + mMaxRateOfFire)) return;
    m_LastShotfired = Time::Now();
    for (IsoMiniGame_ProjectileManager* gun : m_IsoMiniGame_PlayerWeaponManagers) gun->Fire();
}

void IsometricShipController::KillPlayer() {
    if (!IsAlive()) return;
    // Hiding the mesh makes IsAlive false, so a second hit returns above and the run is not ended
    // twice.
    m_ShipMesh->SetActive(false);
    if (IsoMiniGame_HUD::mSelf) IsoMiniGame_HUD::mSelf->EndRun();
}
