/*
 * Checks the skill tree's figures, texts and prices against literal expected values on a fresh
 * save. Purchases are written straight into the save's record, and the static functions of the
 * row, tile and details classes are then asked what they make of it. Units can also be chosen but
 * not yet bought; these live in the row or come in as an extra argument. Several cases set up one
 * ship and ask about the other, to show that the ship argument decides the answer.
 */
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/SkillTreeRow.h"
#include "frontend/skills/SkillTreeTile.h"
#include "frontend/skills/SkillTreeTileDetails.h"
#include "frontend/skills/SkillTreeTilePlacer.h"
#include "support/CoreTest.h"

using enum SkillType;
using enum ShipType;

namespace {

class SkillRules : public CoreTest {
protected:
    // Overwrites the unit count and takes no attribute points, so a test's points stay as it set
    // them.
    void Buy(SkillType skill, ShipType ship, int units) { m_Record.m_WeaponSkills[ship][skill] = units; }

    // `chosen` units sit in the row as not yet bought; what Buy wrote is counted on top of them.
    static std::string Caption(SkillType skill, ShipType ship, int chosen) {
        SkillTreeRow row;
        row.m_TempUpgrades = chosen;
        return row.GetSkillDetailCurrentValue(skill, ship);
    }

    // The initialiser runs for each test, as GoogleTest builds a new fixture every time, so no
    // purchase carries over.
    SharedCode::PlayerInfo& m_Record = StartNewSave();
};

TEST_F(SkillRules, UnitsBeyondTheBaseMaximumKeepAddingToTheBonus) {
    // 15 units turn 100 into a bonus of 150, which is 10 per unit with no cut-off. On the
    // Devastator nothing is bought, so the 2 extra units alone give 20. LastEnum is no skill and
    // must yield 0.
    Buy(PrimaryWeapon_Damage, Assault, 15);
    EXPECT_EQ(SkillTreeRow::GetCurrentOffsetValue(PrimaryWeapon_Damage, Assault, 100.f), 150.f);
    EXPECT_EQ(SkillTreeRow::GetCurrentOffsetValue(PrimaryWeapon_Damage, Devastator, 100.f, 2), 20.f);
    EXPECT_EQ(SkillTreeRow::GetCurrentOffsetValue(LastEnum, Assault, 100.f, 2), 0.f);
}

TEST_F(SkillRules, EverySkillIsOnOneTileAndHasItsTexts) {
    // Starts at zero for each skill, so Each(1) catches a skill that no tile lists as well as one
    // listed twice.
    PerSkill<int> tiles{};
    for (const SkillCategory category : kSkillCategories)
        for (const SkillType skill : SkillTreeTile::GetTypesForCategory(category)) ++tiles[skill];
    EXPECT_THAT(tiles, testing::Each(1));
    for (const SkillType skill : kSkillTypes) {
        SCOPED_TRACE(engine::EnumName(skill));
        EXPECT_EQ(Caption(skill, Assault, 0), "");
        EXPECT_NE(Caption(skill, Assault, 1), "");
        // A brace left in the text would be a placeholder that was not filled in.
        EXPECT_THAT(SkillTreeRow::GetSkillDetails(skill, Assault) + SkillTreeRow::GetSkillDetailValues(skill, Assault),
                    testing::Not(testing::HasSubstr("{")));
    }
}

TEST_F(SkillRules, CaptionsCountBoughtAndChosenUnitsOfTheShipThatIsAskedFor) {
    const std::tuple<SkillType, ShipType, int, const char*> cases[] = {
        {PrimaryWeapon_Cannons, Assault, 2, "mounts: 4"},
        {PlasmaMissiles_Damage, Assault, 4, "3,000 HP"},
        {LaserBeam_Damage, Assault, 1, "150 HP / second"},
        {Perks_MaxHealth, Devastator, 1, "105 HP"},
        {Perks_Health_Regeneration_Speed, Assault, 2, "+3 HP / every 1 second"},
        {Perks_Health_Regeneration_Speed, Devastator, 2, "+3 HP / every 2 seconds"},
        {Perks_Aptitude, Assault, 8, "goal percentage: 55%"},
        {Consumables_SpawnFrequency, Assault, 2, "spawn frequency: +10.5%"},
        {AbsorbtionShield_Charge_Regeneration_Rate, Assault, 9, "56.25 seconds"},
        {Flares_Duration, Devastator, 0, "4.70 seconds"},
        {Flares_Weapon, Devastator, 2, "flares:  12"},
        {FlameNova_Weapon, Assault, 2, "missiles:  8"},
        {LightningBolt_Weapon, Assault, 2, "bolts:  4"},
        {PlasmaMissiles_Weapon, Assault, 2, "missiles:  6"},
        {CorkscrewMissiles_Weapon, Devastator, 2, "missiles:  12"},
        {ForceMissiles_Weapon, Devastator, 2, "missiles:  26"},
        {LaserNova_Weapon, Devastator, 2, "beams: 10"}};
    for (const auto& [skill, ship, bought, caption] : cases) {
        // The save is put on the other ship, so a caption that read the saved ship instead of its
        // argument would find no units there.
        m_Record.m_ShipType = ship == Assault ? Devastator : Assault;
        SkillTreeOverlay::mSelectedShipType = ship;
        Buy(skill, ship, bought);
        // One chosen unit is added to those bought: health regeneration with 2 bought reads "+3
        // HP".
        EXPECT_EQ(Caption(skill, ship, 1), caption);
    }
}

TEST_F(SkillRules, TheDialogGivesBaseStepAndCurrentFigures) {
    // 15.00 seconds less 4 times 0.75 gives the 12.00 of the last line.
    Buy(TimeWarp_Charge_Regeneration_Rate, Assault, 4);
    EXPECT_EQ(SkillTreeRow::GetSkillDetailValues(TimeWarp_Charge_Regeneration_Rate, Assault),
              "\n\n- Base recharge duration: 15.00 seconds\n- Recharge duration decreased per unit: 0.75 seconds\n- "
              "Current recharge duration: 12.00 seconds");
    // Nothing is bought here, so the current figure equals the base of 25.
    EXPECT_EQ(SkillTreeRow::GetSkillDetailValues(Consumables_TurretDamage, Assault),
              "\n\n- Base damage: 25\n- Additional damage per unit: 98\n- Current damage: 25");
    EXPECT_THAT(SkillTreeRow::GetSkillDetails(Perks_Aptitude, Assault), testing::EndsWith("by 5.00% per unit."));
}

TEST_F(SkillRules, ACategoryIsAffordableOnlyThroughSkillsWhosePrerequisiteIsMet) {
    // The points are the same at both checks, so only the unit of LaserBeam_Weapon can change the
    // answer.
    m_Record.m_AttributePoints = 2;
    EXPECT_FALSE(SkillTreeTile::AreAnyUpgradesAffordableForCategory(SkillCategory::LaserBeam));
    Buy(LaserBeam_Weapon, Assault, 1);
    EXPECT_TRUE(SkillTreeTile::AreAnyUpgradesAffordableForCategory(SkillCategory::LaserBeam));
    EXPECT_TRUE(SkillTreeRow::GetParentSkillEnabled(FlameNova_Homing, Assault));
}

TEST_F(SkillRules, BuyingAllThatThePanelsOfferIsAHundredPercent) {
    for (const SkillCategory category : SkillTreeTilePlacer::GetCategoriesForShipType(Devastator))
        for (const SkillType skill : SkillTreeTileDetails::GetTypesForCategory(category))
            Buy(skill, Devastator,
                SkillTreeRow::GetSkillMaxUpgradeExtended(skill, Devastator) +
                    SkillTreeRow::GetSkillCapacityMaxUpgrade(skill, Devastator));
    EXPECT_EQ(SkillTreeTileDetails::GetTotalUpgradesPercentage(Devastator), 100.f);
    EXPECT_EQ(SkillTreeTileDetails::GetTotalUpgradesPercentage(Assault), 0.f);
    // This skill stays at 0 although the total is full, so it must not count towards the
    // Devastator's percentage.
    EXPECT_EQ(m_Record.m_WeaponSkills[Devastator][Consumables_SuperChargeDuration], 0);
}

}  // namespace
