/*
 * Defines the skills and the groups they are sold in as two enums numbered from 0 without gaps,
 * and derives from them the lists to loop over and an array type with one slot per skill. Each
 * skill's name begins with the name of its category. The two enums do not run in the same order,
 * though: the Consumables skills come after those of LightningBolt, while their category stands
 * fourth. A number from one enum therefore says nothing about the other.
 */
#pragma once

#include "core/shared/EnumArray.h"

/// The skills of the skill tree. The names, as spelt, are element names in saves.
enum class SkillType {
    PrimaryWeapon_Cannons,
    PrimaryWeapon_Damage,
    PrimaryWeapon_Homing,
    PrimaryWeapon_Chaining,
    SidewinderMissiles_Weapon,
    SidewinderMissiles_Damage,
    SidewinderMissiles_Homing,
    Perks_MaxHealth,
    Perks_Health_Regeneration_Speed,
    Perks_Aptitude,
    Perks_Gravity,
    Perks_Fortune,
    Perks_Durability,
    ForceBurst_Weapon,
    ForceBurst_Damage,
    ForceBurst_Range,
    ForceBurst_LaserDisruption,
    ForceBurst_Charge_Regeneration_Rate,
    FlameNova_Weapon,
    FlameNova_Damage,
    FlameNova_OrbitSpeed,
    FlameNova_Charge_Regeneration_Rate,
    FlameNova_Homing,
    TimeWarp_Weapon,
    TimeWarp_Duration,
    TimeWarp_Charge_Regeneration_Rate,
    LaserBeam_Weapon,
    LaserBeam_Damage,
    LaserBeam_Duration,
    LaserBeam_Charge_Regeneration_Rate,
    LightningBolt_Weapon,
    LightningBolt_Damage,
    LightningBolt_Charge_Regeneration_Rate,
    Consumables_SpawnFrequency,
    Consumables_ShieldDuration,
    Consumables_ShieldMeleeDamage,
    Consumables_TurretDuration,
    Consumables_TurretDamage,
    Consumables_NukeDamage,
    Consumables_SuperChargeDuration,
    AbsorbtionShield_Weapon,
    AbsorbtionShield_Duration,
    AbsorbtionShield_Charge_Regeneration_Rate,
    PlasmaMissiles_Weapon,
    PlasmaMissiles_Damage,
    PlasmaMissiles_Chaining,
    PlasmaMissiles_Charge_Regeneration_Rate,
    Flares_Weapon,
    Flares_Duration,
    Flares_Charge_Regeneration_Rate,
    CorkscrewMissiles_Weapon,
    CorkscrewMissiles_Damage,
    CorkscrewMissiles_Charge_Regeneration_Rate,
    ForceMissiles_Weapon,
    ForceMissiles_Damage,
    ForceMissiles_Range,
    ForceMissiles_Charge_Regeneration_Rate,
    LaserNova_Weapon,
    LaserNova_Damage,
    LaserNova_Duration,
    LaserNova_OrbitSpeed,
    LaserNova_Charge_Regeneration_Rate,
    // Not a skill but their count, 62, which sizes kSkillTypes and PerSkill. New skills go above
    // it.
    LastEnum
};

/// The tiles of the skill tree, each a group of skills.
enum class SkillCategory {
    PrimaryWeapon,
    SidewinderMissiles,
    Perks,
    Consumables,
    ForceBurst,
    FlameNova,
    TimeWarp,
    AbsorbtionShield,
    LaserBeam,
    LightningBolt,
    PlasmaMissiles,
    Flares,
    CorkscrewMissiles,
    ForceMissiles,
    LaserNova
};

inline constexpr auto kSkillTypes = kEnumValues<SkillType, static_cast<std::size_t>(SkillType::LastEnum)>;
// SkillCategory has no end marker, so the size is the last category plus one: 14 + 1 = 15. A
// category added after LaserNova must take its place here, or the list would miss it.
inline constexpr auto kSkillCategories =
    kEnumValues<SkillCategory, static_cast<std::size_t>(SkillCategory::LaserNova) + 1>;

// Has no slot for LastEnum, so that value must not be used as an index.
template <class T>
using PerSkill = EnumArray<SkillType, T, kSkillTypes.size()>;
