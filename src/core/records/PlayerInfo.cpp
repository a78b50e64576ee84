/*
 * Holds the rules of the player's record that need no storage: shard goals, skill units and
 * refunds, the bonus enemy's time and the checkpoint copy. The static queries read the live record
 * and fall back to a default when there is none. The other methods work on their own record, but
 * several also take the skill, ship or play time from the live one, so the results fit together
 * only when the two belong to the same game.
 */
#include "core/records/PlayerInfo.h"

#include <algorithm>

#include "core/saves/SaveSlots.h"
#include "core/shared/Saturate.h"
#include "engine/math/Random.h"
#include "engine/platform/Settings.h"
#include "frontend/skills/SkillTreeRow.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PauseButton.h"
#include "player/special/SpecialWeaponButton.h"

using namespace engine;

namespace SharedCode {
namespace {

constexpr int kMissionThatAllowsSwitching = 50;
constexpr float kPlanetDistancePerMission = 480.f;

}  // namespace

// Each unit takes off an equal part of the full reduction, and any reduction is at least 1 shard.
// With a base maximum of 20, 5 units make a share of 0.125: a goal of 100 loses 12 and becomes 88,
// and a goal of 5 loses 1 and becomes 4.
int PlayerInfo::GetShardGoalOffset(int shardsGoalCurrent, int skillUnits, ShipType shipType) {
    const int base = SkillTreeRow::GetSkillMaxUpgradeBase(SkillType::Perks_Aptitude, shipType);
    const float share = static_cast<float>(skillUnits) * (kFullAptitudeReduction / static_cast<float>(base));
    if (share <= 0.f) return shardsGoalCurrent;
    return SaturatingAdd(shardsGoalCurrent, -std::max(1, TruncateToInt(static_cast<float>(shardsGoalCurrent) * share)));
}

bool PlayerInfo::IsSwitchDifficultyButtonEnabled() {
    return GetHighestMissionCompleted() >= kMissionThatAllowsSwitching;
}

int PlayerInfo::GetHighestMissionCompleted() {
    // A record with no mission completed holds -1, which is raised to 0 here.
    return LevelManager::mPlayerInfo ? std::max(LevelManager::mPlayerInfo->m_HighestMissionCompleted, 0) : 0;
}

int PlayerInfo::LiveUnits(SkillType skill, ShipType shipType) {
    // Both values index the tables below, so one outside them has to give 0 before the lookup.
    const bool known = PerSkill<int>::Covers(skill) && PerShip<int>::Covers(shipType);
    return known && LevelManager::mPlayerInfo ? LevelManager::mPlayerInfo->m_WeaponSkills[shipType][skill] : 0;
}

int PlayerInfo::LiveUnits(SkillType skill) {
    return LiveUnits(skill, LiveShipType());
}

ShipType PlayerInfo::LiveShipType() {
    return LevelManager::mPlayerInfo ? LevelManager::mPlayerInfo->m_ShipType : ShipType::Assault;
}

// Fields are listed by hand, so a new one that a restart should restore has to be added here.
// m_LoadCalled is left out, and the target keeps its own.
void PlayerInfo::CopyTo(PlayerInfo& target) const {
    target.m_Shards = m_Shards;
    target.m_ShardsGoal = m_ShardsGoal;
    target.m_Level = m_Level;
    target.m_Lives = m_Lives;
    target.m_ScoreMultiplier = m_ScoreMultiplier;
    target.m_AttributePoints = m_AttributePoints;
    target.m_SpawnNextBonusEnemy = m_SpawnNextBonusEnemy;
    target.m_CapacityPoints = m_CapacityPoints;
    target.m_ShipType = m_ShipType;
    target.m_WeaponSkills = m_WeaponSkills;
    target.m_SpecialWeaponButtonOrders = m_SpecialWeaponButtonOrders;
    target.m_ExtendedUpgradeCap = m_ExtendedUpgradeCap;
}

// The fraction is dropped before the limits apply. A goal of 5 rises by 1 to 6, 105 by 10 to 115,
// and 400 by 25 to 425.
void PlayerInfo::RaiseShardsGoal() {
    const int tenth = TruncateToInt(static_cast<float>(m_ShardsGoal) * mShardsGoalMultiplier);
    m_ShardsGoal += Clamp(tenth, 1, mShardsGoalMaxIncrement);
}

// The goal is this record's, but the skill units and the ship are the live record's.
int PlayerInfo::ShardGoalWithOffset() const {
    return GetShardGoalOffset(m_ShardsGoal, LiveUnits(SkillType::Perks_Aptitude), LiveShipType());
}

float PlayerInfo::FortuneFilled() const {
    return SkillTreeRow::GetCurrentOffsetValue(SkillType::Perks_Fortune, LiveShipType(), 1.f);
}

double PlayerInfo::NextBonusEnemy() {
    if (m_SpawnNextBonusEnemy <= 0. && LevelManager::mPlayerInfo) {
        const int seconds = Settings::IsDevelopmentEditor() ? 30 : Random().Range(5, 15) * 60;
        // A point on the game play clock, not a delay: at 1000 seconds played, a draw of 7 minutes
        // gives 1420. It is kept until something sets it back to 0 or less. Without a live record
        // nothing is chosen, and a later call tries again.
        m_SpawnNextBonusEnemy = LevelManager::mPlayerInfo->m_TotalGamePlaytime + seconds;
    }
    return m_SpawnNextBonusEnemy;
}

bool PlayerInfo::DeAllocateAllSkillPoints(int& pointsToReallocate, int& capacityPointsToReallocate) {
    pointsToReallocate = capacityPointsToReallocate = 0;
    for (const ShipType ship : kShipTypes) {
        for (const SkillType skill : kSkillTypes) {
            // The refund is what the units cost: 3 units at a cost of 2 return 6 points. Cap
            // extensions return one point each. Both must be added up before the tables are
            // cleared below.
            pointsToReallocate += m_WeaponSkills[ship][skill] * SkillTreeRow::GetSkillUpgradeCost(skill, ship);
            capacityPointsToReallocate += m_ExtendedUpgradeCap[ship][skill];
        }
        m_WeaponSkills[ship].fill(0);
        m_ExtendedUpgradeCap[ship].fill(0);
        m_SpecialWeaponButtonOrders[ship].fill(-1);
    }
    SpecialWeaponButton::ReleaseOrderIndexes();
    m_AttributePoints = SaturatingAdd(m_AttributePoints, pointsToReallocate);
    m_CapacityPoints = SaturatingAdd(m_CapacityPoints, capacityPointsToReallocate);
    PauseButton::UpdateSkillPointsText();
    return pointsToReallocate + capacityPointsToReallocate > 0;
}

void PlayerInfo::ApplyDefaultPlanetControllerOffset() {
    const int mission = MissionSpawnManager::mCurrentMission;
    // Mission 3 gives 960. An offset already set is kept, and mission 1 stays at 0.
    if (m_PlanetControllerOffset == 0.f && mission > 1)
        m_PlanetControllerOffset = static_cast<float>(mission - 1) * kPlanetDistancePerMission;
}

void PlayerInfo::LoadDefaultWeapons() {
    if (!Settings::IsDevelopmentEditor()) return;
    for (const SkillType skill : kSkillTypes) {
        const int extension = SkillTreeRow::GetSkillCapacityMaxUpgrade(skill, m_ShipType);
        m_ExtendedUpgradeCap[m_ShipType][skill] = extension;
        // The extension counts on top of the extended maximum, so the skill is filled to the limit
        // that the line above has just raised.
        m_WeaponSkills[m_ShipType][skill] = SkillTreeRow::GetSkillMaxUpgradeExtended(skill, m_ShipType) + extension;
    }
    m_Shards = 25;
    m_ShardsGoal = 1000;
    m_Level = 20;
    m_AttributePoints = 100;
    m_CapacityPoints = 100;
    // These two are static, so they change the difficulty for the whole game and not only for this
    // record.
    SaveSlots::mMaxAccessibleDifficulty = Difficulty::Insane;
    SaveSlots::mCurrentDifficulty = Difficulty::Easy;
}

}  // namespace SharedCode
