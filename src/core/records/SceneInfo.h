#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/records/StarRow.h"

namespace engine {
class XmlNode;
}

namespace SharedCode {

/// The record of one run of a mission: its clock, counters, score and spawner state, and the stars that they earn. The
/// live one is LevelManager::mSceneInfo.
struct SceneInfo {
    /// The goals for three, two and one star.
    using StarGoals = std::array<float, 3>;

    /// Copies what a checkpoint gives back: all but the requirements and the level-up flag.
    void CopyTo(SceneInfo& info) const;
    void SetRequirements(float timeRequirement, int damageRequirement, int killRequirement, int shardRequirement,
                         int scoreRequirement);
    /// Also counts for the leaderboard. Ignores anything but a gain.
    void IncrementScore(int pointsToAdd);

    /// The root element of a new document that holds the record.
    engine::XmlNode GetBackupXML() const;
    static SceneInfo CreateFromBackup(const engine::XmlNode& sceneNode);

    // Results and stars, in SceneInfoStars.cpp.

    int KillPercentage() const;
    int LootPercentage() const;
    int ShardPercentage() const;
    /// The share of the mission's enemies that has not been let through so far.
    int PartialKillPercentageValue() const;

    std::string LongKillPercentage() const;
    std::string PartialKillPercentage() const;
    std::string ShardPercentageCaption() const;
    std::string MissionTimeFormatted() const;
    /// "01:05". The minutes are not limited.
    static std::string FormatTime(float timeInSeconds);

    StarGoals GetStarGoals(StarRow type) const;
    static int GetStarCountForTypeAndValue(StarRow type, const StarGoals& requirements, float starPercentage);
    int GetStarCountForType(StarRow type) const;

    /// The text and the stars of one row of a mission's stored best, in a given save game or the one in use.
    static void GetMissionStatForRowType(int mission, StarRow type, std::string& stats, int& starCount,
                                         const engine::XmlNode& profileNode);
    static void GetMissionStatForRowType(int mission, StarRow type, std::string& stats, int& starCount);
    static int GetTotalStarCount(std::string_view saveGameID);
    /// One row of this run for the summary, beside the stars that `missionNode` has stored.
    void GetMissionStatValuesForRowType(int mission, StarRow rowType, std::string& value,
                                        std::array<std::string, 3>& goals, int& starCount, int& starsExisting,
                                        const engine::XmlNode& missionNode) const;

    int m_EnemiesToBeSpawned = 0;
    int m_EnemiesSpawned = 0;
    int m_EnemiesKilled = 0;
    int m_EnemiesMissed = 0;
    int m_PickupsSpawned = 0;
    int m_PickupsCollected = 0;
    int m_ShardsMissed = 0;
    int m_ShardsCollected = 0;
    int m_EnemySpawnIndex = 0;
    float m_EnemyLastSpawn = 0.f;
    float m_EnemySpawnWait = 0.f;
    int m_ShotsFired = 0;
    int m_Score = 0;
    bool m_NewAttributePointEarnedThisRound = false;
    std::array<float, 9> m_LastSpawnTimes{};  ///< Of the last forced drop, by Pickup::PickupType.
    float m_Time = 0.f;                       ///< The scene clock. It stands while the game is paused.
    double m_MissionPlayTime_InSeconds = 0.;  ///< The time that is judged, slowed by the time warp. Stored as a float.
    float m_MissionTimeRequirement_Seconds = 0.f;
    int m_MissionTotalDamage = 0;
    int m_MissionDamageRequirement_InBlocks = 0;
    int m_MissionKillRequirement = 0;   ///< Percent.
    int m_MissionShardRequirement = 0;  ///< Percent.
    int m_MissionScoreRequirement = 0;
};

}  // namespace SharedCode
