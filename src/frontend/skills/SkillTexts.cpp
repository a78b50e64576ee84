/*
 * Produces the words and numbers that describe a skill: its caption, its explanation, the figures
 * in the info dialog and the current value on a panel row. TextOf finds the fixed texts and a
 * kind, and the kind decides whether a skill gets the common damage, recharge or duration layout
 * or wording of its own. The numbers come from Figures, which combines live and chosen units with
 * the constants of the weapon classes and the base maximum from SkillTreeRow. The dialog counts
 * live units alone, while a row adds its unconfirmed units so that the player sees their effect
 * before buying.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/records/PlayerInfo.h"
#include "core/shared/Formats.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/resources/EnumNames.h"
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/SkillTreeRow.h"
#include "player/PlayerShip.h"
#include "player/WeaponButton.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "player/special/ForceBlastEffect.h"
#include "player/special/ForceMissilesEffect.h"
#include "player/special/SpecialWeaponButton.h"
#include "ui/meters/AttributeLine.h"

using namespace SharedCode;
using enum SkillType;
using Weapons = SpecialWeaponButton;

namespace {

/// Skills of one kind show their figures in the same way.
enum Kind { Damage, Recharge, Duration, Other };

// One row of the text table. The views point at string literals, so they stay valid for the whole
// run.
struct SkillText {
    SkillType skill;
    // Selects the layout in both GetSkillDetailValues and GetSkillDetailCurrentValue. A skill
    // marked Other needs its own case in OwnCaption to show a current value.
    Kind kind;
    std::string_view caption;
    // Perks_MaxHealth and Perks_Aptitude hold a {} that GetSkillDetails fills in. The other texts
    // are passed on as they are, so a {} added to one of them would appear on screen.
    std::string_view details;
    std::string_view note{};  ///< What a further unit does, for a skill that has no figures.
};

constexpr std::string_view kMoreDamage = "Increases the total damage dealt by the weapon.";
constexpr std::string_view kFasterRecharge = "Increases the rate at which the weapon recharges.";

constexpr SkillText kTexts[] = {
    {PrimaryWeapon_Cannons, Other, "Cannon Mounts", "Adds an additional gun to the player ships' primary cannons."},
    {PrimaryWeapon_Damage, Damage, "Damage", kMoreDamage},
    {PrimaryWeapon_Homing, Other, "Homing", "Upgrades primary cannon bullets to seek the nearest important target."},
    {PrimaryWeapon_Chaining, Other, "Chaining",
     "Upgrades primary cannon bullets to redirect at the nearest important target upon\nimpact with the initial "
     "target.",
     "Each additional unit adds an other redirect before the bullet explodes."},
    {SidewinderMissiles_Weapon, Other, "Missile Mounts",
     "Adds an additional missle launcher to the ships' sidewinder missiles"},
    {SidewinderMissiles_Damage, Damage, "Damage", kMoreDamage},
    {SidewinderMissiles_Homing, Other, "Homing", "Upgrades sidewinder missiles to seek the nearest important target."},
    {Perks_MaxHealth, Other, "Max Health",
     "Increases the maximum integrity of the hull of the players' ship by {} HP per unit."},
    {Perks_Health_Regeneration_Speed, Other, "Health Regeneration",
     "The player ships' hull integrity will regenerate over time."},
    {Perks_Aptitude, Other, "Aptitude",
     "Decreases the total number of shards required for the current and future goals by {}% per unit."},
    {Perks_Gravity, Other, "Gravity", "Pickups are pulled to the players' ship.",
     "Each unit increases the gravitational strength and range."},
    {Perks_Fortune, Other, "Fortune",
     "Increases the chance for a destroyed object to drop a pickup and increases the max number of pickups spawned."},
    {Perks_Durability, Other, "Hull Durability", "Increases the total HP per block by 1 HP point per unit."},
    {ForceBurst_Weapon, Other, "Weapon Level",
     "Fires a powerful energy field repeling enemies, weapons, and other objects away from your ship.",
     "Each additional unit increases the repeling power."},
    {ForceBurst_Damage, Damage, "Damage", kMoreDamage},
    {ForceBurst_Range, Other, "Range", "Increases the range at which the Force Nova repels objects."},
    {ForceBurst_LaserDisruption, Other, "Laser Disruption",
     "Increases the duration that enemy lasers beams are disabled when deflected by the force shield."},
    {ForceBurst_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {FlameNova_Weapon, Other, "Weapon Level", "Fires a 360 degree burst of fiery missiles.",
     "Each additional unit increases the number of missiles fired by 1."},
    {FlameNova_Damage, Damage, "Damage", kMoreDamage},
    {FlameNova_OrbitSpeed, Other, "Orbit Speed",
     "Increases the orbit speed of the missiles which in turn increases the chance it will hit a target."},
    {FlameNova_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {FlameNova_Homing, Other, "Homing", "Upgrades flame nove missiles to seek nearest important target"},
    {TimeWarp_Weapon, Other, "Weapon Level",
     "Bends spacetime for a brief moment causing everything around your ship to slow, including time itself.",
     "Each additional unit increases the slowing of time."},
    {TimeWarp_Duration, Duration, "Warp Duration", "Increases how long time is slowed."},
    {TimeWarp_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {LaserBeam_Weapon, Other, "Weapon Level",
     "Fires a super-heated beam of plasma incinerating anything in its path, including enemy weapons.",
     "Each additional unit increases plasma beam width."},
    {LaserBeam_Damage, Damage, "Damage", kMoreDamage},
    {LaserBeam_Duration, Duration, "Beam Duration", "Increases how long the beam is fired."},
    {LaserBeam_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {LightningBolt_Weapon, Other, "Weapon Level", "Fires powerful bolts of static electricity at the nearest threat.",
     "First level fires 2 bolts then one additional bolt per weapon level."},
    {LightningBolt_Damage, Damage, "Damage", kMoreDamage},
    {LightningBolt_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {Consumables_SpawnFrequency, Other, "Consumable Spawn Frequency",
     "Increases how often Consumable pickups are spawned."},
    {Consumables_ShieldDuration, Duration, "Invincibility Shield Duration",
     "Increases the duration that Invincibility Shield lasts."},
    {Consumables_ShieldMeleeDamage, Damage, "Invincibility Shield Damage",
     "Increases the damage dealt when ramming enemies with the Invincibility Shield active."},
    {Consumables_TurretDuration, Duration, "Wing Turret Duration", "Increases the duration that Wing Turrets last."},
    {Consumables_TurretDamage, Damage, "Wing Turret Damage", "Increases the damage dealt by the Wing Turrets."},
    {Consumables_NukeDamage, Damage, "Nuke Damage", "Increases the damage inflicted when using Nukes."},
    {Consumables_SuperChargeDuration, Duration, "Hyper Charge Duration",
     "Increases the duration that Hyper Charge lasts."},
    {AbsorbtionShield_Weapon, Other, "Absorption Level",
     "Surrounds the ship with a protective shield that absorbs a percentage of all damage."},
    {AbsorbtionShield_Duration, Duration, "Shield Duration",
     "Increases the total amount of time the shield will last."},
    {AbsorbtionShield_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {PlasmaMissiles_Weapon, Other, "Weapon Level", "Fires pairs of powerful homing missiles.",
     "Each additional unit fires another pair of missiles."},
    {PlasmaMissiles_Damage, Damage, "Damage", kMoreDamage},
    {PlasmaMissiles_Chaining, Other, "Chaining", "Upgrades plasma missiles to seek additional targets after impact.",
     "Each additional unit adds an additional target seek before the missile explodes."},
    {PlasmaMissiles_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {Flares_Weapon, Other, "Weapon Level", "Releases a burst of flares attracting enemy guidance systems."},
    {Flares_Duration, Duration, "Flare Duration", "Increases how long each flare lasts before burning out."},
    {Flares_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {CorkscrewMissiles_Weapon, Other, "Weapon Level", "Fires a swarm of powerful incendiary missiles.",
     "Each additional unit fires one additional pair of missiles."},
    {CorkscrewMissiles_Damage, Damage, "Damage", kMoreDamage},
    {CorkscrewMissiles_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {ForceMissiles_Weapon, Other, "Weapon Level",
     "Fires a swarm of powerful force missiles pushing enemies, weapons and other objects away from the player and "
     "into each other.",
     "Each additional unit fires one additional missile."},
    {ForceMissiles_Damage, Damage, "Damage", kMoreDamage},
    {ForceMissiles_Range, Other, "Range", "Increases the range at which the Force Missiles repels objects."},
    {ForceMissiles_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
    {LaserNova_Weapon, Other, "Weapon Level", "Fires a super powerful Nova of orbiting laser beams.",
     "Each additional unit fires two additional beams."},
    {LaserNova_Damage, Damage, "Damage", kMoreDamage},
    {LaserNova_Duration, Duration, "Beam Duration", "Increases how long the beams are fired."},
    {LaserNova_OrbitSpeed, Other, "Orbit Speed",
     "Increases the speed at which the lasers orbit around the ship which increases the change to hit a target."},
    {LaserNova_Charge_Regeneration_Rate, Recharge, "Recharge Rate", kFasterRecharge},
};
// TextOf indexes by skill, so a row out of order would put one skill's words on another. The build
// stops here if order or number differ from kSkillTypes.
static_assert(std::ranges::equal(kTexts, kSkillTypes, {}, &SkillText::skill));

// Returns a reference in all cases, so callers need no null test.
const SkillText& TextOf(SkillType skill) {
    // Static because a reference to it leaves the function. Its kind is Other, which keeps an
    // unknown skill away from the layouts that divide by the base maximum.
    static constexpr SkillText kUndefined{LastEnum, Other, "Undefined", "Undefined"};
    return PerSkill<int>::Covers(skill) ? kTexts[engine::Index(skill)] : kUndefined;
}

/// What a skill gives one ship, with the units that are bought and some that are only chosen.
struct Figures {
    SkillType skill;
    ShipType ship;
    // Stays 0 for the dialog. A panel row passes its m_TempUpgrades, and the sums below then
    // include them.
    int chosen = 0;

    int Units() const { return PlayerInfo::LiveUnits(skill, ship) + chosen; }
    int BaseMax() const { return SkillTreeRow::GetSkillMaxUpgradeBase(skill, ship); }
    // Spreads a full bonus over the base maximum: 20 over 10 units is 2 for each. The skill and
    // ship must be covered by the skill table, since BaseMax() is 0 otherwise.
    float PerUnit(float fullBonus) const { return fullBonus / static_cast<float>(BaseMax()); }
    // Equals PerUnit() times Units(), but yields 0 instead of dividing when the base maximum is 0.
    // Past the base maximum it grows beyond fullBonus.
    float Bonus(float fullBonus) const { return SkillTreeRow::GetCurrentOffsetValue(skill, ship, fullBonus, chosen); }
    // Each chosen unit adds one shot to the count reported for the ship. Captions that show two
    // projectiles per shot double the sum afterwards.
    int Shots() const { return Weapons::GetShotCountForSkillTileType(skill, ship) + chosen; }

    float BaseDamage() const { return Weapons::GetBaseDamageForSkillTileType(skill); }
    float MaxDamage() const { return Weapons::GetMaxAdditionalDamageForSkillTileType(skill); }
    // With a base damage of 50, a maximum addition of 100 and 3 units on a base maximum of 10,
    // this gives 50 + 30 = 80.
    float CurrentDamage() const { return BaseDamage() + Bonus(MaxDamage()); }

    float BaseDuration() const { return Weapons::GetBaseDurationForSkillTileType(skill); }
    float MaxDuration() const { return Weapons::GetMaxAdditionalDurationForSkillTileType(skill); }
    float CurrentDuration() const { return BaseDuration() + Bonus(MaxDuration()); }

    // The charge rate times 100 is the number that the captions present as seconds, so a rate of
    // 0.3 reads as 30.
    float BaseRecharge() const { return Weapons::GetBaseChargeRateForSkillTileType(skill) * 100.f; }
    float MaxRegen() const { return Weapons::MaxRegenOffset(skill); }
    // MaxRegen() is a fraction of the base time, not a number of seconds, hence the second
    // multiplication. With a base of 30, a fraction of 0.5 and 4 of 10 units, Bonus() is 0.2 and
    // the result is 30 - 6 = 24.
    float CurrentRecharge() const { return BaseRecharge() - Bonus(MaxRegen()) * BaseRecharge(); }

    // Base and bonus are both fractions, so they are added first and then turned into a
    // percentage: 0.25 plus a bonus of 0.1 gives 35.
    float AbsorbedPercent() const {
        return (Bonus(Weapons::mMaxAdditionalAbsorbtionShieldDamageResistance) +
                Weapons::mBaseAbsorbtionShieldDamageResistance) *
               100.f;
    }
    // The full reduction is a fraction reached at the base maximum of 10 units. If it were 0.5,
    // each unit would take off 5 percent.
    float AptitudePercentPerUnit() const { return PerUnit(PlayerInfo::kFullAptitudeReduction) * 100.f; }
};

// Perks_Durability adds 1 HP per block and unit, so its chosen units are added one for one.
// Choosing Durability therefore changes the figures shown for Perks_MaxHealth before anything is
// bought. The ship is the one selected in the overlay.
int HealthPerBlockOnPanel() {
    return PlayerHealthMeter3D::GetCurrentHealthPerBlockForShipType(SkillTreeOverlay::mSelectedShipType) +
           SkillTreeRow::GetTempPointsByType(Perks_Durability);
}

std::string RegenerationCaption(const Figures& f) {
    const float delay = PlayerShip::HealthRegenDelay(f.ship);
    // The amount grows with the units while the interval depends on the ship alone. The plural is
    // used just for delays above 1, so a delay of exactly 1 reads "second".
    return fmt::format("+{} HP / every {} second{}", f.Units() * WeaponButton::mHealthRegenPerDelay,
                       FormatShortest(delay), delay > 1.f ? "s" : "");
}

// Words the current value for skills of kind Other, which have no common layout. The caller has
// already returned for 0 units, so the captions here describe at least one unit.
std::string OwnCaption(const Figures& f) {
    switch (f.skill) {
        // Units come on top of the mounts the ship has from the start, so the caption shows the
        // total.
        case PrimaryWeapon_Cannons: return fmt::format("mounts: {}", f.Units() + Weapons::mBaseCannons_PrimaryCannons);
        case PrimaryWeapon_Homing:
        case SidewinderMissiles_Homing:
        case FlameNova_Homing: return fmt::format("target range and\nturning speed: {}", f.Units());
        case PrimaryWeapon_Chaining:
        case PlasmaMissiles_Chaining: return "re-targets:  " + FormatWhole(f.Units());
        case SidewinderMissiles_Weapon: return fmt::format("launchers: {}", f.Units());
        case Perks_MaxHealth: {
            // Units buy blocks, not HP. The default blocks are added before the multiplication: 4
            // units and 10 default blocks at 3 HP per block give 42 HP.
            const int blocks = f.Units() + AttributeLine::DefaultItems(AttributeLine::AttributeType::Health);
            return fmt::format("{} HP", blocks * HealthPerBlockOnPanel());
        }
        case Perks_Health_Regeneration_Speed: return RegenerationCaption(f);
        case Perks_Aptitude:
            // Shows what is left of a goal, not the saving: at 5 percent per unit, 4 units read as
            // 80%.
            return "goal percentage: " +
                   FormatShortest(100.f - static_cast<float>(f.Units()) * f.AptitudePercentPerUnit()) + "%";
        case Perks_Gravity:
            return "gravity range:  " +
                   FormatDecimals(static_cast<float>(f.Units() * WeaponButton::mGravitationalPull * 4));
        // A full bonus of 1 over a base maximum of 10 makes each unit worth 10 percent. 3 units
        // give +30%, and the extended maximum of 20 gives +200%.
        case Perks_Fortune: return "spawn frequency and \nshard drops: +" + FormatShortest(f.Bonus(1.f) * 100.f) + "%";
        case Perks_Durability: return "Addit. / block: " + FormatWhole(f.Units()) + " HP";
        case ForceBurst_Weapon:
            // Force power and the two force ranges follow one pattern: a fixed base plus a bonus
            // that grows with the units.
            return "force power:  " +
                   FormatWhole(ForceBlastEffect::mBaseForcePower + f.Bonus(ForceBlastEffect::mMaxForcePower));
        case ForceBurst_Range:
            return "distance:  " +
                   FormatDecimals(ForceBlastEffect::mBaseForceRange + f.Bonus(ForceBlastEffect::mMaxForceRange));
        case ForceMissiles_Range:
            return "distance:  " +
                   FormatDecimals(ForceMissilesEffect::mBaseForceRange + f.Bonus(ForceMissilesEffect::mMaxForceRange));
        case ForceBurst_LaserDisruption:
            return FormatDecimals(f.Bonus(Weapons::mMaxAdditionalForceBurstLaserDisruptionTime) +
                                  Weapons::mBaseForceBurstLaserDisruptionTime) +
                   " seconds";
        case FlameNova_Weapon: return fmt::format("missiles:  {}", f.Shots());
        case FlameNova_OrbitSpeed:
            // Works in degrees per second and divides by 360 to get rotations. The base maximum is
            // 10, so 1 unit gives (18 + 180) / 360 = 0.55 and 10 units give one full rotation.
            return "rotations:  " + FormatDecimals((f.Bonus(180.f) + 180.f) / 360.f) + " / second";
        case LaserNova_OrbitSpeed:
            // These constants are shown as rotations directly, so there is no division by 360 as
            // for FlameNova_OrbitSpeed.
            return "rotations:  " +
                   FormatDecimals(f.Bonus(Weapons::mMaxAdditionalLaserNovaRotationSpeed) +
                                  Weapons::mBaseLaserNovaRotationSpeed) +
                   " / second";
        // Starts from one half and adds a quarter over the base maximum of 5 units: 1 unit gives
        // 55 percent, 5 give 75, and the extended maximum of 7 gives 85.
        case TimeWarp_Weapon: return "time slowed:  " + FormatWhole((f.Bonus(0.25f) + 0.5f) * 100.f) + "%";
        case LaserBeam_Weapon:
            // The factor of 100 merely scales the width to a readable number; the caption carries
            // no unit.
            return "beam width:  " +
                   FormatShortest((f.Bonus(Weapons::mMaxAdditionalLaserBeamWidth) + Weapons::mBaseLaserBeamWidth) *
                                  100.f);
        case LightningBolt_Weapon: return fmt::format("bolts:  {}", f.Shots());
        case Consumables_SpawnFrequency:
            return "spawn frequency: +" +
                   FormatShortest(f.Bonus(Weapons::mMaxConsumablesSpawnFrequencyIncrease) * 100.f) + "%";
        case AbsorbtionShield_Weapon: return "damage absorbed:  " + FormatWhole(f.AbsorbedPercent()) + "%";
        case PlasmaMissiles_Weapon:
        case CorkscrewMissiles_Weapon:
        case ForceMissiles_Weapon: return fmt::format("missiles:  {}", f.Shots() * 2);
        case Flares_Weapon:
            // The bonus is cut to a whole number before the base is added, so a part of a flare
            // does not show: a bonus of 2.5 counts as 2.
            return fmt::format("flares:  {}",
                               engine::TruncateToInt(f.Bonus(Weapons::mMaxAdditionalFlares)) + Weapons::mBaseFlares);
        // A shot is a pair of beams, which agrees with the note that each unit fires two more: 3
        // shots read as 6 beams.
        case LaserNova_Weapon: return fmt::format("beams: {}", f.Shots() * 2);
        // All skills of kind Other in kTexts have a case above, so this is reached by a skill
        // outside the table or by a new one without a caption. The value is then blank, with a
        // warning in the development editor.
        default:
            if (engine::Settings::IsDevelopmentEditor())
                engine::Log::Warning("Missing implementation for type = {}", engine::EnumName(f.skill));
            return {};
    }
}

}  // namespace

std::string SkillTreeRow::GetSkillDescription(SkillType type) {
    return std::string(TextOf(type).caption);
}

// Returns the explanation alone. SkillInfoDialog::Show appends the result of GetSkillDetailValues
// to it.
std::string SkillTreeRow::GetSkillDetails(SkillType type, ShipType shipType) {
    const std::string_view details = TextOf(type).details;
    // The text is picked from the table at run time, so fmt cannot check it while compiling and
    // needs fmt::runtime. The {} in the table must therefore match the one argument given here.
    if (type == Perks_MaxHealth) return fmt::format(fmt::runtime(details), FormatWhole(HealthPerBlockOnPanel()));
    if (type == Perks_Aptitude)
        return fmt::format(fmt::runtime(details), FormatDecimals(Figures{type, shipType}.AptitudePercentPerUnit()));
    return std::string(details);
}

// Builds the block of figures under the explanation. The texts begin with two line breaks because
// they are appended directly to the details. No chosen units are passed, so "current" means what
// the ship has now.
std::string SkillTreeRow::GetSkillDetailValues(SkillType type, ShipType shipType) {
    const Figures f{type, shipType};
    const SkillText& text = TextOf(type);
    switch (text.kind) {
        case Damage:
            // The per-unit figure is the full addition divided by the base maximum: 200 over 10
            // units reads as 20.
            return fmt::format("\n\n- Base damage: {}\n- Additional damage per unit: {}\n- Current damage: {}",
                               FormatWhole(f.BaseDamage()), FormatWhole(f.PerUnit(f.MaxDamage())),
                               FormatWhole(f.CurrentDamage()));
        case Recharge:
            // The fraction from MaxRegen() has to be multiplied by the base time to give seconds.
            // A base of 30 and a fraction of 0.5 make 15 seconds over 10 units, or 1.5 per unit.
            return fmt::format(
                "\n\n- Base recharge duration: {} seconds\n- Recharge duration decreased per unit: {} seconds\n"
                "- Current recharge duration: {} seconds",
                FormatDecimals(f.BaseRecharge()), FormatDecimals(f.PerUnit(f.BaseRecharge() * f.MaxRegen())),
                FormatDecimals(f.CurrentRecharge()));
        case Duration:
            return fmt::format(
                "\n\n- Base duration: {} seconds\n- Duration increased per unit: {} seconds\n- Current duration: {} "
                "seconds",
                FormatDecimals(f.BaseDuration()), FormatDecimals(f.PerUnit(f.MaxDuration())),
                FormatDecimals(f.CurrentDuration()));
        // Leaves the switch for the special cases below. Having no default lets the compiler warn
        // when a new kind is not handled.
        case Other: break;
    }
    // Absorption is of kind Other but still has a base, a step and a current value, so it gets a
    // layout like the common ones, in percent.
    if (type == AbsorbtionShield_Weapon)
        return fmt::format(
            "\n\n- Base absorption: {}%\n- Additional absorption per unit: {}%\n- Current absorption: {}%",
            FormatDecimals(Weapons::mBaseAbsorbtionShieldDamageResistance * 100.f),
            FormatDecimals(f.PerUnit(Weapons::mMaxAdditionalAbsorbtionShieldDamageResistance) * 100.f),
            FormatDecimals(f.AbsorbedPercent()));
    if (type == Flares_Weapon)
        return fmt::format("\n\nEach additional unit adds {} flares", Weapons::mMaxAdditionalFlares / f.BaseMax());
    // Skills without a note add nothing, not even the blank line, so the dialog ends after the
    // explanation.
    return text.note.empty() ? "" : fmt::format("\n\n{}", text.note);
}

// Value shown on a panel row. It includes the row's own m_TempUpgrades, so it changes while the
// player is still choosing.
std::string SkillTreeRow::GetSkillDetailCurrentValue(SkillType type, ShipType shipType) const {
    const Figures f{type, shipType, m_TempUpgrades};
    // Without this the formulas would show base values, such as the base damage, for a skill that
    // has no units yet.
    if (f.Units() == 0) return {};
    switch (TextOf(type).kind) {
        // The beam's damage is worded as a rate over time, that of the other damage skills as a
        // plain amount.
        case Damage: return FormatWhole(f.CurrentDamage()) + (type == LaserBeam_Damage ? " HP / second" : " HP");
        case Recharge: return FormatDecimals(f.CurrentRecharge()) + " seconds";
        case Duration: return FormatDecimals(f.CurrentDuration()) + " seconds";
        case Other: break;
    }
    return OwnCaption(f);
}
