#pragma once

#include "engine/render/Camera.h"

class IsoMiniGame_ProjectileManager;

/// The ship of the bonus game. It stays where it is; rolling it turns it, and swings the view of the space around it.
class IsometricShipController : public engine::Component {
public:
    static constexpr float mMaxRateOfFire = 0.5f;  ///< Seconds between volleys.
    static inline engine::Handle<IsometricShipController> mSelf;

    static void Describe(engine::Description<IsometricShipController>& type);

    bool IsAlive() const { return m_ShipMesh->IsActive(); }
    void FireWeapons();
    /// Ends the run and uploads its streak, once.
    void KillPlayer();
    void Spawn() { m_ShipMesh->SetActive(true); }
    /// One step toward full tilt on the side of the argument's sign, or for 0 toward level.
    void TiltWings(float degreesRemaining);
    void TiltNose(float degreesRemaining);
    void SetCameraForTag(const std::string& camerTag);

    /// Each steers for one fixed step.
    bool m_TurnLeftNextFrame = false;
    bool m_TurnRightNextFrame = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

    std::vector<engine::Handle<IsoMiniGame_ProjectileManager>> m_IsoMiniGame_PlayerWeaponManagers;
    engine::Handle<engine::Object> m_ShipMesh;
    engine::Handle<engine::Object> m_SpaceScene;
    std::string m_CameraTag;
    float m_MaxDegrees = 45.f;
    float m_TiltSpeed = 65.f;  ///< Degrees a second.
    float m_NoseMaxDegrees = 65.f;
    float m_NoseTiltSpeed = 35.f;

    engine::Handle<engine::Camera> m_Camera;
    engine::Handle<engine::Camera> m_SpaceScene_Camera;
    engine::Vec3 m_ShipOffset;
    engine::Quat m_ShipRotationOffset;
    float m_TiltValue = 0.f;
    float m_NoseTiltValue = 0.f;
    float m_LastShotfired = 0.f;
};
