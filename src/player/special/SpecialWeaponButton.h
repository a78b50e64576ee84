#pragma once

#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"
#include "player/special/SpecialWeaponType.h"

/// The button of one special weapon, and the figures of every weapon that skills improve (SpecialWeaponRules.cpp).
class SpecialWeaponButton : public engine::Component {
public:
    using WeaponType = SpecialWeaponType;

    // Seconds, damage and counts. An "additional" figure is what a skill adds at its base maximum.
    static constexpr float buttonFireGap = 0.2f;
    static constexpr int maxVertical = 5;
    static constexpr int mBaseDamage_PrimaryCannons = 10;
    static constexpr int mMaxAdditionalPrimaryCannonsDamage = 100;
    static constexpr int mBaseDamage_PrimaryMissiles = 100;
    static constexpr int mMaxAdditionalSecondaryMissilesDamage = 400;
    static constexpr int mBaseCannons_PrimaryCannons = 1;
    static constexpr int mBaseMissiles_PrimaryMissiles = 0;
    static constexpr int mBaseDamage_ForceBurst = 0;
    static constexpr int mMaxAdditionalForceBurstDamage = 500;
    static constexpr float mBaseForceBurstLaserDisruptionTime = 0.5f;
    static constexpr float mMaxAdditionalForceBurstLaserDisruptionTime = 4.5f;
    static constexpr int mBaseDamage_FlameNova = 200;
    static constexpr int mMaxAdditionalFlameNovaDamage = 800;
    static constexpr int mBaseMissiles_FlameNova = 6;
    static constexpr int mMaxAdditionalFlameNovaMissiles = 4;
    static constexpr float mBaseTimeWarpDuration = 3.f;
    static constexpr float mMaxAdditionalTimeWarpDuration = 2.f;
    static constexpr float mBaseLaserBeamDuration = 1.5f;
    static constexpr float mMaxAdditionalLaserBeamDuration = 2.5f;
    static constexpr float mBaseLaserBeamWidth = 0.1f;
    static constexpr float mMaxAdditionalLaserBeamWidth = 0.5f;
    static constexpr int mBaseDamage_LaserBeam = 50;
    static constexpr int mMaxAdditionalLaserBeamDamage = 500;
    static constexpr int mBaseDamage_LightningBolt = 500;
    static constexpr int mMaxAdditionalLightningBoltDamage = 2000;
    static constexpr int mBaseDamage_PlasmaMissiles = 1000;
    static constexpr int mMaxAdditionalPlasmaMissilesDamage = 4000;
    static constexpr int mBaseMissiles_PlasmaSeekers = 1;
    static constexpr int mMaxAdditionalPlasmaSeekersMissiles = 2;
    static constexpr float mBaseAbsorbtionShieldDuration = 25.f;
    static constexpr float mMaxAdditionalAbsorbtionShieldDuration = 20.f;
    static constexpr float mBaseAbsorbtionShieldDamageResistance = 0.05f;
    static constexpr float mMaxAdditionalAbsorbtionShieldDamageResistance = 0.45f;
    static constexpr int mBaseFlares = 4;
    static constexpr int mMaxAdditionalFlares = 16;
    static constexpr float mBaseFlareDuration = 4.f;
    static constexpr float mMaxAdditionalFlareDuration = 7.f;
    static constexpr int mBaseMissilePairs_CorkscrewMissiles = 3;
    static constexpr int mBaseDamage_CorkscrewMissiles = 500;
    static constexpr int mMaxAdditionalCorkscrewMissilesDamage = 2500;
    static constexpr int mBaseMissilePairs_ForceMissiles = 10;
    static constexpr int mBaseDamage_ForceMissiles = 50;
    static constexpr int mMaxAdditionalForceMissilesDamage = 100;
    static constexpr int mBaseLaserNovaBeamPairs = 2;
    static constexpr int mMaxAdditionalLaserNovaBeamPairs = 4;
    static constexpr float mBaseLaserNovaDuration = 0.5f;
    static constexpr float mMaxAdditionalLaserNovaDuration = 1.5f;
    static constexpr float mBaseLaserNovaRotationSpeed = 3.f;
    static constexpr float mMaxAdditionalLaserNovaRotationSpeed = 1.f;
    static constexpr int mBaseDamage_LaserNova = 1000;
    static constexpr int mMaxAdditionalLaserNovaDamage = 3000;
    static constexpr float mBaseInvincibilityShieldDuration = 9.f;
    static constexpr float mMaxAdditionalInvincibilityShieldDuration = 10.f;
    static constexpr int mBaseDamage_InvincibilityShield = 250;
    static constexpr int mMaxAdditionalInvincibilityShieldDamage = 1900;
    static constexpr float mBaseTurretDuration = 15.f;
    static constexpr float mMaxAdditionalTurretDuration = 10.f;
    static constexpr int mBaseDamage_WingTurrets = 25;
    static constexpr int mMaxAdditionalTurretDamage = 975;
    static constexpr int mBaseDamage_Nuke = 1000;
    static constexpr int mMaxAdditionalNukeDamage = 4000;
    static constexpr float mBaseSuperChargerDuration = 15.f;
    static constexpr float mMaxAdditionalSuperChargerDuration = 20.f;
    static constexpr float mMaxConsumablesSpawnFrequencyIncrease = 0.35f;
    static constexpr int mMaxAdditonalWeaponLevelsForDifficultyOffset = 2;
    static constexpr int mMaxAdditionalChainingForDifficultyOffset = 4;
    static constexpr int mMaxAdditionalPerksForDifficultyOffset = 10;
    static constexpr int mMaxAdditionalPerksForDifficultyOffset_Damage_WeakWeapons = 40;
    static constexpr int mMaxAdditionalPerksForDifficultyOffset_Damage_StrongWeapons = 15;
    static constexpr int mMaxAdditionalPerksForDifficultyOffset_PlayerHealth = 24;

    /// A hundredth of the seconds that a weapon takes to recharge without skills.
    static float BaseRechargeRate(WeaponType type);
    /// The skill that unlocks a weapon, and the other way round. LastEnum for anything else.
    static SkillType GetSkillForWeaponType(WeaponType type);
    static WeaponType GetWeaponForSkillType(SkillType type);
    static SkillType GetRechargeSkillForWeaponType(WeaponType type);
    /// The share of the recharge time that a recharge skill takes off at its base maximum.
    static float MaxRegenOffset(SkillType type);

    // Each of these is for the skills of its kind only; any other is an error.
    static float GetBaseChargeRateForSkillTileType(SkillType type);
    static float GetBaseDamageForSkillTileType(SkillType type);
    static float GetMaxAdditionalDamageForSkillTileType(SkillType type);
    static float GetBaseDurationForSkillTileType(SkillType type);
    static float GetMaxAdditionalDurationForSkillTileType(SkillType type);
    /// The missiles, bolts or pairs that a ship fires at once, for an unlock skill of which each unit adds one.
    static int GetShotCountForSkillTileType(SkillType type, ShipType shipType);

    /// Forgets the button order of the ship flown.
    static void ReleaseOrderIndexes();

    static inline PerSpecialWeapon<engine::Handle<SpecialWeaponButton>> mSpecialWeaponButtons{};

    int m_orderIndex = -1;  ///< The button's place from 1; less when it has none.
};
