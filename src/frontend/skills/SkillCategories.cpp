/*
 * Maps skill categories to their skills and to the ships that carry them, then adds up upgrade
 * units over those lists. The table kCategories is indexed by category, and both the tile and the
 * details panel read it through FindRule, the panel falling back to the tile's list when it has
 * none of its own. Totals flow from ship to categories to skills: live units and maximum units are
 * summed per category, then over the ship, and end as one percentage. Limits, costs and
 * prerequisites come from SkillTreeRow.
 */
#include <algorithm>
#include <initializer_list>

#include "core/records/PlayerInfo.h"
#include "engine/resources/EnumNames.h"
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/SkillTreeRow.h"
#include "frontend/skills/SkillTreeTile.h"
#include "frontend/skills/SkillTreeTileDetails.h"
#include "frontend/skills/SkillTreeTilePlacer.h"
#include "mission/LevelManager.h"

using SharedCode::PlayerInfo;
using enum SkillType;

namespace {

// One table row. Rows are found by position, so the category value is there to let the compiler
// check the order.
struct CategoryRule {
    SkillCategory category;
    std::initializer_list<SkillType> tile;
    std::initializer_list<SkillType> panel{};  ///< Only where it differs from the tile's list.
};

// Hyper Charge Duration has no row on the panel.
constexpr CategoryRule kCategories[] = {
    {SkillCategory::PrimaryWeapon,
     {PrimaryWeapon_Cannons, PrimaryWeapon_Damage, PrimaryWeapon_Homing, PrimaryWeapon_Chaining},
     {PrimaryWeapon_Cannons, PrimaryWeapon_Chaining, PrimaryWeapon_Damage, PrimaryWeapon_Homing}},
    {SkillCategory::SidewinderMissiles,
     {SidewinderMissiles_Weapon, SidewinderMissiles_Damage, SidewinderMissiles_Homing}},
    {SkillCategory::Perks,
     {Perks_Aptitude, Perks_Fortune, Perks_Gravity, Perks_Health_Regeneration_Speed, Perks_MaxHealth,
      Perks_Durability}},
    {SkillCategory::Consumables,
     {Consumables_SpawnFrequency, Consumables_NukeDamage, Consumables_ShieldMeleeDamage, Consumables_ShieldDuration,
      Consumables_TurretDamage, Consumables_TurretDuration, Consumables_SuperChargeDuration},
     {Consumables_SpawnFrequency, Consumables_NukeDamage, Consumables_ShieldMeleeDamage, Consumables_ShieldDuration,
      Consumables_TurretDamage, Consumables_TurretDuration}},
    {SkillCategory::ForceBurst,
     {ForceBurst_Weapon, ForceBurst_Damage, ForceBurst_Range, ForceBurst_Charge_Regeneration_Rate,
      ForceBurst_LaserDisruption},
     {ForceBurst_Weapon, ForceBurst_Range, ForceBurst_Damage, ForceBurst_Charge_Regeneration_Rate,
      ForceBurst_LaserDisruption}},
    {SkillCategory::FlameNova,
     {FlameNova_Weapon, FlameNova_Damage, FlameNova_Homing, FlameNova_OrbitSpeed, FlameNova_Charge_Regeneration_Rate},
     {FlameNova_Weapon, FlameNova_OrbitSpeed, FlameNova_Damage, FlameNova_Homing, FlameNova_Charge_Regeneration_Rate}},
    {SkillCategory::TimeWarp, {TimeWarp_Weapon, TimeWarp_Duration, TimeWarp_Charge_Regeneration_Rate}},
    {SkillCategory::AbsorbtionShield,
     {AbsorbtionShield_Weapon, AbsorbtionShield_Duration, AbsorbtionShield_Charge_Regeneration_Rate}},
    {SkillCategory::LaserBeam,
     {LaserBeam_Weapon, LaserBeam_Damage, LaserBeam_Duration, LaserBeam_Charge_Regeneration_Rate},
     {LaserBeam_Weapon, LaserBeam_Duration, LaserBeam_Damage, LaserBeam_Charge_Regeneration_Rate}},
    {SkillCategory::LightningBolt,
     {LightningBolt_Weapon, LightningBolt_Damage, LightningBolt_Charge_Regeneration_Rate}},
    {SkillCategory::PlasmaMissiles,
     {PlasmaMissiles_Weapon, PlasmaMissiles_Damage, PlasmaMissiles_Chaining, PlasmaMissiles_Charge_Regeneration_Rate},
     {PlasmaMissiles_Weapon, PlasmaMissiles_Chaining, PlasmaMissiles_Damage, PlasmaMissiles_Charge_Regeneration_Rate}},
    {SkillCategory::Flares, {Flares_Weapon, Flares_Duration, Flares_Charge_Regeneration_Rate}},
    {SkillCategory::CorkscrewMissiles,
     {CorkscrewMissiles_Weapon, CorkscrewMissiles_Damage, CorkscrewMissiles_Charge_Regeneration_Rate}},
    {SkillCategory::ForceMissiles,
     {ForceMissiles_Weapon, ForceMissiles_Damage, ForceMissiles_Range, ForceMissiles_Charge_Regeneration_Rate},
     {ForceMissiles_Weapon, ForceMissiles_Range, ForceMissiles_Damage, ForceMissiles_Charge_Regeneration_Rate}},
    {SkillCategory::LaserNova,
     {LaserNova_Weapon, LaserNova_Damage, LaserNova_Duration, LaserNova_OrbitSpeed, LaserNova_Charge_Regeneration_Rate},
     {LaserNova_Weapon, LaserNova_Duration, LaserNova_Damage, LaserNova_OrbitSpeed,
      LaserNova_Charge_Regeneration_Rate}},
};
// FindRule turns a category straight into an array index, so the rows must match kSkillCategories
// in order and number. A row that is moved, dropped or added on one side stops the build here
// instead of giving a category another one's skills.
static_assert(std::ranges::equal(kCategories, kSkillCategories, {}, &CategoryRule::category));

// Gives null for an index past the end of the table, so callers must test the result before they
// read a list.
const CategoryRule* FindRule(SkillCategory category) {
    return engine::Index(category) < std::size(kCategories) ? &kCategories[engine::Index(category)] : nullptr;
}

}  // namespace

// The arrays are static, so the returned span stays valid after the call. Both ships share the
// first three categories and differ in the rest: Assault has 10 in all, Devastator 8.
std::span<const SkillCategory> SkillTreeTilePlacer::GetCategoriesForShipType(ShipType shipType) {
    using enum SkillCategory;
    static constexpr SkillCategory kAssault[] = {PrimaryWeapon, Perks,         Consumables,      ForceBurst,
                                                 FlameNova,     TimeWarp,      AbsorbtionShield, LaserBeam,
                                                 LightningBolt, PlasmaMissiles};
    static constexpr SkillCategory kDevastator[] = {
        PrimaryWeapon, Perks, Consumables, Flares, ForceMissiles, CorkscrewMissiles, SidewinderMissiles, LaserNova};
    if (shipType == ShipType::Assault) return kAssault;
    if (shipType == ShipType::Devastator) return kDevastator;
    // Another ship value gets an empty span, which makes GetTotalUpgradesPercentage return 0.
    return {};
}

std::span<const SkillType> SkillTreeTile::GetTypesForCategory(SkillCategory category) {
    const CategoryRule* rule = FindRule(category);
    // The span points into the table's own lists, which live as long as the program. An unknown
    // category yields an empty span, so loops over it simply do nothing.
    return rule ? rule->tile : std::span<const SkillType>();
}

// True as soon as one skill has its prerequisite met and a unit price within the player's points.
// It looks at the overlay's selected ship and at the tile's list, so
// Consumables_SuperChargeDuration counts here although the panel has no row for it.
bool SkillTreeTile::AreAnyUpgradesAffordableForCategory(SkillCategory category) {
    const ShipType ship = SkillTreeOverlay::mSelectedShipType;
    // Without a loaded player the balance is taken as 0 points.
    const int points = LevelManager::mPlayerInfo ? LevelManager::mPlayerInfo->m_AttributePoints : 0;
    return std::ranges::any_of(GetTypesForCategory(category), [&](SkillType skill) {
        return SkillTreeRow::GetParentSkillEnabled(skill, ship) &&
               SkillTreeRow::GetSkillUpgradeCost(skill, ship) <= points;
    });
}

std::span<const SkillType> SkillTreeTileDetails::GetTypesForCategory(SkillCategory category) {
    const CategoryRule* rule = FindRule(category);
    // An empty panel list means "same as the tile". TimeWarp, for one, gets its three skills from
    // the tile's list, while ForceBurst shows Range before Damage through its own.
    return rule && rule->panel.size() > 0 ? rule->panel : SkillTreeTile::GetTypesForCategory(category);
}

// A skill's ceiling is its extended maximum plus its capacity units. For PrimaryWeapon that is 3+2
// for Cannons, 5+0 for Chaining, 50+80 for Damage and 10+0 for Homing, 150 in all.
int SkillTreeTileDetails::GetMaxUpgradesForCategory(SkillCategory category, ShipType shipType) {
    int sum = 0;
    for (const SkillType skill : GetTypesForCategory(category))
        sum += SkillTreeRow::GetSkillMaxUpgradeExtended(skill, shipType) +
               SkillTreeRow::GetSkillCapacityMaxUpgrade(skill, shipType);
    return sum;
}

// Walks the same panel list as GetMaxUpgradesForCategory, so a skill is either in both sums or in
// neither. Units that are chosen but not yet bought are left out.
int SkillTreeTileDetails::GetActiveUpgradesForCategory(SkillCategory category, ShipType shipType) {
    int sum = 0;
    for (const SkillType skill : GetTypesForCategory(category)) sum += PlayerInfo::LiveUnits(skill, shipType);
    return sum;
}

// Adds units over all categories before dividing, so a category with many units weighs more than a
// small one. Assault's ceilings come to 1094, so 547 live units give 50.
float SkillTreeTileDetails::GetTotalUpgradesPercentage(ShipType shipType) {
    int active = 0, most = 0;
    for (const SkillCategory category : SkillTreeTilePlacer::GetCategoriesForShipType(shipType)) {
        active += GetActiveUpgradesForCategory(category, shipType);
        most += GetMaxUpgradesForCategory(category, shipType);
    }
    // The zero test guards the division for a ship without categories. The cast comes first
    // because an integer division would drop the fraction.
    return most == 0 ? 0.f : static_cast<float>(active) / static_cast<float>(most) * 100.f;
}
