/*
 * Holds the figures behind weapons and skills as tables, and answers lookups between weapon types,
 * their skills and their numbers. Weapon rules are found by position in one direction and by
 * searching a column in the other, while damage, duration and shot figures are searched by skill.
 * A lookup that fails gives a neutral value, so callers get a usable number even after an error is
 * logged. The tables are constant, so the lookups need no set-up.
 */
#include <algorithm>
#include <span>

#include "core/records/PlayerInfo.h"
#include "engine/platform/Log.h"
#include "engine/resources/EnumNames.h"
#include "player/special/SpecialWeaponButton.h"

using namespace engine;
using enum SkillType;
using W = SpecialWeaponButton;

namespace {

// What ties a weapon to the skill that unlocks it, the skill that shortens its recharge, and its
// recharge time in hundredths.
struct WeaponRule {
    SkillType unlock;
    SkillType recharge;
    float rechargeRate;
};

// A row's position is its weapon type: RuleOf goes from type to row, FindWeapon from row to type.
// Keep the rows in enum order, as the assertion checks just their number. The absorption shield's
// 0.75 stands for 75 seconds.
constexpr WeaponRule kWeapons[] = {
    {ForceBurst_Weapon, ForceBurst_Charge_Regeneration_Rate, 0.05f},
    {FlameNova_Weapon, FlameNova_Charge_Regeneration_Rate, 0.08f},
    {TimeWarp_Weapon, TimeWarp_Charge_Regeneration_Rate, 0.15f},
    {AbsorbtionShield_Weapon, AbsorbtionShield_Charge_Regeneration_Rate, 0.75f},
    {LaserBeam_Weapon, LaserBeam_Charge_Regeneration_Rate, 0.1f},
    {LightningBolt_Weapon, LightningBolt_Charge_Regeneration_Rate, 0.12f},
    {PlasmaMissiles_Weapon, PlasmaMissiles_Charge_Regeneration_Rate, 0.1f},
    {Flares_Weapon, Flares_Charge_Regeneration_Rate, 0.05f},
    {CorkscrewMissiles_Weapon, CorkscrewMissiles_Charge_Regeneration_Rate, 0.1f},
    {ForceMissiles_Weapon, ForceMissiles_Charge_Regeneration_Rate, 0.07f},
    {LaserNova_Weapon, LaserNova_Charge_Regeneration_Rate, 0.15f},
};
static_assert(std::size(kWeapons) == kSpecialWeaponTypes.size());

// The zero defaults serve the shot counts, which have no additional part, and the result of a
// failed search. Integer constants may stand in the braces because a float holds their values
// exactly; an int known only at run time would not compile there.
struct Figure {
    SkillType skill;
    float base = 0.f;
    float additional = 0.f;
};

// Searched by skill, so the order of rows is free; with a skill listed twice, the first row would
// win.
constexpr Figure kDamage[] = {
    {PrimaryWeapon_Damage, W::mBaseDamage_PrimaryCannons, W::mMaxAdditionalPrimaryCannonsDamage},
    {SidewinderMissiles_Damage, W::mBaseDamage_PrimaryMissiles, W::mMaxAdditionalSecondaryMissilesDamage},
    {ForceBurst_Damage, W::mBaseDamage_ForceBurst, W::mMaxAdditionalForceBurstDamage},
    {FlameNova_Damage, W::mBaseDamage_FlameNova, W::mMaxAdditionalFlameNovaDamage},
    {LaserBeam_Damage, W::mBaseDamage_LaserBeam, W::mMaxAdditionalLaserBeamDamage},
    {LightningBolt_Damage, W::mBaseDamage_LightningBolt, W::mMaxAdditionalLightningBoltDamage},
    {Consumables_ShieldMeleeDamage, W::mBaseDamage_InvincibilityShield, W::mMaxAdditionalInvincibilityShieldDamage},
    {Consumables_TurretDamage, W::mBaseDamage_WingTurrets, W::mMaxAdditionalTurretDamage},
    {Consumables_NukeDamage, W::mBaseDamage_Nuke, W::mMaxAdditionalNukeDamage},
    {PlasmaMissiles_Damage, W::mBaseDamage_PlasmaMissiles, W::mMaxAdditionalPlasmaMissilesDamage},
    {CorkscrewMissiles_Damage, W::mBaseDamage_CorkscrewMissiles, W::mMaxAdditionalCorkscrewMissilesDamage},
    {ForceMissiles_Damage, W::mBaseDamage_ForceMissiles, W::mMaxAdditionalForceMissilesDamage},
    {LaserNova_Damage, W::mBaseDamage_LaserNova, W::mMaxAdditionalLaserNovaDamage},
};

// In seconds. Base and addition together are the length at the skill's base maximum, such as 3 + 2
// = 5 for the time warp. Being apart from the damage table, a search with a damage skill is
// reported and not answered with the wrong kind of number.
constexpr Figure kDurations[] = {
    {TimeWarp_Duration, W::mBaseTimeWarpDuration, W::mMaxAdditionalTimeWarpDuration},
    {LaserBeam_Duration, W::mBaseLaserBeamDuration, W::mMaxAdditionalLaserBeamDuration},
    {Consumables_ShieldDuration, W::mBaseInvincibilityShieldDuration, W::mMaxAdditionalInvincibilityShieldDuration},
    {Consumables_TurretDuration, W::mBaseTurretDuration, W::mMaxAdditionalTurretDuration},
    {Consumables_SuperChargeDuration, W::mBaseSuperChargerDuration, W::mMaxAdditionalSuperChargerDuration},
    {AbsorbtionShield_Duration, W::mBaseAbsorbtionShieldDuration, W::mMaxAdditionalAbsorbtionShieldDuration},
    {Flares_Duration, W::mBaseFlareDuration, W::mMaxAdditionalFlareDuration},
    {LaserNova_Duration, W::mBaseLaserNovaDuration, W::mMaxAdditionalLaserNovaDuration},
};

// The count without any unit. Two of the named figures include the first unit.
constexpr Figure kShotCounts[] = {
    {FlameNova_Weapon, W::mBaseMissiles_FlameNova - 1},
    {LightningBolt_Weapon, 1},
    {PlasmaMissiles_Weapon, W::mBaseMissiles_PlasmaSeekers - 1},
    {CorkscrewMissiles_Weapon, W::mBaseMissilePairs_CorkscrewMissiles},
    {ForceMissiles_Weapon, W::mBaseMissilePairs_ForceMissiles},
    {LaserNova_Weapon, W::mBaseLaserNovaBeamPairs},
};

// Logs and returns, so the caller carries on with its fallback.
void ReportMissing(SkillType skill) {
    Log::Error("undefined type '{}'", EnumName(skill));
}

Figure FindFigure(std::span<const Figure> table, SkillType skill) {
    const auto found = std::ranges::find(table, skill, &Figure::skill);
    if (found != table.end()) return *found;
    ReportMissing(skill);
    return {skill};
}

// LastEnum, or anything past the table, gets a rule without skills and a rate of 0.1, which makes
// a recharge of 10 seconds.
WeaponRule RuleOf(SpecialWeaponType weapon) {
    return Index(weapon) < std::size(kWeapons) ? kWeapons[Index(weapon)] : WeaponRule{LastEnum, LastEnum, 0.1f};
}

// The column is the member to search, so one function serves both unlock and recharge skills.
// TimeWarp_Weapon is in row 2 and gives type 2. A miss gives the table's size, which callers read
// as LastEnum.
SpecialWeaponType FindWeapon(SkillType WeaponRule::*column, SkillType skill) {
    return static_cast<SpecialWeaponType>(std::ranges::find(kWeapons, skill, column) - kWeapons);
}

}  // namespace

float SpecialWeaponButton::BaseRechargeRate(WeaponType type) {
    return RuleOf(type).rechargeRate;
}

SkillType SpecialWeaponButton::GetSkillForWeaponType(WeaponType type) {
    return RuleOf(type).unlock;
}

// A skill that unlocks no weapon is an ordinary question here, so a miss is not logged.
SpecialWeaponType SpecialWeaponButton::GetWeaponForSkillType(SkillType type) {
    return FindWeapon(&WeaponRule::unlock, type);
}

SkillType SpecialWeaponButton::GetRechargeSkillForWeaponType(WeaponType type) {
    return RuleOf(type).recharge;
}

// At the base maximum the absorption shield's 75 seconds fall by a quarter to 56.25, and the force
// burst's 5 by half to 2.5. Any other skill also gets the half.
float SpecialWeaponButton::MaxRegenOffset(SkillType type) {
    return type == AbsorbtionShield_Charge_Regeneration_Rate ? 0.25f : 0.5f;
}

float SpecialWeaponButton::GetBaseChargeRateForSkillTileType(SkillType type) {
    const WeaponType weapon = FindWeapon(&WeaponRule::recharge, type);
    // After the report, the rate of 0.1 from RuleOf's fallback is returned.
    if (weapon == WeaponType::LastEnum) ReportMissing(type);
    return BaseRechargeRate(weapon);
}

float SpecialWeaponButton::GetBaseDamageForSkillTileType(SkillType type) {
    return FindFigure(kDamage, type).base;
}

float SpecialWeaponButton::GetMaxAdditionalDamageForSkillTileType(SkillType type) {
    return FindFigure(kDamage, type).additional;
}

float SpecialWeaponButton::GetBaseDurationForSkillTileType(SkillType type) {
    return FindFigure(kDurations, type).base;
}

float SpecialWeaponButton::GetMaxAdditionalDurationForSkillTileType(SkillType type) {
    return FindFigure(kDurations, type).additional;
}

// The unlocking unit counts as a shot: a flame nova has 6 - 1 = 5 here, so one unit fires 6 and
// five units fire 10. Corkscrew missiles start from 3 pairs, so one unit fires 4. The cast loses
// nothing, as the figures are whole numbers.
int SpecialWeaponButton::GetShotCountForSkillTileType(SkillType type, ShipType shipType) {
    return static_cast<int>(FindFigure(kShotCounts, type).base) + SharedCode::PlayerInfo::LiveUnits(type, shipType);
}
