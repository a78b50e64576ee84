#pragma once

#include <array>
#include <string_view>

#include "core/saves/Difficulty.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"
#include "player/special/SpecialWeaponType.h"

namespace engine {
class XmlNode;
}

namespace SharedCode {

/// The player's record in the save game in use: totals, progress, shards and points, the ship and what was bought for
/// each ship. Play changes the live one, LevelManager::mPlayerInfo; only the save operations reach storage.
struct PlayerInfo {
    static constexpr float mShardsGoalMultiplier = 0.1f;
    static constexpr int mShardsGoalMaxIncrement = 25;
    static constexpr int m_ShardsToFirstLevel = 5;
    static constexpr int mWeaponItemsLength = 52;
    static constexpr int mWeaponSkillsLength = kSkillTypes.size();
    static constexpr int mExtendedUpgradeCapLength = kSkillTypes.size();
    static constexpr int mSpecialWeaponButtonOrdersLength = kSpecialWeaponTypes.size();
    static constexpr int kStartingLives = 5;
    /// The share of a shard goal that Aptitude takes off at its base maximum.
    static constexpr float kFullAptitudeReduction = 0.5f;

    /// The goal less the Aptitude skill's reduction.
    static int GetShardGoalOffset(int shardsGoalCurrent, int skillUnits, ShipType shipType);
    static bool IsSwitchDifficultyButtonEnabled();
    /// Of the live record; 0 for none.
    static int GetHighestMissionCompleted();
    /// The live record's units of a skill, for a ship or for the ship flown; 0 without a live record.
    static int LiveUnits(SkillType skill, ShipType shipType);
    static int LiveUnits(SkillType skill);
    /// The ship flown; the Assault without a live record.
    static ShipType LiveShipType();

    /// Copies what a checkpoint gives back. Totals, progress and boss rewards stay as they are in the target.
    void CopyTo(PlayerInfo& target) const;
    int ShardGoalWithOffset() const;
    /// By a tenth, within 1 and 25, for the next level.
    void RaiseShardsGoal();
    /// The share of the Fortune skill's base maximum that was bought.
    float FortuneFilled() const;
    /// The game play time at which the bonus enemy comes. Chooses one when none is set.
    double NextBonusEnemy();
    /// Refunds every skill and cap extension of both ships. True when there was anything to refund.
    bool DeAllocateAllSkillPoints(int& pointsToReallocate, int& capacityPointsToReallocate);
    void ApplyDefaultPlanetControllerOffset();
    /// In the development editor, gives the ship flown every skill.
    void LoadDefaultWeapons();

    // Storage, in PlayerInfoStorage.cpp.

    /// Fills the record from the save game in use. False when that holds nothing yet.
    bool Load();
    /// Stores and uploads the record, and for a completed mission its best results. A record that was never loaded is
    /// never written.
    void Save(bool bMissionComplete);
    /// Stores and uploads only the totals and the mission progress.
    void SaveCumulativeStats();
    void SaveWeaponsToNode(ShipType shipType, const engine::XmlNode& upgradesNode) const;
    /// Units above a skill's limit are refunded.
    void LoadWeaponsFromNode(ShipType shipType, const engine::XmlNode& upgradesNode);

    static void SaveTutorialComplete();
    static bool GetTutorialComplete();
    /// Starts the save game's missions afresh, and keeps rank, points and skills. The caller reloads the live record.
    static void ResetToNewDifficulty(Difficulty newDifficulty);
    /// Deletes every save game and the add-ins.
    static void ClearData();
    /// Replaces every save game by a restored copy. False, with nothing changed, unless it is a profile document.
    static bool Overwrite(std::string_view xml);
    /// The stored results of the current mission, and of the one before it. Null when it was never completed.
    static engine::XmlNode GetMissionNode();
    static engine::XmlNode GetPreviousMissionNode();

    // The play times, and the time on them at which the bonus enemy comes, are stored as floats. While the game runs
    // they are doubles, which keep whole ticks over days of play.
    double m_TotalPlaytime = 0.;      ///< Seconds in mission scenes, paused or not.
    double m_TotalGamePlaytime = 0.;  ///< Seconds of play.
    int m_TotalDeaths = 0;
    int m_TotalKills = 0;
    int m_TotalMissionsCompleted = 0;
    int m_HighestMissionCompleted = -1;
    int m_LastMissionPlayed = 0;
    int m_Shards = 0;                         ///< Toward the next level.
    int m_ShardsGoal = m_ShardsToFirstLevel;  ///< Before Aptitude.
    int m_TotalShardsCollected = 0;
    int m_Level = 0;
    int m_AttributePoints = 0;  ///< Unspent skill points.
    int m_CapacityPoints = 0;   ///< Unspent points for cap extensions.
    ShipType m_ShipType = ShipType::Assault;
    int m_Lives = kStartingLives;
    float m_ScoreMultiplier = 1.f;
    int m_MultiplierCap = 5;
    PerShip<PerSkill<int>> m_WeaponSkills{};
    PerShip<PerSkill<int>> m_ExtendedUpgradeCap{};
    PerShip<PerSpecialWeapon<int>> m_SpecialWeaponButtonOrders{};  ///< From 1; less means no button.
    int m_AdditionalArmorBlocks = 0;
    double m_SpawnNextBonusEnemy = 0.;
    std::array<bool, 81> m_MaxCapCollected{};  ///< By mission number: its boss has given its one green shard.
    float m_PlanetControllerOffset = 0.f;

private:
    /// The save game that this record may be written to, or null.
    engine::XmlNode WritableSaveGame() const;
    void WriteTotals(const engine::XmlNode& node) const;
    void WriteMissionResults(const engine::XmlNode& saveGame) const;

    bool m_LoadCalled = false;
};

}  // namespace SharedCode
