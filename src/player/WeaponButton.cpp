/*
 * Gives the weapon types their effects and icons, and notes which finger was released on a weapon
 * button. FireWeapon is the common entry for using an item: it hands timed items to the ship with
 * the current scene time, refills health itself and sends the nuke on to the sprite layers. The
 * button part only records the finger in shared state and does not fire anything.
 */
#include "player/WeaponButton.h"

#include "core/Sounds.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"
#include "player/hud/PlayerHUD3D.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(WeaponButton);

void WeaponButton::Describe(Description<WeaponButton>& type) {
    // Initialize uses this component without a null check, so a button cannot do without it.
    type.Needs<Clickable3DObject>();
    type.Field("m_WeaponType", &WeaponButton::m_WeaponType);
    type.Field("m_Audio_OnPress", &WeaponButton::m_Audio_OnPress);
    type.Method("Initialize", &WeaponButton::Initialize);
}

void WeaponButton::FireWeapon(WeaponType weaponType) {
    PlayerShip* ship = PlayerShip::mSelf;
    // Without a ship nothing is used, and that includes the nuke; DetonateNukeExternal is the way
    // to set one off regardless.
    if (!ship) return;
    // The ship's power-up timers compare against this same clock, so a start time from another
    // clock would end them too early or too late.
    const float now = LevelManager::SceneTime();
    switch (weaponType) {
        case WeaponType::Useable_Nuke: return DetonateNuke();
        case WeaponType::Useable_SuperCharger: return ship->EnableSuperCharger(now);
        case WeaponType::Useable_InvincibilityShield: return ship->EnableShield(now, ShieldType::Invincibility);
        case WeaponType::Useable_Gunner: return ship->EnableGunner(now);
        case WeaponType::Useable_HealthPack:
            // Both have to be full for the pack to be skipped. With full health and one point of
            // armor missing, it is still used and heard.
            if (ship->m_SpriteBase->m_Health >= ship->CombinedMaxHealth() && ship->m_Armor >= ship->CombinedMaxArmor())
                return;
            ship->LoadArmorAndHealth();
            return ship->PlayAudio_HealthRefill();
        // Only the five types above can be fired; the enhancers, warheads and boosters end up here
        // and change nothing but the log.
        default: return Log::Debug("Missing implementation");
    }
}

void WeaponButton::DetonateNuke() {
    // Tested again because this can be called without going through FireWeapon. The ring belongs
    // to the ship, while the flash and the damage below do not need one.
    if (PlayerShip::mSelf) PlayerShip::mSelf->ShowNukeBlastRing();
    DetonateNukeExternal();
}

void WeaponButton::DetonateNukeExternal() {
    PlayerHUD3D::ShowNukeFlash();
    // The layers are matched by name, and only those listed are reached. A new layer for enemies
    // has to be added here for a nuke to affect it.
    for (const char* layer : {"Enemy", "EnemyWeapon", "EnemyWeaponShootable", "EnemyBoss", "Environment"})
        SpriteBase::NukeSpritesForLayer(layer);
}

Atlas_WeaponIcons::SpriteNames WeaponButton::GetSpriteNameEnumForType(WeaponType type) {
    using enum Atlas_WeaponIcons::SpriteNames;
    // The position in the array is the value of the weapon type, so the entries must stay in the
    // order of the enum. Useable_SuperCharger has the value 1 and gets the second entry,
    // WeaponIcon_Steel. Several types share an icon, so a type cannot be found back from its
    // sprite.
    constexpr std::array kIcons{
        WeaponIcon_Nuke,                    // Useable_Nuke
        WeaponIcon_Steel,                   // Useable_SuperCharger
        WeaponIcon_HealthPack,              // Useable_HealthPack
        WeaponIcon_InvincibilityShield,     // Useable_InvincibilityShield
        WeaponIcon_SpiralBlast,             // Useable_CorkscrewMissile
        WeaponIcon_GoldShield,              // Special_GoldShield
        WeaponIcon_Gunner,                  // Useable_Gunner
        WeaponIcon_Steel,                   // Useable_Decoy
        WeaponIcon_Steel,                   // Enhancer_Cannon_Scale
        WeaponIcon_Speed_Cannon,            // Enhancer_Cannon_Speed
        WeaponIcon_Homing_Cannon,           // Enhancer_Cannon_Homing
        WeaponIcon_Steel,                   // Enhancer_Cannon_Wave
        WeaponIcon_Damage_Cannon,           // Enhancer_Cannon_Damage
        WeaponIcon_Fire,                    // Enhancer_Cannon_Burst
        WeaponIcon_Speed_Missile,           // Enhancer_Missile_Speed
        WeaponIcon_Homing_Missile,          // Enhancer_Missile_Homing
        WeaponIcon_Damage_Missile,          // Enhancer_Missile_Damage
        WeaponIcon_Fire,                    // Enhancer_Missile_Burst
        WeaponIcon_Damage_LaserCannon,      // Enhancer_Laser_Damage
        WeaponIcon_Duration_LaserCannon,    // Enhancer_Laser_Duration
        WeaponIcon_Speed_LaserCannon,       // Enhancer_Laser_Spread
        WeaponIcon_Scale_WaveBlade,         // Enhancer_WaveBlade_Scale
        WeaponIcon_Speed_WaveBlade,         // Enhancer_WaveBlade_Speed
        WeaponIcon_Homing_WaveBlade,        // Enhancer_WaveBlade_Homing
        WeaponIcon_Damage_WaveBlade,        // Enhancer_WaveBlade_Damage
        WeaponIcon_Speed_PhotonCannon,      // Enhancer_PhotonCannon_Speed
        WeaponIcon_Homing_PhotonCannon,     // Enhancer_PhotonCannon_Homing
        WeaponIcon_Damage_PhotonCannon,     // Enhancer_PhotonCannon_Damage
        WeaponIcon_Speed_PlasmaMissile,     // Enhancer_PlasmaMissile_Speed
        WeaponIcon_Homing_PlasmaMissile,    // Enhancer_PlasmaMissile_Homing
        WeaponIcon_Damage_PlasmaMissile,    // Enhancer_PlasmaMissile_Damage
        WeaponIcon_HealthRegen,             // Enhancer_Regeneration
        WeaponIcon_Gravity,                 // Enhancer_Gravity
        WeaponIcon_CompoundEnhancer,        // Enhancer_Compound_Double
        WeaponIcon_CompoundEnhancer_Tri,    // Enhancer_Compound_Tri
        WeaponIcon_CompoundEnhancer_Quad,   // Enhancer_Compound_Quad
        WeaponIcon_CompoundEnhancer_Quint,  // Enhancer_Compound_Quint
        WeaponIcon_Speed_Gunner,            // Enhancer_Gunner_Speed
        WeaponIcon_Damage_Gunner,           // Enhancer_Gunner_Damage
        WeaponIcon_Tracking_Gunner,         // Enhancer_Gunner_Tracking
        WeaponIcon_Fire,                    // Warhead_Cannon_Standard
        WeaponIcon_MissileSidewinder,       // Warhead_Missile_Standard
        WeaponIcon_WaveBlade,               // Warhead_Cannon_WaveBlade
        WeaponIcon_LaserCannon,             // Warhead_Cannon_Laser
        WeaponIcon_PlasmaMissile,           // Warhead_Missile_Plasma
        WeaponIcon_PhotonCannon,            // Warhead_Cannon_Photon
        WeaponIcon_BoosterDamage,           // Booster_Damage
        WeaponIcon_BoosterResistance,       // Booster_Resistance
        WeaponIcon_BoosterShield,           // Booster_Shield
        WeaponIcon_BoosterTurret,           // Booster_Turret
        WeaponIcon_BoosterAptitude,         // Booster_Aptitude
        WeaponIcon_BoosterFortune,          // Booster_Fortune
    };
    // Catches a type that was added without an icon, but not two entries in the wrong order.
    static_assert(kIcons.size() == Index(WeaponType::LastEnum));
    // LastEnum and values beyond it fall back to the steel icon instead of reading past the array.
    return Index(type) < kIcons.size() ? kIcons[Index(type)] : WeaponIcon_Steel;
}

void WeaponButton::Initialize() {
    Owner().Get<Clickable3DObject>()->OnMouseUp.Add(this, [](Clickable3DObject&, int fingerID) {
        // Releases are ignored outside play, without multi-touch and in the development editor,
        // which leaves mFingerDown at its former value.
        if (!LevelManager::IsPlaying() || !Input::IsMultiTouch() || Settings::IsDevelopmentEditor()) return;
        // The finger that steers may drift over a button and be lifted there, which must not count
        // as a press. With finger 0 steering, releasing finger 1 stores 1 and releasing finger 0
        // stores nothing. Without a ship any finger is stored.
        if (!PlayerShip::mSelf || fingerID != PlayerShip::mSelf->m_MovementFingerIndex) mFingerDown = fingerID;
    });
    // The count label is optional, and so is the icon in UpdateMaterialForType; a button without
    // them still works.
    if (TextMesh* count = Owner().GetInChildren<TextMesh>()) count->SetText("x 0");
}

// Initialize does not set the icon, so this has to be called once m_WeaponType has its value, and
// again after a change.
void WeaponButton::UpdateMaterialForType() {
    if (AtlasSprite* icon = Owner().GetInChildren<AtlasSprite>())
        icon->ApplyMesh(Atlas_WeaponIcons::GetSpriteNameString(GetSpriteNameEnumForType(m_WeaponType)));
}

// FireWeapon is not tied to a button and does not play this clip, so a press has to ask for it
// separately.
void WeaponButton::Audio_PlayPress() const {
    SharedCode::PlayClip(m_Audio_OnPress);
}
