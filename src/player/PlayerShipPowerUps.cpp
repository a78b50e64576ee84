/*
 * Runs the ship's timed power-ups, its regeneration and the effect of what it picks up. An enable
 * method works out a duration from the skills and stores a start time on the scene clock, and the
 * matching update method compares the two with the current scene time. Shield and turrets share
 * StepTimer, which makes them blink before they end, while the super charger stops at once. Most
 * pickups go through WeaponButton::FireWeapon, which calls back into the enable methods here, so a
 * pickup and a direct use behave alike.
 */
#include "player/PlayerShip.h"

#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/EnumNames.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/SpriteBase.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "player/LiveSkills.h"
#include "player/WeaponButton.h"
#include "player/guns/ForceField.h"
#include "player/guns/PlayerShipGunner.h"
#include "player/hud/PlayerArmorMeter3D.h"
#include "player/hud/PlayerExperienceMeter3D.h"
#include "player/hud/PlayerHUD3D.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "player/special/SpecialWeaponButton.h"
#include "ui/text/ScrollingText.h"

using namespace engine;

using SharedCode::LeaderBoardStats;
using Rules = SpecialWeaponButton;
using Status = PlayerHUD3D::Status;

namespace {

// With flips a quarter of a second apart, the fade lasts about 1.75 seconds: flips at 0.25 to 1.5,
// then the end at 1.75. The count is even, so an undisturbed blink leaves the renderers in the
// state it found them in.
constexpr int kFadeOutFlips = 6;
constexpr float kFlipSeconds = 0.25f;

enum class TimerEvent { None, Flip, End };

/// One frame of a power-up that runs for its time and then blinks out.
TimerEvent StepTimer(float& startTime, float totalTimeout, int& flipsLeft, float& lastFlip) {
    const float now = LevelManager::SceneTime();
    // The blink is tested first, and it runs only while lastFlip is above 0. End leaves lastFlip
    // as it is, so the caller must clear it through its disable method, or End would come back on
    // the next call.
    if (lastFlip > 0.f && Time::Reached(now, lastFlip + kFlipSeconds)) {
        if (flipsLeft <= 0) return TimerEvent::End;
        --flipsLeft;
        lastFlip = now;
        return TimerEvent::Flip;
    }
    if (startTime > 0.f && Time::Passed(now, startTime + totalTimeout)) {
        // Zeroing the start time keeps the timeout from firing again during the blink. From here
        // on the power-up is still shown although its start time is 0.
        startTime = 0.f;
        flipsLeft = kFadeOutFlips;
        lastFlip = now;
    }
    return TimerEvent::None;
}

void ShowGain(int value, Vec3 shipPosition, float nearest, float furthest, ScrollingText::MaterialColor color) {
    ScrollingText* caption = ScrollingTextManager::GetAvailableScrollingText();
    // With no caption available the gain just goes unshown; the caller still credits it.
    if (!caption) return;
    const Vec3 origin = shipPosition + Vec3(Random().Range(nearest, furthest), 0.f, -1.f);
    caption->ShowScrolling(fmt::format("x {}", value), origin, {0.f, 0.008f}, 1.5f, color);
}

}  // namespace

float PlayerShip::HealthRegenDelay() {
    return HealthRegenDelay(SharedCode::PlayerInfo::LiveShipType());
}

float PlayerShip::TotalAbsorptionPercentage() {
    // EnableShield stores this sum, so a running shield keeps the percentage it started with.
    return SkillOffset(SkillType::AbsorbtionShield_Weapon, Rules::mMaxAdditionalAbsorbtionShieldDamageResistance) +
           Rules::mBaseAbsorbtionShieldDamageResistance;
}

void PlayerShip::EnableShield(float startTime, ShieldType type) {
    PlayAudio_ShieldEnable();
    // Clears what an earlier shield left behind, above all a blink under way, whose end would
    // switch the new shield off. It must come before the start time is set below, because it
    // zeroes that too. A second shield therefore restarts the time and does not add to it.
    DisableShield();
    if (type == ShieldType::Invincibility) {
        m_ShieldTimeout =
            SkillOffset(SkillType::Consumables_ShieldDuration, Rules::mMaxAdditionalInvincibilityShieldDuration) +
            Rules::mBaseInvincibilityShieldDuration;
        m_ShieldMeleeDamage =
            WholeSkillOffset(SkillType::Consumables_ShieldMeleeDamage, Rules::mMaxAdditionalInvincibilityShieldDamage) +
            Rules::mBaseDamage_InvincibilityShield;
        PlayerHUD3D::SetShieldCaption("I. SHIELD", {0.f, 1.f, 0.f});
    } else {
        m_AbsorbtionShieldPercentage = TotalAbsorptionPercentage();
        m_ShieldTimeout =
            SkillOffset(SkillType::AbsorbtionShield_Duration, Rules::mMaxAdditionalAbsorbtionShieldDuration) +
            Rules::mBaseAbsorbtionShieldDuration;
        PlayerHUD3D::SetShieldCaption("A. SHIELD", {1.f, 0.f, 0.f});
    }
    m_Shield->SetActive(true);
    m_ShieldComponent->Initialize(type);
    PlayerHUD3D::ShowStatus(Status::Shield, true);
    // The start time must be above 0, since 0 means that no time is running.
    m_ShieldStartTime = startTime;
    // A blink that was cut short can have left the renderers off.
    ToggleShieldRenderers(true);
}

// Makes no sound, so that EnableShield can call it to reset; UpdateShield plays the sound when the
// time is really up.
void PlayerShip::DisableShield() {
    PlayerHUD3D::ShowStatus(Status::Shield, false);
    m_ShieldStartTime = m_ShieldFadeOutStarted = 0.f;
    m_ShieldFadeOutCounter = 0;
    m_Shield->SetActive(false);
}

void PlayerShip::UpdateShield() {
    // StepTimer changes the three counters through references. The boost is applied at each call:
    // a timeout of 10 with a boost of 0.2 gives 12 seconds, and a boost that changes midway moves
    // the end.
    const TimerEvent event =
        StepTimer(m_ShieldStartTime, ShieldTotalTimeout(), m_ShieldFadeOutCounter, m_ShieldFadeOutStarted);
    if (event == TimerEvent::Flip) SwitchShieldRenderers();
    if (event != TimerEvent::End) return;
    PlayAudio_ShieldDisable();
    DisableShield();
}

void PlayerShip::ToggleShieldRenderers(bool enabled) {
    for (MeshRenderer* renderer : m_ShieldRenderers) renderer->SetEnabled(enabled);
}

void PlayerShip::SwitchShieldRenderers() {
    // The first renderer decides for the whole set, which keeps them in step even if one had a
    // different state. Without renderers there is no front to read.
    if (!m_ShieldRenderers.empty()) ToggleShieldRenderers(!m_ShieldRenderers.front()->IsEnabled());
}

void PlayerShip::EnableGunner(float startTime) {
    m_GunnerTimeout = SkillOffset(SkillType::Consumables_TurretDuration, Rules::mMaxAdditionalTurretDuration) +
                      Rules::mBaseTurretDuration;
    // Stops a blink under way, as the shield does, but without switching the turrets off first.
    // The renderers are then shown again because that blink may have hidden them.
    m_GunnerFadeOutCounter = 0;
    m_GunnerFadeOutStarted = 0.f;
    PlayerShipGunner::ShowGunnerRenderers();
    ToggleGunners(true);
    PlayAudio_TurretEnable();
    PlayerHUD3D::ShowStatus(Status::Gunner, true);
    m_GunnerStartTime = startTime;
}

void PlayerShip::DisableGunner() {
    PlayerHUD3D::ShowStatus(Status::Gunner, false);
    m_GunnerStartTime = m_GunnerFadeOutStarted = 0.f;
    m_GunnerFadeOutCounter = 0;
    ToggleGunners(false);
}

void PlayerShip::UpdateGunners() {
    const TimerEvent event =
        StepTimer(m_GunnerStartTime, GunnerTotalTimeout(), m_GunnerFadeOutCounter, m_GunnerFadeOutStarted);
    if (event == TimerEvent::Flip) PlayerShipGunner::SwitchGunnerRenderers();
    if (event != TimerEvent::End) return;
    PlayAudio_TurretDisable();
    DisableGunner();
}

void PlayerShip::ToggleGunners(bool enabled) {
    PlayerShipGunner::ToggleGunners(enabled);
}

bool PlayerShip::GunnersActive() const {
    return PlayerShipGunner::ActiveGunners() > 0;
}

void PlayerShip::EnableSuperCharger(float startTime) {
    m_SuperChargerTimeout =
        SkillOffset(SkillType::Consumables_SuperChargeDuration, Rules::mMaxAdditionalSuperChargerDuration) +
        Rules::mBaseSuperChargerDuration;
    PlayerHUD3D::ShowStatus(Status::SuperCharger, true);
    // IsSuperCharged tests this value alone, so it has to be above 0 for the charge to count.
    m_SuperChargerStartTime = startTime;
}

void PlayerShip::DisableSuperCharger() {
    PlayerHUD3D::ShowStatus(Status::SuperCharger, false);
    m_SuperChargerTimeout = m_SuperChargerStartTime = 0.f;
}

void PlayerShip::UpdateSuperChargerTimer() {
    if (IsSuperCharged() && Time::Passed(LevelManager::SceneTime(), m_SuperChargerStartTime + m_SuperChargerTimeout))
        DisableSuperCharger();
}

void PlayerShip::UpdateRegeneration() {
    // A super charge halves the wait. The cut is made at the test and not in the stored time, so
    // it works at once in the middle of a wait and ends with the charge. For the Devastator, a
    // step at 10 stores 12, and a charged ship is due at 11.
    const float due = m_NextHealthRegen - (IsSuperCharged() ? HealthRegenDelay() * 0.5f : 0.f);
    if (m_RegenerationRate <= 0 || !Time::Passed(LevelManager::SceneTime(), due)) return;
    // Armor is restored only once health is full, and one step never feeds both. The clamp cuts
    // the surplus: 98 plus 5 with a maximum of 100 gives 100.
    if (int& health = m_SpriteBase->m_Health; health < CombinedMaxHealth()) {
        health = Clamp(health + m_RegenerationRate, 0, CombinedMaxHealth());
        if (PlayerHealthMeter3D::mSelf) PlayerHealthMeter3D::mSelf->UpdateBlocks();
    } else if (m_Armor < CombinedMaxArmor()) {
        m_Armor = Clamp(m_Armor + m_RegenerationRate, 0, CombinedMaxArmor());
        if (PlayerArmorMeter3D::mSelf) PlayerArmorMeter3D::mSelf->UpdateBlocks();
    } else {
        // The next time stays in the past while both are full, so the first step after a loss
        // comes without a wait.
        return;
    }
    m_NextHealthRegen = LevelManager::SceneTime() + HealthRegenDelay();
}

bool PlayerShip::ApplyPickup(Pickup::PickupType pickupType, int value) {
    using enum Pickup::PickupType;
    using Item = WeaponButton::WeaponType;
    // A ship that is not alive can still collect while m_ColliderEnableCounter is at least 1.
    if (!LevelManager::IsPlaying() || (!m_IsAlive && m_ColliderEnableCounter < 1)) return false;
    SharedCode::PlayerInfo& player = *LevelManager::mPlayerInfo;
    ++LevelManager::mSceneInfo->m_PickupsCollected;
    LeaderBoardStats::IncrementValue(StatType::itemsCollected, 1.f);

    switch (pickupType) {
        // These five take effect at once and ignore the value. A health pack at full health and
        // armor does nothing, yet the pickup is still used up, as true is returned below.
        case Health: WeaponButton::FireWeapon(Item::Useable_HealthPack); break;
        case Nuke: WeaponButton::FireWeapon(Item::Useable_Nuke); break;
        case InvincibilityShield: WeaponButton::FireWeapon(Item::Useable_InvincibilityShield); break;
        case Turret: WeaponButton::FireWeapon(Item::Useable_Gunner); break;
        case SuperCharge: WeaponButton::FireWeapon(Item::Useable_SuperCharger); break;
        case ExtraLife: ++player.m_Lives; break;
        case ExperienceShard:
            ShowGain(value, Owner().Position(), 0.2f, 0.3f, ScrollingText::MaterialColor::Cyan);
            PlayerExperienceMeter3D::IncrementShards(value);
            PlayerHUD3D::UpdateShardsCaption();
            LeaderBoardStats::IncrementValue(StatType::shardsCollected, static_cast<float>(value));
            break;
        case MaxUpgradeShard:
            ShowGain(value, Owner().Position(), 0.35f, 0.5f, ScrollingText::MaterialColor::Green);
            player.m_CapacityPoints += value;
            if (const auto mission = static_cast<std::size_t>(MissionSpawnManager::mCurrentMission);
                mission < player.m_MaxCapCollected.size())
                player.m_MaxCapCollected[mission] = true;
            break;
        default: Log::Debug("missing Implementation for {}", EnumName(pickupType)); return false;
    }
    return true;
}
