#pragma once

#include <optional>

#include "core/GameOptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "mission/Pickup.h"
#include "player/ShieldType.h"
#include "player/ShipType.h"

namespace engine {
class AudioClip;
class Camera;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class ForceField;
class MeshLaserBeam;
class SpriteBase;
class UniversalProjectile;
class WeaponMount;

/// The player's ship in a mission. It fires while it is steered, owns the pools of its shots, its shield and its
/// turrets, and launches the special weapons for their buttons.
///
/// PlayerShip.cpp has its life and death and the target search; the others are PlayerShipSteering.cpp,
/// PlayerShipPowerUps.cpp and special/PlayerShipSpecialWeapons.cpp.
class PlayerShip : public engine::Component {
public:
    using ShipType = ::ShipType;
    enum class ControlStyle { Touch, Swipe, Thumbstick, Accelerometer };
    using ProjectilePool = std::vector<engine::Handle<UniversalProjectile>>;

    static constexpr auto ShipTypes = kShipTypes;
    static constexpr int mColliderEnableCountdownLength = 6;
    static constexpr float mMovementSpeed = 55.f;  ///< World units a second for a speed factor of 1.

    static inline engine::Handle<PlayerShip> mSelf;
    static inline SharedCode::GameOptions::ControlType mControlType{};
    static inline float mSwipeSensitivity = 1.f;

    static void Describe(engine::Description<PlayerShip>& type);

    static std::string GetShipType_ShortName(ShipType type);
    static std::string GetShipType_LongName(ShipType type);
    /// Seconds between regeneration steps, for the ship flown or for another.
    static float HealthRegenDelay();
    static float HealthRegenDelay(ShipType type) { return type == ShipType::Devastator ? 2.f : 1.f; }
    static float TotalAbsorptionPercentage();
    /// Takes over the steering options.
    static void ApplyControlSettings();
    /// The templates of the special weapons that the chosen ship makes when it is created.
    static void ReadSpecialWeaponTemplates();

    /// Where an enemy aims: at a flare if one is on offer, else at the ship.
    static engine::Vec3 EnemyAimTarget(engine::Vec3 enemyPosition);
    /// The best target on screen, or null: the first enemy ship, else the first boss, else the nearest other thing that
    /// can be shot. A range of 0 is no limit.
    static SpriteBase* FindClosestTarget(engine::Vec3 source, int ignoreIdentity = -1, float maxRange = 0.f);
    /// 1 when the potential target's layer is to be preferred, -1 when the current one is, 0 when distance decides.
    static int CompareLayerPriority(std::string_view layerCurrentTarget, std::string_view layerPotentialTarget);

    int CombinedMaxHealth() const;
    int CombinedMaxArmor() const;
    void LoadArmorAndHealth();
    bool IsAliveOrSpawning() const { return m_IsAlive || m_ColliderCountingDown; }

    /// After the pause: the ship blinks for a moment, and cannot be hit meanwhile.
    void ResumeGame();
    void Kill();
    void DropShards();
    void ResetPosition();
    void ResetRotation() { Owner().SetRotation(m_startingRotation); }
    void ResetWeapons(bool bRespawning);
    /// False when the pickup is left where it is.
    bool ApplyPickup(Pickup::PickupType pickupType, int value);
    int DecrementGold(int /*damage*/) const { return 0; }

    static bool IsMouseInWeaponButton(engine::Vec2 mousePosition);
    /// The position after the move, which is refused on each axis that would leave the screen.
    engine::Vec3 EnforceScreenBounds(engine::Vec3 moveAmount, engine::Vec3 lastPosition) const;

    // Start times are on the scene clock.
    void EnableShield(float startTime, ShieldType type);
    void DisableShield();
    float ShieldTotalTimeout() const { return m_ShieldTimeout * (1.f + m_ShieldBoost); }
    void EnableGunner(float startTime);
    void DisableGunner();
    float GunnerTotalTimeout() const { return m_GunnerTimeout * (1.f + m_TurretBoost); }
    void ToggleGunners(bool enabled);
    bool GunnersActive() const;
    void EnableSuperCharger(float startTime);
    void DisableSuperCharger();
    bool IsSuperCharged() const { return m_SuperChargerStartTime > 0.f; }

    void ShowForceBlast();
    void ShowNovaBlast();
    void ShowPlasmaSeekersBlast();
    void ShowLightningBolt();
    void ShowCorkscrewMissiles();
    void ShowForceMissiles();
    void ShowFlaresBlast();
    void ShowLaserNovaBlast();
    void ShowLaserBeam();
    void ShowTimeWarp();
    void EndTimeWarp();
    void ShowNukeBlastRing();
    void ShowButtonPress(engine::Vec3 position);

    void PlayAudio_Cannon();
    void PlayAudio_LaserCannon();
    void PlayAudio_Gunner();
    void PlayAudio_RocketLaunch();
    void PlayAudio_ShieldEnable();
    void PlayAudio_ShieldDisable();
    void PlayAudio_TurretEnable();
    void PlayAudio_TurretDisable();
    void PlayAudio_HealthRefill();
    void PlayAudio_FlameNovaMissileLaunch();
    void PlayAudio_PlasmaSeekersMissileLaunch();

    engine::Handle<SpriteBase> m_SpriteBase;
    bool m_IsAlive = false;               ///< False while dead, and during the blink of a spawn.
    bool m_ColliderCountingDown = false;  ///< It blinks, after a spawn or the pause.
    bool m_FirstSpawn = true;
    bool m_DestroyObjectAfterKill = false;
    int m_Armor = 0;
    int m_DamageBoost = 0;  ///< Added to every hit on what is not the player's.

    // Bonuses that the level manager works out from the skills.
    float m_ShieldBoost = 0.f;
    float m_TurretBoost = 0.f;
    float m_FortuneBoost = 0.f;
    int m_RegenerationRate = 0;
    int m_GravitationalPull = 0;

    int m_MovementFingerIndex = -1;  ///< 0 for the mouse; -1 while nothing steers.
    bool m_IsPlayerFiring = false;   ///< The last fixed step steered.
    float m_IgnoreInputUntil = 0.f;  ///< Engine time; 0 while input is accepted.

    ProjectilePool m_UniversalProjectiles_Cannon;
    ProjectilePool m_UniversalProjectiles_Missile;
    ProjectilePool m_UniversalProjectiles_Gunner;
    engine::Handle<MeshLaserBeam> m_PlasmaBeam;

    // A start time is above 0 while that power-up's time runs. The shield and the turrets then blink out.
    engine::Handle<ForceField> m_ShieldComponent;
    float m_ShieldTimeout = 0.f;
    float m_ShieldStartTime = 0.f;
    int m_ShieldFadeOutCounter = 0;
    float m_ShieldFadeOutStarted = 0.f;
    int m_ShieldMeleeDamage = 0;
    float m_AbsorbtionShieldPercentage = 0.f;
    float m_GunnerTimeout = 0.f;
    float m_GunnerStartTime = 0.f;
    int m_GunnerFadeOutCounter = 0;
    float m_GunnerFadeOutStarted = 0.f;
    float m_SuperChargerTimeout = 0.f;
    float m_SuperChargerStartTime = 0.f;

private:
    using Clip = engine::Ref<engine::AudioClip>;

    struct Pointer {
        engine::Vec2 position;
        bool continues;  ///< It steered in the last step too.
    };
    /// What one step of steering asks for.
    struct Steering {
        engine::Vec2 pull;    ///< Only the signs count.
        engine::Vec2 share;   ///< Of the full speed on each axis.
        engine::Vec3 target;  ///< The screen point that is to come under the pointer.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDestroy() override { EndTimeWarp(); }

    void CreateSpecialWeapons();
    void CallFireLightningBolt();
    void HidePlasmaBeam();

    void StartPlayerSpawn();
    void StartBlinking();
    void CountdownColliderEnable();
    void UpdateSpawnMovement();

    std::optional<Pointer> FindSteeringPointer();
    Steering ReadSteering(Pointer pointer);
    void Steer(Pointer pointer);
    void Tilt(float climb);

    void UpdateShield();
    void UpdateGunners();
    void UpdateRegeneration();
    void UpdateSuperChargerTimer();
    void ToggleShieldRenderers(bool enabled);
    void SwitchShieldRenderers();

    std::vector<engine::Handle<WeaponMount>> m_WeaponMounts;
    engine::Handle<UniversalProjectile> m_ProjectilePrefab;
    engine::Handle<UniversalProjectile> m_MissileProjectilePrefab;
    engine::Handle<UniversalProjectile> m_GunnerProjectilePrefab;
    int m_TotalProjectiles = 0;
    int m_TotalMissiles = 0;
    int m_TotalGunnerProjectiles = 0;
    engine::Handle<engine::Object> m_Shield;
    engine::Handle<engine::ParticleSystem> m_WeaponButtonPressPrefab;
    engine::Handle<engine::ParticleSystem> m_NukePrefab;
    Clip m_NukeBlastClip, m_CannonFire, m_LaserCannonFire, m_RocketLaunch, m_GunnerFire, m_ShieldEnable,
        m_ShieldDisable, m_TurretEnable, m_TurretDisable, m_HealthRefill, m_FlameNovaMissileLaunch,
        m_PlasmaSeekerMissileLaunch;

    engine::Vec3 m_SpawnVelocity{0.1f, 0.f, 0.f};
    float m_MoveSpeed = 0.4f;
    float maxXTiltRotation = 0.25f;  ///< How far the x of the rotation's quaternion may leave its rest.
    float m_TiltSpeedX = 0.04f;
    engine::Vec2 m_TouchOffset{-250.f, 0.f};  ///< From the ship to the finger with FixedOffset, in pixels.

    engine::Handle<engine::Camera> m_mainCamera;
    engine::Handle<engine::ParticleSystem> m_WeaponButtonPress;
    engine::Handle<engine::ParticleSystem> m_NukeBlastRing;
    std::vector<engine::Handle<engine::MeshRenderer>> m_ShieldRenderers;
    engine::Quat m_startingRotation;
    engine::Vec3 m_StartPosition;
    int m_ColliderEnableCounter = mColliderEnableCountdownLength;
    bool m_UpdateSpawnMovement = false;
    float m_NextHealthRegen = 0.f;

    engine::Vec2 m_InitialTouchOffset;
    engine::Vec2 m_LastMouseAndTouchPosition;
    bool m_LastMouseButtonState = false;  ///< The last step steered.
    int m_LastTouchCount = 0;
};
