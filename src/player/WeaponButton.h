/*
 * Ties each kind of item to what it does and how it looks. The actions are static and FireWeapon
 * takes the kind as an argument, so an item's effect needs no button on the screen. An instance
 * holds just its own kind and the clip for its press. SetType stores the kind and does nothing
 * else; UpdateMaterialForType is a separate call, to be made after it when the picture has to
 * follow.
 */
#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "ui/atlas/SpriteNames.h"

namespace engine {
class AudioClip;
}

/// The player's usable items: what each does when a pickup gives it. As a component it shows an item's icon and count,
/// and fires nothing.
class WeaponButton : public engine::Component {
public:
    // Values count up from 0 in the order written, so an entry put in the middle shifts the number
    // of each one after it.
    enum class WeaponType {
        Useable_Nuke,
        Useable_SuperCharger,
        Useable_HealthPack,
        Useable_InvincibilityShield,
        Useable_CorkscrewMissile,
        Special_GoldShield,
        Useable_Gunner,
        Useable_Decoy,
        Enhancer_Cannon_Scale,
        Enhancer_Cannon_Speed,
        Enhancer_Cannon_Homing,
        Enhancer_Cannon_Wave,
        Enhancer_Cannon_Damage,
        Enhancer_Cannon_Burst,
        Enhancer_Missile_Speed,
        Enhancer_Missile_Homing,
        Enhancer_Missile_Damage,
        Enhancer_Missile_Burst,
        Enhancer_Laser_Damage,
        Enhancer_Laser_Duration,
        Enhancer_Laser_Spread,
        Enhancer_WaveBlade_Scale,
        Enhancer_WaveBlade_Speed,
        Enhancer_WaveBlade_Homing,
        Enhancer_WaveBlade_Damage,
        Enhancer_PhotonCannon_Speed,
        Enhancer_PhotonCannon_Homing,
        Enhancer_PhotonCannon_Damage,
        Enhancer_PlasmaMissile_Speed,
        Enhancer_PlasmaMissile_Homing,
        Enhancer_PlasmaMissile_Damage,
        Enhancer_Regeneration,
        Enhancer_Gravity,
        Enhancer_Compound_Double,
        Enhancer_Compound_Tri,
        Enhancer_Compound_Quad,
        Enhancer_Compound_Quint,
        Enhancer_Gunner_Speed,
        Enhancer_Gunner_Damage,
        Enhancer_Gunner_Tracking,
        Warhead_Cannon_Standard,
        Warhead_Missile_Standard,
        Warhead_Cannon_WaveBlade,
        Warhead_Cannon_Laser,
        Warhead_Missile_Plasma,
        Warhead_Cannon_Photon,
        Booster_Damage,
        Booster_Resistance,
        Booster_Shield,
        Booster_Turret,
        Booster_Aptitude,
        Booster_Fortune,
        // Not an item: it stands one past the last kind, so its value equals the number of kinds
        // above it.
        LastEnum
    };

    // What one unit of a skill adds to the ship.
    static constexpr int mHealthRegenPerDelay = 1;
    static constexpr int mGravitationalPull = 1;
    // A share, not a percentage: ten items add 10 * 0.01 = 0.1, a tenth.
    static constexpr float mShieldBoostPerItem = 0.01f;
    static constexpr float mTurretBoostPerItem = 0.01f;
    static constexpr float mFortuneBoostPerItem = 0.01f;

    // Static, so all buttons share one value; -1 stands until a finger is recorded.
    static inline int mFingerDown = -1;  ///< The finger that last tapped an item button.

    static void Describe(engine::Description<WeaponButton>& type);

    static void FireWeapon(WeaponType weaponType);
    static void DetonateNuke();
    /// The nuke's flash and damage, without its ring and sound.
    static void DetonateNukeExternal();
    static Atlas_WeaponIcons::SpriteNames GetSpriteNameEnumForType(WeaponType type);

    void Initialize();
    void SetType(WeaponType type) { m_WeaponType = type; }
    void UpdateMaterialForType();
    void Audio_PlayPress() const;

private:
    WeaponType m_WeaponType = WeaponType::Useable_Nuke;
    engine::Ref<engine::AudioClip> m_Audio_OnPress;
};
