/*
 * Makes a save game that looks like that of a player who has come some way. CreateSave stores the
 * options, creates and selects a save, loads it as the level manager's player record, edits that
 * record and saves it. SpendPoints buys skills one unit at a time as ChooseSkill names them.
 * ChooseSkill reads the live record, so that has to be loaded and its ship set before points are
 * spent.
 */
#include "drive/pilot/SaveSetup.h"

#include <algorithm>

#include "core/GameOptions.h"
#include "core/records/PlayerInfo.h"
#include "core/saves/SaveSlots.h"
#include "engine/platform/Preferences.h"
#include "frontend/skills/SkillTreeRow.h"
#include "frontend/skills/SkillTreeTile.h"
#include "frontend/skills/SkillTreeTilePlacer.h"
#include "frontend/title/DifficultySelectionBar.h"
#include "mission/LevelManager.h"
#include "online/messages/RatingPrompt.h"

namespace drive {
namespace {

using SharedCode::PlayerInfo;
using enum SkillType;

struct Liking {
    SkillType skill;
    float weight;  ///< Its share of the points.
};

/// Guns and toughness first, as most players choose, with a few special weapons beside them.
constexpr Liking kLikings[] = {
    {PrimaryWeapon_Damage, 10.f},
    {PrimaryWeapon_Cannons, 9.f},
    {Perks_MaxHealth, 6.f},
    {Perks_Durability, 4.f},
    {SidewinderMissiles_Weapon, 3.f},
    {Perks_Health_Regeneration_Speed, 3.f},
    {SidewinderMissiles_Damage, 2.f},
    {SidewinderMissiles_Homing, 1.f},
    {PrimaryWeapon_Homing, 1.5f},
    {PrimaryWeapon_Chaining, 1.f},
    {Perks_Gravity, 1.f},
    {Perks_Aptitude, 1.f},
    {LightningBolt_Weapon, 1.5f},
    {LightningBolt_Damage, 1.5f},
    {PlasmaMissiles_Weapon, 1.f},
    {PlasmaMissiles_Damage, 1.5f},
    {CorkscrewMissiles_Weapon, 1.5f},
    {CorkscrewMissiles_Damage, 2.f},
    {LaserNova_Weapon, 1.f},
    {LaserNova_Damage, 1.f},
};

// A skill belongs to a ship if one of the categories in that ship's skill tree lists it.
bool IsSkillOfShip(SkillType skill, ShipType ship) {
    return std::ranges::any_of(SkillTreeTilePlacer::GetCategoriesForShipType(ship), [skill](SkillCategory category) {
        return std::ranges::count(SkillTreeTile::GetTypesForCategory(category), skill) > 0;
    });
}

// Fills skills to their base maximum, whereas ChooseSkill goes by the extended one, so points
// spent later can still find room where that is higher.
void GiveEverySkill(PlayerInfo& player) {
    for (const ShipType ship : kShipTypes)
        for (const SkillType skill : kSkillTypes)
            if (IsSkillOfShip(skill, ship))
                player.m_WeaponSkills[ship][skill] = SkillTreeRow::GetSkillMaxUpgradeBase(skill, ship);
}

void SpendPoints(PlayerInfo& player, int points) {
    player.m_AttributePoints = points;
    // ChooseSkill reads the points left from the level manager's record, so the player passed in
    // must be that same record, or the loop would not see what it has spent. It ends when nothing
    // is open or the choice costs too much.
    while (const std::optional<SkillType> skill = ChooseSkill()) {
        player.m_AttributePoints -= SkillTreeRow::GetSkillUpgradeCost(*skill, player.m_ShipType);
        ++player.m_WeaponSkills[player.m_ShipType][*skill];
    }
}

}  // namespace

// Picks the skill that would have the least spent for its weight after one more unit, which keeps
// spending near the shares in kLikings. At a cost of 1, damage with 4 units gives 5 / 10 = 0.5 and
// cannons with 3 give 4 / 9 = 0.44, so cannons come next. A tie goes to the earlier entry.
std::optional<SkillType> ChooseSkill() {
    const ShipType ship = PlayerInfo::LiveShipType();
    std::optional<SkillType> choice;
    float lowest = 0.f;
    for (const auto& [skill, weight] : kLikings) {
        const int units = PlayerInfo::LiveUnits(skill);
        if (!IsSkillOfShip(skill, ship) || units >= SkillTreeRow::GetSkillMaxUpgradeExtended(skill, ship) ||
            !SkillTreeRow::GetParentSkillEnabled(skill, ship))
            continue;
        const float spentThen =
            static_cast<float>((units + 1) * SkillTreeRow::GetSkillUpgradeCost(skill, ship)) / weight;
        if (choice && spentThen >= lowest) continue;
        choice = skill;
        lowest = spentThen;
    }
    // If the choice is too dear the answer is none, not a cheaper skill, so points are kept for
    // it.
    if (choice && SkillTreeRow::GetSkillUpgradeCost(*choice, ship) > LevelManager::mPlayerInfo->m_AttributePoints)
        choice.reset();
    return choice;
}

void CreateSave(const SaveSetup& setup) {
    // Loading first lets the save below change the tips setting and keep the other options.
    SharedCode::GameOptions::Load();
    SharedCode::GameOptions::mTutorialTipsOn = setup.tips;
    SharedCode::GameOptions::Save();
    if (!setup.rating)
        engine::Prefs().SetInt(RatingPrompt::mKey, static_cast<int>(RatingPrompt::PromptStatus::DontPrompt));

    SaveSlots::CreateSaveGame(setup.difficulty);
    if (setup.difficulty != Difficulty::Easy) DifficultySelectionBar::SetMaxDifficulty(setup.difficulty);
    // The last ID listed is taken to be the save just created.
    SaveSlots::SelectSaveGame(SaveSlots::GetSaveGameNodeForID(SaveSlots::GetAllSaveGameIDsForProfile().back()));
    LevelManager::LoadPlayerInfo();

    PlayerInfo& player = *LevelManager::mPlayerInfo;
    player.m_ShipType = setup.ship;
    if (setup.completed > 0)
        player.m_HighestMissionCompleted = player.m_LastMissionPlayed = player.m_TotalMissionsCompleted =
            setup.completed;
    if (setup.fullSkills) GiveEverySkill(player);
    SpendPoints(player, setup.spentPoints);
    // The goal that a player has who earned those points, or levels would come as fast as in the first mission.
    for (; player.m_Level < setup.spentPoints; ++player.m_Level) player.RaiseShardsGoal();
    // SpendPoints used this field as its purse, so the points to be left unspent are set after it.
    player.m_AttributePoints = setup.points;
    player.m_CapacityPoints = setup.capacityPoints;
    player.Save(false);
}

}  // namespace drive
