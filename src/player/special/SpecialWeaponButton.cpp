/*
 * Runs a special weapon's button through its cycle of charging, firing and resetting. A tap that
 * passes the checks empties the charge, fixes the recharge time from the player's skills and
 * launches the weapon on the ship; each frame then adds time until the charge is full again. A
 * reset fills the charge at once and ends what the weapon has started, with a milder form for a
 * respawn. The buttons share a table keyed by weapon type and one time of last firing, so
 * AssignType has to register a button before the static methods can reach it.
 */
#include "player/special/SpecialWeaponButton.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "player/LiveSkills.h"
#include "player/PlayerShip.h"
#include "player/guns/ForceField.h"
#include "player/special/CorkscrewMissilesEffect.h"
#include "player/special/FlameNovaEffect.h"
#include "player/special/FlaresEffect.h"
#include "player/special/ForceBlastEffect.h"
#include "player/special/ForceMissilesEffect.h"
#include "player/special/LaserBeamNovaEffect.h"
#include "player/special/MeshLaserBeam.h"
#include "player/special/MeshLightningManager.h"
#include "player/special/PlasmaMissilesEffect.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/atlas/SpriteNames.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(SpecialWeaponButton);

namespace {

// While the ship is super-charged, a second counts as 1.5 seconds of recharge, so an 8 second
// recharge takes about 5.3.
constexpr float kSuperChargedRate = 1.5f;

using enum Atlas_HUDParts::SpriteNames;
// Looked up by the index of the weapon type, so the rows must follow the order of that enum. The
// assertion below compares counts and would not notice two rows swapped.
constexpr Atlas_HUDParts::SpriteNames kIcons[] = {
    SpecialWeaponIcon_ForceBlast,        SpecialWeaponIcon_FlameNova, SpecialWeaponIcon_TimeWarp,
    SpecialWeaponIcon_AbsorbptionShield, SpecialWeaponIcon_LaserBeam, SpecialWeaponIcon_LightningBolt,
    SpecialWeaponIcon_PlasmaMissiles,    SpecialWeaponIcon_Flares,    SpecialWeaponIcon_CorkscrewMissiles,
    SpecialWeaponIcon_ForceMissiles,     SpecialWeaponIcon_LaserNova,
};
static_assert(std::size(kIcons) == kSpecialWeaponTypes.size());

// The type has to match as well as a shield being up, so that ending the absorption shield leaves
// an invincibility shield alone.
bool HasShield(const PlayerShip& ship, ShieldType type) {
    return ship.m_SpriteBase->IsPlayerShieldEnabled() && ship.m_ShieldComponent->m_ShieldType == type;
}

void Launch(SpecialWeaponType weapon, PlayerShip& ship) {
    using enum SpecialWeaponType;
    switch (weapon) {
        case ForceBlast: return ship.ShowForceBlast();
        case FlameNova: return ship.ShowNovaBlast();
        case TimeWarp: return ship.ShowTimeWarp();
        case AbsorbtionShield: return ship.EnableShield(LevelManager::SceneTime(), ShieldType::Absorbtion);
        case LaserBeam: return ship.ShowLaserBeam();
        case LightningBolt: return ship.ShowLightningBolt();
        case PlasmaMissiles: return ship.ShowPlasmaSeekersBlast();
        case Flares: return ship.ShowFlaresBlast();
        case CorkscrewMissiles: return ship.ShowCorkscrewMissiles();
        case ForceMissiles: return ship.ShowForceMissiles();
        case LaserNova: return ship.ShowLaserNovaBlast();
        case LastEnum: return;
    }
}

// Method is a type of its own, not a member of Effect, so that a base class's method such as
// MissileStream::ResetAll can be called on a derived effect. An empty handle means there is
// nothing to end.
template <class Effect, class Method>
void CallIfPresent(const Handle<Effect>& effect, Method method) {
    if (effect) (effect.Get()->*method)();
}

// A respawn leaves a flame nova and plasma missiles untouched and drops just the queued part of
// flares, corkscrew and force missiles. The other effects end the same way in both cases.
void EndEffect(SpecialWeaponType weapon, PlayerShip& ship, bool respawning) {
    using enum SpecialWeaponType;
    const auto resetStream = respawning ? &MissileStream::ResetQueuedMissiles : &MissileStream::ResetAll;
    const auto resetFlares = respawning ? &FlaresEffect::ResetQueuedFlares : &FlaresEffect::ResetAll;
    switch (weapon) {
        case ForceBlast: return CallIfPresent(ForceBlastEffect::mSelf, &ForceBlastEffect::Hide);
        case FlameNova:
            if (!respawning) CallIfPresent(FlameNovaEffect::mSelf, &FlameNovaEffect::ResetAll);
            return;
        case TimeWarp:
            // The reset leaves it charged, so a new warp can start before the last one's end is due.
            ship.CancelInvoke("EndTimeWarp");
            return ship.EndTimeWarp();
        case AbsorbtionShield:
            if (HasShield(ship, ShieldType::Absorbtion)) ship.DisableShield();
            return;
        case LaserBeam: return CallIfPresent(ship.m_PlasmaBeam, &MeshLaserBeam::Hide);
        case LightningBolt:
            // The delayed call goes first; left pending, it could still fire a bolt after the
            // lightning has been hidden.
            ship.CancelInvoke("CallFireLightningBolt");
            return CallIfPresent(MeshLightningManager::mSelf, &MeshLightningManager::Hide);
        case PlasmaMissiles:
            if (!respawning) CallIfPresent(PlasmaMissilesEffect::mSelf, &PlasmaMissilesEffect::ResetAll);
            return;
        case Flares: return CallIfPresent(FlaresEffect::mSelf, resetFlares);
        case CorkscrewMissiles: return CallIfPresent(CorkscrewMissilesEffect::mSelf, resetStream);
        case ForceMissiles: return CallIfPresent(ForceMissilesEffect::mSelf, resetStream);
        case LaserNova: return CallIfPresent(LaserBeamNovaEffect::mSelf, &LaserBeamNovaEffect::ResetAll);
        case LastEnum: return;
    }
}

}  // namespace

// The two required fields are used elsewhere without a null check, so they must be set on the
// template.
void SpecialWeaponButton::Describe(Description<SpecialWeaponButton>& type) {
    type.Needs<MeshRenderer>();
    type.Needs<Clickable3DObject>();
    type.Required("m_MeshRenderer_CircularMeter", &SpecialWeaponButton::m_MeshRenderer_CircularMeter);
    type.Required("m_AtlasSprite", &SpecialWeaponButton::m_AtlasSprite);
}

// Splits the enum at Flares: the types before it belong to the Assault ship, Flares and those
// after it to the Devastator. Without a player record, or for LastEnum, the answer is false, which
// callers also use as their guard before touching the record.
bool SpecialWeaponButton::IsWeaponCompatableWithShip(WeaponType type) {
    if (!LevelManager::mPlayerInfo || Index(type) >= kSpecialWeaponTypes.size()) return false;
    return LevelManager::mPlayerInfo->m_ShipType ==
           (type < WeaponType::Flares ? ShipType::Assault : ShipType::Devastator);
}

float SpecialWeaponButton::ChargeOffset(WeaponType weaponType) {
    const SkillType skill = GetRechargeSkillForWeaponType(weaponType);
    return skill == SkillType::LastEnum ? 0.f : SkillOffset(skill, MaxRegenOffset(skill));
}

// The rate is a hundredth of the full time, and m_MaxCharge is 100. A flame nova at 0.08 takes 8
// seconds; with a quarter taken off by its skill, 0.08 - 0.02 = 0.06 gives 6.
float SpecialWeaponButton::TotalChargeDuration(WeaponType weaponType) {
    const float rate = BaseRechargeRate(weaponType);
    return (rate - rate * ChargeOffset(weaponType)) * m_MaxCharge;
}

void SpecialWeaponButton::AssignTypeToMesh(AtlasSprite& atlasSprite, WeaponType type) {
    if (Index(type) < std::size(kIcons))
        atlasSprite.ApplyMesh(Atlas_HUDParts::GetSpriteNameString(kIcons[Index(type)]));
}

Object* SpecialWeaponButton::LoadSpecialWeaponPrefab(WeaponType weaponType) {
    // The path ends in the enum's name, so renaming a weapon type means renaming its template too.
    return LoadTemplate("SpecialWeapons/PF_SpecialWeapon_" + std::string(EnumName(weaponType)));
}

void SpecialWeaponButton::ResetAll(bool bRespawning) {
    for (SpecialWeaponButton* button : mSpecialWeaponButtons)
        if (button) button->ResetWeapon(bRespawning);
}

void SpecialWeaponButton::OnCreate() {
    m_MeshRenderer = Owner().Get<MeshRenderer>();
    Owner().Get<Clickable3DObject>()->OnMouseUp.Add(this, &SpecialWeaponButton::m_Clickable3DObject_OnMouseUp);
}

void SpecialWeaponButton::AssignType(WeaponType type) {
    m_WeaponType = type;
    mSpecialWeaponButtons[type] = this;
    AssignTypeToMesh(*m_AtlasSprite, type);
}

void SpecialWeaponButton::OnStart() {
    AssignPositions();
    ResetWeapon(false);
}

void SpecialWeaponButton::OnFrame() {
    // A full charge stops the count here until FireWeapon empties it.
    if (m_Charge >= m_MaxCharge || PauseButton::mGamePaused) return;
    const bool superCharged = PlayerShip::mSelf && PlayerShip::mSelf->IsSuperCharged();
    // The rate is chosen afresh each frame, so a super-charge that starts or ends midway affects
    // just the time that follows.
    m_RechargeTimeElapsed =
        Time::Advanced(m_RechargeTimeElapsed, Time::Delta(), superCharged ? kSuperChargedRate : 1.f);
    UpdateCharge();
}

void SpecialWeaponButton::UpdateCharge() {
    // A charge time of whole ticks is full on its last tick. Enough cap extensions take the whole charge time off.
    if (Time::Reached(m_RechargeTimeElapsed, double{m_TotalRechargeDuration})) {
        m_Charge = m_MaxCharge;
    } else {
        const double share = m_RechargeTimeElapsed / m_TotalRechargeDuration;
        // Capped at 99 so that rounding cannot make the weapon ready early; full comes from the
        // branch above alone. With 4 of 8 seconds gone the charge is 50, with 7.999 it is 99.
        m_Charge = std::min(TruncateToInt(static_cast<float>(share) * m_MaxCharge), m_MaxCharge - 1);
    }
    UpdateMaterial();
}

void SpecialWeaponButton::UpdateMaterial() {
    m_MeshRenderer_CircularMeter->OwnMaterial()->SetFloat("_FilledAmount", static_cast<float>(m_Charge) / m_MaxCharge);
}

void SpecialWeaponButton::m_Clickable3DObject_OnMouseUp() {
    const PlayerShip* ship = PlayerShip::mSelf;
    const float now = LevelManager::SceneTime();
    if (!LevelManager::IsPlaying() || PauseButton::mGamePaused) return;
    if (!ship || !ship->IsAliveOrSpawning() || ship->m_IgnoreInputUntil != 0.f) return;
    // The last firing time is shared by all the buttons, so tapping two weapons within 0.2 seconds
    // fires the first one only.
    if (m_Charge < m_MaxCharge || !Time::Passed(now, mLastButtonFired + buttonFireGap)) return;

    mLastButtonFired = now;
    // An invincibility shield is not replaced by the weaker one. The charge stays full as
    // FireWeapon is not reached, though the tap has already started the gap between firings.
    if (m_WeaponType == WeaponType::AbsorbtionShield && HasShield(*ship, ShieldType::Invincibility)) return;
    FireWeapon();
}

// Does not test the charge itself; the tap handler does that. UpdateCharge runs after the new
// duration is set, so the charge drops to 0 and OnFrame starts counting, or stays full if the
// skills leave no time to wait.
void SpecialWeaponButton::FireWeapon() {
    m_RechargeTimeElapsed = 0.f;
    m_TotalRechargeDuration = TotalChargeDuration(m_WeaponType);
    UpdateCharge();
    if (PlayerShip::mSelf) Launch(m_WeaponType, *PlayerShip::mSelf);
}

void SpecialWeaponButton::ResetWeapon(bool bRespawning) {
    m_Charge = m_MaxCharge;
    UpdateMaterial();
    // Shared, so resetting one button lifts the firing gap for the others too.
    mLastButtonFired = 0.f;
    m_RechargeTimeElapsed = 0.f;
    m_TotalRechargeDuration = 0.f;
    // There are also buttons for the other ship's weapons, and these have no effect to end on this
    // ship.
    if (PlayerShip::mSelf && IsWeaponCompatableWithShip(m_WeaponType))
        EndEffect(m_WeaponType, *PlayerShip::mSelf, bRespawning);
}
