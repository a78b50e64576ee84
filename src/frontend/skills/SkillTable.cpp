/*
 * Holds the upgrade limits, unit costs and prerequisites of the skills, and answers SkillTreeRow's
 * questions from them. The four number columns are read through Lookup, which picks a row by skill
 * and a value by ship. GetCurrentOffsetValue turns units into a bonus by scaling against the base
 * maximum, and GetParentSkillEnabled checks a prerequisite's units, counting those that are only
 * chosen in the panel.
 */
#include <algorithm>

#include "core/records/PlayerInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/resources/EnumNames.h"
#include "frontend/skills/SkillTreeRow.h"
#include "frontend/skills/SkillTreeTileDetails.h"

using SharedCode::PlayerInfo;
using enum SkillType;

namespace {

/// One number for both ships, or one for each.
struct ByShip {
    // Not explicit, so that a table row can give a plain number: 10 becomes 10 for both ships.
    constexpr ByShip(int both) : ByShip(both, both) {}
    // The order is Assault, then Devastator: a cost of {1, 2} is 1 point on Assault and 2 on
    // Devastator.
    constexpr ByShip(int assault, int devastator) : values{{assault, devastator}} {}

    PerShip<int> values;
};

// One table row. The skill value is there for the order check below, as rows are found by
// position.
struct SkillRule {
    SkillType skill;
    // The base maximum is the scale for bonuses, not the ceiling. Units can go on to the extended
    // maximum, and capacityMax is counted on top of that.
    ByShip baseMax, extendedMax, capacityMax, cost;
    // LastEnum stands for no prerequisite, which is what a row gets when it leaves the last column
    // out.
    SkillType prerequisite = LastEnum;
};

// Skill, base maximum, extended maximum, cap extensions, cost, prerequisite.
constexpr SkillRule kRules[] = {
    {PrimaryWeapon_Cannons, 3, 3, 2, 3},
    {PrimaryWeapon_Damage, 10, 50, 80, 1},
    {PrimaryWeapon_Homing, 10, 10, 0, 2},
    {PrimaryWeapon_Chaining, 1, 5, 0, 10},
    {SidewinderMissiles_Weapon, 4, 4, 2, 5},
    {SidewinderMissiles_Damage, 10, 50, 50, 1, SidewinderMissiles_Weapon},
    {SidewinderMissiles_Homing, 10, 10, 0, 2, SidewinderMissiles_Weapon},
    {Perks_MaxHealth, 10, 34, 0, {1, 2}},
    {Perks_Health_Regeneration_Speed, {10, 30}, {20, 40}, 0, 1},
    {Perks_Aptitude, 10, 18, 0, 1},
    {Perks_Gravity, 10, 10, 0, 1},
    {Perks_Fortune, 10, 20, 0, 1},
    {Perks_Durability, {5, 10}, {5, 10}, {5, 10}, 5},
    {ForceBurst_Weapon, 5, 7, 3, 1},
    {ForceBurst_Damage, 10, 50, 30, 1, ForceBurst_Weapon},
    {ForceBurst_Range, 10, 10, 5, 1, ForceBurst_Weapon},
    {ForceBurst_LaserDisruption, 10, 10, 0, 1, ForceBurst_Weapon},
    {ForceBurst_Charge_Regeneration_Rate, 10, 10, 0, 1, ForceBurst_Weapon},
    {FlameNova_Weapon, 5, 7, 3, 2},
    {FlameNova_Damage, 10, 50, 30, 1, FlameNova_Weapon},
    {FlameNova_OrbitSpeed, 10, 10, 10, 1, FlameNova_Weapon},
    {FlameNova_Charge_Regeneration_Rate, 10, 10, 0, 1, FlameNova_Weapon},
    {FlameNova_Homing, 10, 10, 0, 2},
    {TimeWarp_Weapon, 5, 7, 0, 3},
    {TimeWarp_Duration, 10, 10, 0, 1, TimeWarp_Weapon},
    {TimeWarp_Charge_Regeneration_Rate, 10, 10, 0, 1, TimeWarp_Weapon},
    {LaserBeam_Weapon, 5, 7, 3, 5},
    {LaserBeam_Damage, 10, 50, 25, 1, LaserBeam_Weapon},
    {LaserBeam_Duration, 10, 10, 0, 1, LaserBeam_Weapon},
    {LaserBeam_Charge_Regeneration_Rate, 10, 10, 0, 1, LaserBeam_Weapon},
    {LightningBolt_Weapon, 5, 7, 2, 10},
    {LightningBolt_Damage, 10, 25, 15, 1, LightningBolt_Weapon},
    {LightningBolt_Charge_Regeneration_Rate, 10, 10, 0, 1, LightningBolt_Weapon},
    {Consumables_SpawnFrequency, 10, 10, 0, 2},
    {Consumables_ShieldDuration, 10, 20, 0, 1},
    {Consumables_ShieldMeleeDamage, 10, 50, 50, 1},
    {Consumables_TurretDuration, 10, 20, 0, 1},
    {Consumables_TurretDamage, 10, 50, 20, 1},
    {Consumables_NukeDamage, 10, 50, 30, 1},
    {Consumables_SuperChargeDuration, 10, 20, 0, 1},
    {AbsorbtionShield_Weapon, 5, 7, 2, 4},
    {AbsorbtionShield_Duration, 15, 15, 0, 1, AbsorbtionShield_Weapon},
    {AbsorbtionShield_Charge_Regeneration_Rate, 10, 10, 0, 1, AbsorbtionShield_Weapon},
    {PlasmaMissiles_Weapon, 3, 5, 2, 12},
    {PlasmaMissiles_Damage, 10, 25, 5, 1, PlasmaMissiles_Weapon},
    {PlasmaMissiles_Chaining, 1, 5, 0, 5, PlasmaMissiles_Weapon},
    {PlasmaMissiles_Charge_Regeneration_Rate, 10, 10, 0, 1, PlasmaMissiles_Weapon},
    {Flares_Weapon, 6, 6, 0, 1},
    {Flares_Duration, 10, 10, 0, 1, Flares_Weapon},
    {Flares_Charge_Regeneration_Rate, 10, 10, 0, 1, Flares_Weapon},
    {CorkscrewMissiles_Weapon, 10, 12, 5, 3},
    {CorkscrewMissiles_Damage, 10, 50, 25, 1, CorkscrewMissiles_Weapon},
    {CorkscrewMissiles_Charge_Regeneration_Rate, 10, 10, 0, 1, CorkscrewMissiles_Weapon},
    {ForceMissiles_Weapon, 12, 14, 5, 2},
    {ForceMissiles_Damage, 10, 50, 50, 1, ForceMissiles_Weapon},
    {ForceMissiles_Range, 10, 10, 5, 1, ForceMissiles_Weapon},
    {ForceMissiles_Charge_Regeneration_Rate, 10, 10, 0, 1, ForceMissiles_Weapon},
    {LaserNova_Weapon, 4, 4, 3, 10},
    {LaserNova_Damage, 10, 50, 15, 1, LaserNova_Weapon},
    {LaserNova_Duration, 10, 10, 0, 1, LaserNova_Weapon},
    {LaserNova_OrbitSpeed, 10, 10, 20, 1, LaserNova_Weapon},
    {LaserNova_Charge_Regeneration_Rate, 10, 10, 0, 1, LaserNova_Weapon},
};
// Rows are read by the skill's index, so their order and number must match kSkillTypes. Without
// this check a misplaced row would quietly give a skill another one's limits and cost.
static_assert(std::ranges::equal(kRules, kSkillTypes, {}, &SkillRule::skill));

// The member pointer selects the column, which lets one bounds check serve all four getters.
int Lookup(ByShip SkillRule::*column, SkillType skill, ShipType ship) {
    // Must come before the indexing. A skill or ship outside the tables, such as LastEnum, reads
    // as 0 in each column.
    if (!PerSkill<int>::Covers(skill) || !PerShip<int>::Covers(ship)) return 0;
    return (kRules[engine::Index(skill)].*column).values[ship];
}

}  // namespace

int SkillTreeRow::GetSkillMaxUpgradeBase(SkillType type, ShipType shipType) {
    // Only reports the problem, and only in the development editor. Lookup then still returns 0
    // for the uncovered skill.
    if (!PerSkill<int>::Covers(type) && engine::Settings::IsDevelopmentEditor())
        engine::Log::Error("Missing implementation for type = {}", engine::EnumName(type));
    return Lookup(&SkillRule::baseMax, type, shipType);
}

int SkillTreeRow::GetSkillMaxUpgradeExtended(SkillType type, ShipType shipType) {
    return Lookup(&SkillRule::extendedMax, type, shipType);
}

int SkillTreeRow::GetSkillCapacityMaxUpgrade(SkillType type, ShipType shipType) {
    return Lookup(&SkillRule::capacityMax, type, shipType);
}

int SkillTreeRow::GetSkillUpgradeCost(SkillType type, ShipType shipType) {
    return Lookup(&SkillRule::cost, type, shipType);
}

// The total passed in is the bonus reached at the base maximum, and units count in proportion.
// With a total of 180 and a base of 10, 5 units give 90. Nothing is clamped: PrimaryWeapon_Damage
// has base 10 and extended maximum 50, so 50 units give five times the total.
float SkillTreeRow::GetCurrentOffsetValue(SkillType type, ShipType shipType, float totalSumOfAllUnits,
                                          int tempUpgrades) {
    const int base = GetSkillMaxUpgradeBase(type, shipType);
    // All rows have a base of at least 1, so 0 means that the skill or ship is not covered.
    // Returning here avoids a division by zero.
    if (base == 0) return 0.f;
    // Chosen units are added to the live ones, so a caller can preview a bonus before the
    // purchase.
    const int units = PlayerInfo::LiveUnits(type, shipType) + tempUpgrades;
    return static_cast<float>(units) * (totalSumOfAllUnits / static_cast<float>(base));
}

// Looks one level up, which is enough because the weapon skills that serve as prerequisites have
// none themselves.
bool SkillTreeRow::GetParentSkillEnabled(SkillType type, ShipType shipType) {
    const SkillType prerequisite = PerSkill<int>::Covers(type) ? kRules[engine::Index(type)].prerequisite : LastEnum;
    // One chosen unit is enough: with 0 live and 1 temporary unit in ForceBurst_Weapon,
    // ForceBurst_Damage is already open.
    return prerequisite == LastEnum ||
           PlayerInfo::LiveUnits(prerequisite, shipType) + GetTempPointsByType(prerequisite) > 0;
}

int SkillTreeRow::GetTempPointsByType(SkillType type) {
    return SkillTreeTileDetails::GetTempUpgradesForRow(type);
}
