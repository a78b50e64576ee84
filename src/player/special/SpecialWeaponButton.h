#pragma once

#include <array>

#include "core/Ranges.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"
#include "player/special/SpecialWeaponType.h"

namespace engine {
class MeshRenderer;
}

class AtlasSprite;

/// The button of one special weapon: it charges, shows the charge as a ring, and fires on a tap. The HUD makes one for
/// each weapon, and those that the ship has bought are shown.
///
/// SpecialWeaponLayout.cpp orders and places them; SpecialWeaponRules.cpp has the figures of every weapon that skills
/// improve.
class SpecialWeaponButton : public engine::Component {
public:
    using WeaponType = SpecialWeaponType;

    /// A weapon with its place among the buttons. Pairs sort by place, those without one first.
    struct OrderIndexPair {
        int m_ArrayIndex = 0;  ///< The weapon type.
        int m_OrderIndex = -1;

        void SetOrderIndex(int index) { m_OrderIndex = index; }
        int CompareTo(const OrderIndexPair& other) const {
            return (m_OrderIndex > other.m_OrderIndex) - (m_OrderIndex < other.m_OrderIndex);
        }
        bool operator<(const OrderIndexPair& other) const { return CompareTo(other) < 0; }
    };

    static constexpr int m_MaxCharge = 100;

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

    static bool IsWeaponCompatableWithShip(WeaponType type);
    /// The share that the ship's recharge skill takes off, and the seconds that are left.
    static float ChargeOffset(WeaponType weaponType);
    static float TotalChargeDuration(WeaponType weaponType);
    static void AssignTypeToMesh(AtlasSprite& atlasSprite, WeaponType type);
    static engine::Object* LoadSpecialWeaponPrefab(WeaponType weaponType);

    /// Gives a bought weapon a place and shows its button; takes both from one that has no units. Outside a mission
    /// only the record changes.
    static void UpdateWeapon(WeaponType type);
    static void UpdateWeapons();
    /// The smallest free place, or -1.
    static int GetNextAvailableIndex();
    /// Forgets the button order of the ship flown.
    static void ReleaseOrderIndexes();
    static void AssignPositions();
    static MinMaxVector3 GetInitialBounds();
    static void ResetAll(bool bRespawning);

    static void Describe(engine::Description<SpecialWeaponButton>& type);

    void AssignType(WeaponType type);
    /// Fills the charge and ends the weapon's effect. On a respawn, missiles and flares that are under way fly on.
    void ResetWeapon(bool bRespawning);
    void FireWeapon();

    /// All empty outside a mission.
    static inline PerSpecialWeapon<engine::Handle<SpecialWeaponButton>> mSpecialWeaponButtons{};
    /// Where the first button goes in the right-hand layouts, in the world.
    static inline engine::Bounds mPlaceHolderBounds;
    /// Around the first five buttons and around the rest, in pixels; the ship is not steered from there.
    static inline std::array<engine::Bounds, 2> mSpecialWeaponButtonBounds2D{};
    static inline float mLastButtonFired = 0.f;  ///< Scene time.

    WeaponType m_WeaponType = WeaponType::LastEnum;
    int m_orderIndex = -1;  ///< The button's place from 1; less when it has none.
    int m_Charge = m_MaxCharge;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { mSpecialWeaponButtons = {}; }

    void m_Clickable3DObject_OnMouseUp();
    void UpdateCharge();
    void UpdateMaterial();

    engine::Handle<engine::MeshRenderer> m_MeshRenderer_CircularMeter;
    engine::Handle<AtlasSprite> m_AtlasSprite;
    engine::Handle<engine::MeshRenderer> m_MeshRenderer;
    double m_RechargeTimeElapsed = 0.;    ///< A double, as the super-charger counts its ticks half as much again.
    float m_TotalRechargeDuration = 0.f;  ///< Fixed when the weapon fires.
};
